// Queries on the 2D physics world. The world itself runs on its own: colliders join it while
// live, and it steps after every fixed step of the frame loop.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
  public:
    // Every live collider whose shape contains the world point, topmost first: by sorting layer
    // and order of the object's renderer, then nearest z (the camera looks towards +z), then the
    // one later in the hierarchy. `out` is cleared first.
    static void OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out);
    // The topmost of those, or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint);

    // Colliders in the world and pairs touching now (tests, benchmarks).
    static int ColliderCount();
    static int TouchingPairCount();
};

}  // namespace engine
