/*
 * Keeps a list of outlines and decomposes each one separately into convex pieces. A path drawn
 * inside another therefore adds overlapping pieces and cuts no hole.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(PolygonCollider2D, Collider2D) {
    r.Field("paths", &PolygonCollider2D::paths);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

// An index out of range gives a shared empty path, so the returned reference is valid either way.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> kNone;
    return index >= 0 && index < PathCount() ? paths[static_cast<std::size_t>(index)] : kNone;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting index 3 on a collider with one path grows it to four; paths 1 and 2 stay empty and
    // yield no pieces.
    if (index >= PathCount()) SetPathCount(index + 1);
    paths[static_cast<std::size_t>(index)] = std::move(points);
}

void PolygonCollider2D::BuildShape(ColliderShape& out) const {
    for (const auto& path : paths) {
        std::vector<Vector2> moved(path);
        for (Vector2& point : moved) point += offset;
        for (auto& piece : DecomposeConvex(moved, ColliderShape::kMaxPolygonVertices))
            out.polygons.push_back(std::move(piece));
    }
}

}  // namespace engine
