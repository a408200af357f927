// Starts its block when its draggable object is let go over its target collider. It registers
// with the draggable while enabled; the draggable asks it at the drop whether it is over its
// target. Derived handlers (the game's item targets) change how the target is recognised.
#pragma once

#include "engine/physics/Collider2D.h"
#include "flow/Draggable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class DragCompleted : public EventHandler {
    TB_COMPONENT(DragCompleted)
  public:
    engine::Ref<Draggable2D> draggableObject;
    engine::Ref<engine::Collider2D> targetObject;
    // The draggable is over the target now.
    bool overTarget = false;

    virtual bool IsOverTarget() const { return overTarget; }

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  protected:
    virtual void OnDragEntered(Draggable2D* draggable, engine::Collider2D* collider);
    virtual void OnDragExited(Draggable2D* draggable, engine::Collider2D* collider);
    virtual void OnDragCompleted(Draggable2D* draggable);

    EventDispatcher* eventDispatcher = nullptr;

  private:
    EventDispatcher::SubscriptionId subscriptions_[3] = {};
};

}  // namespace flow
