// Typed runtime events of the flowchart runtime (flow/Events.h): components subscribe to an
// event type while enabled and unsubscribe when disabled. Raising calls every subscriber in
// the order it subscribed; subscribers added during a raise hear the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace flow {

class EventDispatcher {
  public:
    using SubscriptionId = int;

    static EventDispatcher& Instance();

    // `owner` ends the subscription when it is destroyed without unsubscribing.
    template <class E>
    SubscriptionId Subscribe(engine::Component* owner, std::function<void(const E&)> handler) {
        return Add(TypeKey<E>(), owner, [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const E*>(event));
        });
    }
    void Unsubscribe(SubscriptionId id);

    template <class E>
    void Raise(const E& event) {
        Dispatch(TypeKey<E>(), &event);
    }

  private:
    struct Subscription {
        SubscriptionId id = 0;
        std::uintptr_t type = 0;
        engine::Ref<engine::Component> owner;
        // On the heap, so that a running handler stays where it is when the list grows under
        // it (a copy of the function would allocate on every raise); freed only between raises.
        std::unique_ptr<const std::function<void(const void*)>> handler;
        bool removed = false;
    };

    template <class E>
    static std::uintptr_t TypeKey() {
        static const char key = 0;
        return reinterpret_cast<std::uintptr_t>(&key);
    }

    SubscriptionId Add(std::uintptr_t type, engine::Component* owner,
                       std::function<void(const void*)> handler);
    void Dispatch(std::uintptr_t type, const void* event);

    std::vector<Subscription> subscriptions_;
    SubscriptionId nextId_ = 1;
    int raising_ = 0;
};

}  // namespace flow
