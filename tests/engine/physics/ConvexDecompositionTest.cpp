/*
 * Checks the splitting of outlines into convex pieces by properties of the result rather than by
 * exact pieces, so a different but equally good split still passes. Each piece must be convex,
 * counter-clockwise and within the corner limit, and the areas of the pieces must add up to that
 * of the outline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ConvexDecomposition.h"

namespace physics_test {
namespace {

using engine::Vector2;
using Outline = std::vector<Vector2>;

// Shoelace formula: positive for counter-clockwise outlines, negative for clockwise ones. The
// modulo closes the outline, and a repeated corner adds nothing.
float Area(const Outline& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

bool ConvexCounterClockwise(const Outline& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
        // The cross product of two successive edges is positive for a left turn. Zero fails too,
        // so pieces may contain neither straight nor repeated corners.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0.0f) return false;
    }
    return true;
}

Outline RegularPolygon(int corners, float radius) {
    Outline points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

Outline Star(int tips) {
    Outline points;
    // Even corners are tips at radius 2, odd ones are notches at 0.8, so Star(5) has ten corners.
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? 2.0f : 0.8f;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

struct Case {
    std::string name;
    Outline outline;
    int maxPieces;  // an upper bound: the merge should not leave needless triangles
};

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
    // Its signed area is -3, which is why the comparison at the end takes the absolute value. The
    // pieces must still come out counter-clockwise.
    Outline clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The bound of 3 for sixteen corners is the smallest possible: each cut adds two corners to
    // the total, so two pieces would need 18 corners and may hold 16. The last outline is a plain
    // 2 x 2 square once its straight and repeated corners are ignored.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"L clockwise", clockwiseL, 2},
        {"cup", {{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}}, 3},
        {"star", Star(5), 6},
        {"sixteen corners", RegularPolygon(16, 1.0f), 3},
        {"repeated and straight corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = engine::DecomposeConvex(c.outline, 8);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(static_cast<int>(pieces.size()), c.maxPieces);
        float area = 0.0f;
        for (const Outline& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(ConvexCounterClockwise(piece));
            area += Area(piece);
        }
        // Gaps would make the sum too small and overlaps too large; the tolerance covers float
        // rounding.
        EXPECT_NEAR(area, std::abs(Area(c.outline)), 1e-4f);
    }
}

TEST(ConvexDecomposition, OutlineWithoutAreaGivesNoPieces) {
    // In order: no corners, too few, all on one line, and all on the same spot. Each must give an
    // empty result.
    EXPECT_TRUE(engine::DecomposeConvex({}, 8).empty());
    EXPECT_TRUE(engine::DecomposeConvex({{0, 0}, {1, 1}}, 8).empty());
    EXPECT_TRUE(engine::DecomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8).empty());
    EXPECT_TRUE(engine::DecomposeConvex({{0, 0}, {0, 0}, {0, 0}}, 8).empty());
}

}  // namespace
}  // namespace physics_test
