// Hold to repeat: once a finger has been down on the object for more than durationThreshold
// seconds, onContinuePress is raised once every frame until the finger lifts, or slides off
// the object when EnablePointerExit is set. A shorter tap raises nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/CallbackList.h"

namespace game {

class ContinueClickDownEventTrigger : public engine::Component,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerUpHandler,
                                      public engine::IPointerExitHandler {
    TB_COMPONENT(ContinueClickDownEventTrigger)
  public:
    // How long must pointer be down on this object to trigger a long press.
    float durationThreshold = 0.1f;
    bool EnablePointerExit = true;
    engine::CallbackList onContinuePress;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void Update() override;
    // A finger held while the object was switched off never lifts for it.
    void OnDisable() override { isPointerDown_ = false; }

  private:
    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;
    double timePressStarted_ = 0.0;
};

}  // namespace game
