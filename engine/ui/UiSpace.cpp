#include "engine/ui/UiSpace.h"

#include <cmath>

#include <glm/mat3x3.hpp>

#include "engine/core/RectTransform.h"

namespace engine {

bool ScreenToLocal(const RectTransform& rect, Vector2 screen, const glm::mat4& worldToScreen,
                   Vector2& local) {
    // The node's plane maps to the screen by an affine map; invert it for the point.
    const glm::mat4 toScreen = worldToScreen * rect.LocalToWorldMatrix();
    const glm::mat3 affine(Vector3(toScreen[0].x, toScreen[0].y, 0.0f),
                           Vector3(toScreen[1].x, toScreen[1].y, 0.0f),
                           Vector3(toScreen[3].x, toScreen[3].y, 1.0f));
    if (std::abs(glm::determinant(affine)) < 1e-12f) return false;
    const Vector3 point = glm::inverse(affine) * Vector3(screen, 1.0f);
    local = {point.x, point.y};
    return true;
}

}  // namespace engine
