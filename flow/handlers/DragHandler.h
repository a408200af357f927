// Base of the handlers that watch one draggable object: while enabled they listen to one drag
// event about that object and start their block when it happens.
#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "flow/Draggable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class DragHandler : public EventHandler {
    TB_COMPONENT(DragHandler)
  public:
    engine::Ref<Draggable2D> draggableObject;

    // Each handler subscribes to its own event.
    void OnEnable() override = 0;
    void OnDisable() override;
    std::string GetSummary() const override;

  protected:
    // Starts the block on every E about draggableObject that `matches` also accepts.
    template <class E, class Match>
    void Listen(Match matches) {
        subscription_ = EventDispatcher::Instance().Subscribe<E>(this, [this, matches](const E& event) {
            if (event.draggable && event.draggable == draggableObject.Get() && matches(event)) ExecuteBlock();
        });
    }
    template <class E>
    void Listen() {
        Listen<E>([](const E&) { return true; });
    }

  private:
    EventDispatcher::SubscriptionId subscription_ = 0;
};

// A drag handler that also names the collider the dragged object touches.
class DragTargetHandler : public DragHandler {
    TB_COMPONENT(DragTargetHandler)
  public:
    engine::Ref<engine::Collider2D> targetObject;

    std::string GetSummary() const override;

  protected:
    template <class E>
    void ListenForTarget() {
        Listen<E>([this](const E& event) { return event.collider && event.collider == targetObject.Get(); });
    }
};

}  // namespace flow
