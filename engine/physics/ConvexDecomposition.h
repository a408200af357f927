// Splits a simple polygon outline (either winding) into convex pieces of at most `maxVertices`
// corners, counter-clockwise: ear clipping, then merging neighbours while the union stays convex.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Duplicate and collinear corners are dropped; an outline without area gives no pieces.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices);

}  // namespace engine
