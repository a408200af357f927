// The Box2D world behind the colliders (used inside engine/physics only). Every live collider
// has a dynamic body without gravity that never sleeps — Box2D reports no contact between two
// static or kinematic bodies, and sleeping bodies stop reporting — with sensor fixtures only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderPlacement.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/TriggerContacts.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;

class PhysicsWorld {
  public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    // Bodies to their objects' transforms, pending shape changes built.
    void Sync();
    // One fixed step: sync, let Box2D find the overlaps, then report contact changes.
    void Step();
    void QueryPoint(Vector2 worldPoint, std::vector<Collider2D*>& out);

    int ColliderCount() const { return static_cast<int>(entries_.size()); }
    int TouchingPairCount() const { return static_cast<int>(contacts_.TouchingCount()); }

  private:
    struct Entry {
        Collider2D* collider = nullptr;
        b2Body* body = nullptr;
        ColliderPlacement placement;
        ColliderShape local;
        bool built = false;
        // Its placement overflowed to infinity; it touches nothing until it is finite again.
        bool unplaceable = false;
    };
    class ContactFilter;
    class PointQuery;

    PhysicsWorld();
    void SyncEntry(Entry& entry);
    void BuildFixtures(Entry& entry);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactFilter> filter_;
    std::vector<Entry> entries_;
    TriggerContacts contacts_;
    ColliderShape placed_;  // scratch for building fixtures
    // Shapes of removed colliders, whose storage the next added ones take over (they are rebuilt
    // before use): pooled objects switched on and off in play allocate nothing.
    std::vector<ColliderShape> spareShapes_;
    std::uint32_t nextNumber_ = 1;
};

}  // namespace engine
