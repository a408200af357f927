/*
 * Ties a collider's stay in the physics world to its enabled state and answers geometric questions
 * about a single collider without going through Box2D. Bounds and OverlapPoint each build the
 * shape afresh from the current fields and transform, so they reflect changes that the world has
 * not synced yet.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/ColliderPlacement.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(Collider2D, Component) {
    r.Field("isTrigger", &Collider2D::isTrigger);
    r.Field("offset", &Collider2D::offset);
}

namespace {

// Either winding: the shape matrix of a mirrored object turns polygons clockwise.
bool InConvex(const std::vector<Vector2>& polygon, Vector2 point) {
    // A point inside lies on the same side of every edge. A cross of zero counts for neither side,
    // so points on the border are inside.
    bool left = false, right = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (cross > 0.0f) left = true;
        if (cross < 0.0f) right = true;
        if (left && right) return false;
    }
    return polygon.size() >= 3;
}

}  // namespace

// Remove returns at once when the collider is not in the world, so destroying one that is already
// disabled is harmless.
Collider2D::~Collider2D() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Bounds Collider2D::Bounds() const {
    ColliderShape local, placed;
    BuildShape(local);
    const ColliderPlacement placement = ColliderPlacement::Of(*GetTransform());
    PlaceShape(local, placement.shapeMatrix, placed);
    // Starts inverted, so the first point sets both corners and an empty shape still has low.x >
    // high.x below.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto& polygon : placed.polygons)
        for (const Vector2& point : polygon) {
            const Vector2 world = placement.ToWorld(point);
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
    for (const auto& circle : placed.circles) {
        const Vector2 world = placement.ToWorld(circle.center);
        low = glm::min(low, world - circle.radius);
        high = glm::max(high, world + circle.radius);
    }
    const float z = GetTransform()->Position().z;
    // Nothing was placed, as for a polygon collider without paths: a box of zero size at the
    // object's position.
    if (low.x > high.x) return {Vector3(placement.position, z), Vector3(0.0f)};
    return {Vector3((low + high) * 0.5f, z), Vector3((high - low) * 0.5f, 0.0f)};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    ColliderShape local, placed;
    BuildShape(local);
    const ColliderPlacement placement = ColliderPlacement::Of(*GetTransform());
    PlaceShape(local, placement.shapeMatrix, placed);
    // The inverse of ToWorld. For an object at the origin turned by 90 degrees, world (0, 2)
    // becomes body (2, 0).
    const Vector2 d = worldPoint - placement.position;
    const float c = std::cos(placement.angle), s = std::sin(placement.angle);
    const Vector2 bodyPoint(c * d.x + s * d.y, -s * d.x + c * d.y);
    for (const auto& polygon : placed.polygons)
        if (InConvex(polygon, bodyPoint)) return true;
    for (const auto& circle : placed.circles)
        if (glm::distance(circle.center, bodyPoint) <= circle.radius) return true;
    return false;
}

}  // namespace engine
