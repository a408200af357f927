#include "engine/physics/ColliderPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderPlacement ColliderPlacement::Of(const Transform& transform) {
    const glm::mat4 world = transform.LocalToWorldMatrix();
    const Vector2 xAxis(world[0][0], world[0][1]);
    const Vector2 yAxis(world[1][0], world[1][1]);
    ColliderPlacement placement;
    placement.position = Vector2(world[3][0], world[3][1]);
    placement.angle = (xAxis.x == 0.0f && xAxis.y == 0.0f) ? 0.0f : std::atan2(xAxis.y, xAxis.x);
    // Undo the body's rotation: what is left is scale (and any mirroring or skew).
    const float c = std::cos(placement.angle), s = std::sin(placement.angle);
    placement.shapeMatrix = glm::mat2(c * xAxis.x + s * xAxis.y, -s * xAxis.x + c * xAxis.y,  //
                                      c * yAxis.x + s * yAxis.y, -s * yAxis.x + c * yAxis.y);
    return placement;
}

Vector2 ColliderPlacement::ToWorld(Vector2 bodyPoint) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return position + Vector2(c * bodyPoint.x - s * bodyPoint.y, s * bodyPoint.x + c * bodyPoint.y);
}

void PlaceShape(const ColliderShape& local, const glm::mat2& shapeMatrix, ColliderShape& out) {
    // The polygons already placed keep their storage: a turning or scaling collider is placed
    // again often, and must not allocate each time.
    out.polygons.resize(local.polygons.size());
    out.circles.clear();
    for (std::size_t i = 0; i < local.polygons.size(); ++i) {
        auto& placed = out.polygons[i];
        placed.clear();
        for (const Vector2& point : local.polygons[i]) placed.push_back(shapeMatrix * point);
    }
    // A circle stays a circle: its radius follows the longer scaled axis.
    const float scale = std::max(glm::length(shapeMatrix[0]), glm::length(shapeMatrix[1]));
    for (const auto& circle : local.circles)
        out.circles.push_back({shapeMatrix * circle.center, circle.radius * scale});
}

bool NearlyEqual(const glm::mat2& a, const glm::mat2& b) {
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row) {
            const float x = a[column][row], y = b[column][row];
            if (std::abs(x - y) > 1e-5f * std::max(1.0f, std::max(std::abs(x), std::abs(y)))) return false;
        }
    return true;
}

}  // namespace engine
