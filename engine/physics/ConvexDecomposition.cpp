/*
 * Cuts an outline into convex pieces, working on lists of indices into one cleaned point array.
 * Clean makes the points counter-clockwise, and the sign tests in Triangulate, InTriangle and
 * IsConvex depend on that. An outline that is already convex and small enough passes through
 * whole; otherwise it is cut into triangles, which are then merged greedily. Merge recognises a
 * common edge by its indices, not by its coordinates.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

using Indices = std::vector<int>;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turn at `at` between the edges from `prev` and to `next`: positive for a left (convex) turn,
// zero within a tolerance relative to the edge lengths.
float Turn(Vector2 prev, Vector2 at, Vector2 next) {
    const Vector2 in = at - prev;
    const Vector2 out = next - at;
    const float cross = Cross(in, out);
    const float scale = glm::length(in) * glm::length(out);
    // The comparison includes equality so that an edge of zero length, where both sides are 0,
    // also counts as straight.
    return std::abs(cross) <= 1e-6f * scale ? 0.0f : cross;
}

// Shoelace sum, positive for counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 +
// 1 + 0, which halves to an area of 1.
float SignedArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

// Without repeated and collinear corners; an empty list when nothing with area is left.
std::vector<Vector2> Clean(const std::vector<Vector2>& outline) {
    std::vector<Vector2> points;
    for (const Vector2& p : outline)
        if (points.empty() || glm::distance(points.back(), p) > 1e-6f) points.push_back(p);
    while (points.size() > 1 && glm::distance(points.front(), points.back()) <= 1e-6f) points.pop_back();
    bool removed = true;
    // Dropping a corner changes the turn at its neighbours, and the corner that slides into index
    // i is skipped by ++i. Passes therefore repeat until one removes nothing.
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const std::size_t n = points.size();
            if (Turn(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) == 0.0f) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (points.size() < 3 || std::abs(SignedArea(points)) < 1e-9f) return {};
    if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
    return points;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Edges count as inside, so that a corner touching a diagonal blocks the ear.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Each round cuts off one ear, a left turn whose triangle holds no other ring corner, or drops one
// straight corner. The ring shrinks every round, so n points give at most n - 2 triangles.
std::vector<Indices> Triangulate(const std::vector<Vector2>& points) {
    std::vector<Indices> triangles;
    Indices ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t k = 0; k < m && !clipped; ++k) {
            const int i0 = ring[(k + m - 1) % m], i1 = ring[k], i2 = ring[(k + 1) % m];
            const float turn = Turn(points[i0], points[i1], points[i2]);
            if (turn == 0.0f) {
                // A corner left on a straight line (or a spike) by earlier ears: drop it.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
                break;
            }
            // A right turn is a reflex corner: its triangle lies outside the outline.
            if (turn < 0.0f) continue;
            bool blocked = false;
            for (int j : ring) {
                if (j == i0 || j == i1 || j == i2) continue;
                const Vector2 p = points[j];
                // Where the outline touches itself, another index can have the same coordinates as
                // a corner of the ear. InTriangle would count it as inside and block the ear.
                if (p == points[i0] || p == points[i1] || p == points[i2]) continue;
                if (InTriangle(p, points[i0], points[i1], points[i2])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({i0, i1, i2});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        // A self-crossing outline has no ear left: keep what was found.
        if (!clipped) return triangles;
    }
    // The last three corners may have become straight, and then they add no triangle.
    if (ring.size() == 3 && Turn(points[ring[0]], points[ring[1]], points[ring[2]]) > 0.0f)
        triangles.push_back(ring);
    return triangles;
}

// Straight corners pass, which lets MergeNeighbours accept a union first and strip such corners
// afterwards.
bool IsConvex(const Indices& polygon, const std::vector<Vector2>& points) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Turn(points[polygon[(i + n - 1) % n]], points[polygon[i]], points[polygon[(i + 1) % n]]) < 0.0f)
            return false;
    return true;
}

// The union of two counter-clockwise polygons across their shared edge, or empty when they
// share none.
Indices Merge(const Indices& p, const Indices& q) {
    // Both polygons run counter-clockwise, so an edge a-b of p appears as b-a in q. With p = {0,
    // 1, 2} and q = {0, 2, 3} the shared edge is 2-0, and the result is {0, 1, 2, 3}.
    const std::size_t np = p.size(), nq = q.size();
    for (std::size_t i = 0; i < np; ++i) {
        const int a = p[i], b = p[(i + 1) % np];
        for (std::size_t j = 0; j < nq; ++j) {
            if (q[j] != b || q[(j + 1) % nq] != a) continue;
            Indices merged;
            // p from b round to a, then q's corners strictly between a and b.
            for (std::size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);
            for (std::size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);
            return merged;
        }
    }
    return {};
}

void MergeNeighbours(std::vector<Indices>& polygons, const std::vector<Vector2>& points, int maxVertices) {
    bool merged = true;
    // A merge ends both inner loops and restarts the search, because the erase shifts the indices
    // and the grown polygon may now fit others. Each merge removes one polygon, so the loop ends.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < polygons.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < polygons.size() && !merged; ++j) {
                Indices candidate = Merge(polygons[i], polygons[j]);
                if (candidate.empty() || !IsConvex(candidate, points)) continue;
                // Corners on a straight edge do not count towards the limit.
                Indices corners;
                const std::size_t n = candidate.size();
                for (std::size_t k = 0; k < n; ++k)
                    if (Turn(points[candidate[(k + n - 1) % n]], points[candidate[k]],
                             points[candidate[(k + 1) % n]]) != 0.0f)
                        corners.push_back(candidate[k]);
                if (static_cast<int>(corners.size()) > maxVertices) continue;
                polygons[i] = std::move(corners);
                polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices) {
    const std::vector<Vector2> points = Clean(outline);
    if (points.empty()) return {};
    Indices whole(points.size());
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
    std::vector<Indices> polygons;
    // The L-shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) turns right at (1,1), so it is cut into
    // four triangles, which merge into two quadrilaterals. A convex outline with more than
    // maxVertices corners is cut up as well.
    if (IsConvex(whole, points) && static_cast<int>(whole.size()) <= maxVertices)
        polygons.push_back(whole);
    else {
        polygons = Triangulate(points);
        MergeNeighbours(polygons, points, maxVertices);
    }
    std::vector<std::vector<Vector2>> pieces;
    pieces.reserve(polygons.size());
    for (const Indices& polygon : polygons) {
        std::vector<Vector2>& piece = pieces.emplace_back();
        for (int index : polygon) piece.push_back(points[index]);
    }
    return pieces;
}

}  // namespace engine
