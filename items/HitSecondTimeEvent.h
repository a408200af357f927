// Runs its actions on a double tap: the click whose count is exactly 2. A third click of the
// same run does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/CallbackList.h"

namespace game {

class HitSecondTimeEvent : public engine::Component, public engine::IPointerClickHandler {
    TB_COMPONENT(HitSecondTimeEvent)
  public:
    engine::CallbackList OnHitSecondTime;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace game
