/*
 * Registers `radius` and describes the collider as one unscaled circle around `offset`; PlaceShape
 * later applies the object's scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ColliderShape.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(CircleCollider2D, Collider2D) {
    r.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::BuildShape(ColliderShape& out) const {
    out.circles.push_back({offset, radius});
}

}  // namespace engine
