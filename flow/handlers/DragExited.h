// Starts its block when its dragged object stops touching its target collider.
#pragma once

#include "engine/physics/Collider2D.h"
#include "flow/Draggable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class DragExited : public EventHandler {
    TB_COMPONENT(DragExited)
  public:
    engine::Ref<Draggable2D> draggableObject;
    engine::Ref<engine::Collider2D> targetObject;

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  private:
    EventDispatcher::SubscriptionId subscription_ = 0;
};

}  // namespace flow
