// Where a collider's body stands: the world position and z angle of its object, and the rest of
// the object's 2D world transform (scale, mirroring, skew) as a matrix applied to the local shape.
#pragma once

#include <glm/mat2x2.hpp>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Transform;

struct ColliderPlacement {
    Vector2 position{0.0f};
    float angle = 0.0f;           // radians
    glm::mat2 shapeMatrix{1.0f};  // local shape → body space

    static ColliderPlacement Of(const Transform& transform);
    // Body space → world.
    Vector2 ToWorld(Vector2 bodyPoint) const;
};

// The local shape taken into body space by the placement's shape matrix.
void PlaceShape(const ColliderShape& local, const glm::mat2& shapeMatrix, ColliderShape& out);
bool NearlyEqual(const glm::mat2& a, const glm::mat2& b);

}  // namespace engine
