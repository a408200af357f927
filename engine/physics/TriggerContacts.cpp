/*
 * Turns each step's list of touching pairs into enter and exit calls by comparing it with the
 * sorted set kept from before. The caller fills the list from StartReport, then calls
 * FinishReport, which sends exits and then enters through Deliver. Remove may run between steps or
 * inside a callback: it edits the same lists and queues exits for FlushExits. The kept set is
 * updated before the matching calls go out, so a nested Remove works on the current state.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StepGuard.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

bool ByKey(const TriggerContacts::Pair& a, const TriggerContacts::Pair& b) {
    return a.key < b.key;
}

}  // namespace

TriggerContacts::Pair TriggerContacts::MakePair(Collider2D& a, std::uint32_t aNumber, Collider2D& b,
                                                std::uint32_t bNumber) {
    // Swaps at most once, so a pair gets one key whichever way round it is given: numbers 7 and 3
    // give 3 in the high half, 7 in the low half, and collider 3 as first.
    if (bNumber < aNumber) return MakePair(b, bNumber, a, aNumber);
    return {(static_cast<std::uint64_t>(aNumber) << 32) | bNumber, &a, &b};
}

std::vector<TriggerContacts::Pair>& TriggerContacts::StartReport() {
    current_.clear();
    return current_;
}

void TriggerContacts::FinishReport() {
    // Sorted first, because std::unique drops only adjacent repeats and both set differences need
    // sorted input.
    std::sort(current_.begin(), current_.end(), ByKey);
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                   current_.end());
    enters_.clear();
    exits_.clear();
    // With keys 1 and 2 touching and 2 and 3 reported, 1 goes to exits_ and 3 to enters_.
    std::set_difference(touching_.begin(), touching_.end(), current_.begin(), current_.end(),
                        std::back_inserter(exits_), ByKey);
    std::set_difference(current_.begin(), current_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(enters_), ByKey);

    // Index loops and a fresh look at each entry: a callback may remove colliders, which clears
    // their entries here.
    for (std::size_t i = 0; i < exits_.size(); ++i) {
        // Erased before the calls, so a Remove made by one of them does not queue a second exit
        // for this pair.
        if (!exits_[i].first || !EraseTouching(exits_[i].key)) continue;
        const Ref<Collider2D> first(exits_[i].first), second(exits_[i].second);
        Deliver(first, second, false);
        Deliver(second, first, false);
        FlushExits();
    }
    for (std::size_t i = 0; i < enters_.size(); ++i) {
        if (!enters_[i].first) continue;
        // Inserted before the calls, because Remove queues exits only for pairs it finds in
        // touching_.
        InsertTouching(enters_[i]);
        const Ref<Collider2D> first(enters_[i].first), second(enters_[i].second);
        deliveringKey_ = enters_[i].key;
        Deliver(first, second, true);
        Deliver(second, first, true);
        deliveringKey_ = 0;
        pendingExits_.insert(pendingExits_.end(), heldExits_.begin(), heldExits_.end());
        heldExits_.clear();
        FlushExits();
    }
    enters_.clear();
    exits_.clear();
}

void TriggerContacts::Remove(const Collider2D& collider) {
    const auto involves = [&collider](const Pair& pair) {
        return pair.first == &collider || pair.second == &collider;
    };
    for (Pair& pair : touching_) {
        if (!involves(pair)) continue;
        std::vector<Exit>& queue = pair.key == deliveringKey_ ? heldExits_ : pendingExits_;
        queue.push_back({pair.first, pair.second});
        queue.push_back({pair.second, pair.first});
        pair.first = nullptr;
    }
    std::erase_if(touching_, [](const Pair& pair) { return pair.first == nullptr; });
    // Blanked rather than erased, so the index loops in FinishReport keep their place and skip the
    // entry.
    for (Pair& pair : enters_)
        if (involves(pair)) pair.first = pair.second = nullptr;
    for (Pair& pair : exits_)
        if (involves(pair)) pair.first = pair.second = nullptr;
    FlushExits();
}

void TriggerContacts::Deliver(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter) {
    Collider2D* self = receiver.Get();
    if (!self) return;
    const Ref<GameObject> object(self->GetGameObject());
    // Components may come and go, and the object may be switched off, by the calls themselves.
    for (std::size_t i = 0;; ++i) {
        GameObject* target = object.Get();
        Collider2D* otherCollider = other.Get();
        if (!target || !otherCollider || !target->ActiveInHierarchy() || i >= target->Components().size())
            return;
        Component* component = target->Components()[i].get();
        // One listener that throws must not keep the others, or any later exit, from being heard.
        if (enter)
            GuardStep(*component, "OnTriggerEnter2D", [&] { component->OnTriggerEnter2D(*otherCollider); });
        else
            GuardStep(*component, "OnTriggerExit2D", [&] { component->OnTriggerExit2D(*otherCollider); });
    }
}

void TriggerContacts::FlushExits() {
    // A Remove made by an exit callback returns here; its exits are already appended, and the
    // running loop reaches them.
    if (flushing_) return;
    flushing_ = true;
    for (std::size_t i = 0; i < pendingExits_.size(); ++i) {
        // Copied, because an append during the call may reallocate the list.
        const Exit exit = pendingExits_[i];
        Deliver(exit.receiver, exit.other, false);
    }
    pendingExits_.clear();
    flushing_ = false;
}

bool TriggerContacts::EraseTouching(std::uint64_t key) {
    // A key alone is enough for the search, since ByKey ignores the pointers.
    auto at = std::lower_bound(touching_.begin(), touching_.end(), Pair{key}, ByKey);
    if (at == touching_.end() || at->key != key) return false;
    touching_.erase(at);
    return true;
}

void TriggerContacts::InsertTouching(const Pair& pair) {
    auto at = std::lower_bound(touching_.begin(), touching_.end(), pair, ByKey);
    if (at != touching_.end() && at->key == pair.key) return;
    touching_.insert(at, pair);
}

}  // namespace engine
