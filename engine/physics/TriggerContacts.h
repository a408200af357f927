// Which collider pairs touch, and the enter / exit calls as that changes. The world hands over
// the touching pairs after each step; pairs are reported from here, outside the physics step,
// so a callback may disable colliders, deactivate or destroy objects. Nothing here allocates
// once the lists have grown to the scene's number of contacts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider2D;

class TriggerContacts {
  public:
    struct Pair {
        std::uint64_t key = 0;        // lower registration number in the high half
        Collider2D* first = nullptr;  // the collider with the lower number
        Collider2D* second = nullptr;
    };
    static Pair MakePair(Collider2D& a, std::uint32_t aNumber, Collider2D& b, std::uint32_t bNumber);

    // The list to fill with every touching pair after a step (any order, repeats allowed).
    std::vector<Pair>& StartReport();
    // Exits for pairs that stopped touching, then enters for new ones, in pair order.
    void FinishReport();

    // A collider left the world: each pair it was in ends at once. Both sides get the exit,
    // except a side whose object is no longer active. For the pair whose enter is being
    // delivered, the exit waits until both sides have heard the enter.
    void Remove(const Collider2D& collider);

    std::size_t TouchingCount() const { return touching_.size(); }

  private:
    struct Exit {
        Ref<Collider2D> receiver;
        Ref<Collider2D> other;
    };

    void Deliver(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter);
    void FlushExits();
    bool EraseTouching(std::uint64_t key);
    void InsertTouching(const Pair& pair);

    std::vector<Pair> touching_;  // sorted by key: entered and not yet exited
    std::vector<Pair> current_;
    std::vector<Pair> enters_;
    std::vector<Pair> exits_;
    std::vector<Exit> pendingExits_;
    std::vector<Exit> heldExits_;
    std::uint64_t deliveringKey_ = 0;  // the pair whose enter is being delivered
    bool flushing_ = false;
};

}  // namespace engine
