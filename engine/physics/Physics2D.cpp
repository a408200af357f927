/*
 * Forwards queries to the one PhysicsWorld, which syncs the colliders before it answers a point
 * query.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out) {
    PhysicsWorld::Get().QueryPoint(worldPoint, out);
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    // Kept between calls to reuse its storage; QueryPoint clears it before filling it.
    static std::vector<Collider2D*> found;
    OverlapPointAll(worldPoint, found);
    return found.empty() ? nullptr : found.front();
}

int Physics2D::ColliderCount() {
    return PhysicsWorld::Get().ColliderCount();
}

int Physics2D::TouchingPairCount() {
    return PhysicsWorld::Get().TouchingPairCount();
}

}  // namespace engine
