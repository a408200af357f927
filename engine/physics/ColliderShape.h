// A collider's geometry in its object's local space (offset applied, before the transform):
// convex polygons of at most kMaxPolygonVertices corners and circles.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    // Box2D's limit for one convex polygon.
    static constexpr int kMaxPolygonVertices = 8;

    struct Circle {
        Vector2 center{0.0f};
        float radius = 0.0f;
    };

    std::vector<std::vector<Vector2>> polygons;
    std::vector<Circle> circles;

    void Clear() {
        polygons.clear();
        circles.clear();
    }
};

}  // namespace engine
