// Long press or tap: a finger down on the object for more than durationThreshold seconds
// raises onLongPress once (while still down); a press and release on the object that did not
// get that far raises onClick.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/CallbackList.h"

namespace game {

class LongPressOrClickEventTrigger : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IPointerClickHandler {
    TB_COMPONENT(LongPressOrClickEventTrigger)
  public:
    // How long must pointer be down on this object to trigger a long press.
    float durationThreshold = 1.0f;
    engine::CallbackList onLongPress;
    engine::CallbackList onClick;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void Update() override;
    // A finger held while the object was switched off never lifts for it.
    void OnDisable() override { isPointerDown_ = false; }

  private:
    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;
    double timePressStarted_ = 0.0;
};

}  // namespace game
