// Starts its block when a drag of its draggable object begins.
#pragma once

#include "flow/Draggable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class DragStarted : public EventHandler {
    TB_COMPONENT(DragStarted)
  public:
    engine::Ref<Draggable2D> draggableObject;

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  private:
    EventDispatcher::SubscriptionId subscription_ = 0;
};

}  // namespace flow
