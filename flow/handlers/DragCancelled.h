// Starts its block when its draggable object is let go without a completed drop.
#pragma once

#include "flow/Draggable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class DragCancelled : public EventHandler {
    TB_COMPONENT(DragCancelled)
  public:
    engine::Ref<Draggable2D> draggableObject;

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  private:
    EventDispatcher::SubscriptionId subscription_ = 0;
};

}  // namespace flow
