/*
 * Describes a box as one four-cornered polygon around its offset. Size (2, 4) at offset (1, 0)
 * gives (0, -2), (2, -2), (2, 2), (0, 2), counter-clockwise with y up.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderShape.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(BoxCollider2D, Collider2D) {
    r.Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::BuildShape(ColliderShape& out) const {
    const Vector2 half = size * 0.5f;
    out.polygons.push_back({offset + Vector2(-half.x, -half.y), offset + Vector2(half.x, -half.y),
                            offset + Vector2(half.x, half.y), offset + Vector2(-half.x, half.y)});
}

}  // namespace engine
