/*
 * Keeps the subscriptions of all event types in one list and picks by type key when raising.
 * Removal has two stages: an entry is marked at once but erased only when raising_ is 0, so
 * indexes and running handlers stay valid through nested raises.
 */
#include "flow/EventDispatcher.h"

#include <algorithm>

namespace flow {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

EventDispatcher::SubscriptionId EventDispatcher::Add(std::uintptr_t type, engine::Component* owner,
                                                     std::function<void(const void*)> handler) {
    const SubscriptionId id = nextId_++;
    subscriptions_.push_back({id, type, owner,
                              std::make_unique<const std::function<void(const void*)>>(std::move(handler)),
                              false});
    return id;
}

void EventDispatcher::Unsubscribe(SubscriptionId id) {
    for (Subscription& subscription : subscriptions_)
        if (subscription.id == id) subscription.removed = true;
    if (raising_ == 0) std::erase_if(subscriptions_, [](const Subscription& s) { return s.removed; });
}

void EventDispatcher::Dispatch(std::uintptr_t type, const void* event) {
    ++raising_;
    // Index loop over the subscribers present when the raise began.
    const std::size_t count = subscriptions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An entry unsubscribed by an earlier handler of this same raise is no longer called.
        if (subscriptions_[i].removed || subscriptions_[i].type != type) continue;
        // The owner was destroyed without unsubscribing, so its handler must not run.
        if (!subscriptions_[i].owner) {
            subscriptions_[i].removed = true;
            continue;
        }
        // By its own address: the handler may subscribe others, which can move the list.
        const std::function<void(const void*)>& handler = *subscriptions_[i].handler;
        handler(event);
    }
    // Only the outermost raise erases: a nested one brings the count from 2 to 1 and leaves the
    // list alone.
    if (--raising_ == 0) std::erase_if(subscriptions_, [](const Subscription& s) { return s.removed; });
}

}  // namespace flow
