/*
 * Pointer events only record the state of a press; Update reads it each frame and raises the
 * callbacks, so nothing fires from inside a pointer event.
 */
#include "commands/ContinueClickDownEventTrigger.h"

#include "commands/PressTiming.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(ContinueClickDownEventTrigger, engine::Component) {
    r.Field("durationThreshold", &ContinueClickDownEventTrigger::durationThreshold);
    r.Field("EnablePointerExit", &ContinueClickDownEventTrigger::EnablePointerExit);
    r.Field("onContinuePress", &ContinueClickDownEventTrigger::onContinuePress);
}

void ContinueClickDownEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted_ = PressClock();
    isPointerDown_ = true;
    // Update asks for this flag to be true and nothing here clears it, so the callbacks repeat
    // instead of firing once.
    longPressTriggered_ = true;
}

void ContinueClickDownEventTrigger::OnPointerUp(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void ContinueClickDownEventTrigger::OnPointerExit(engine::PointerEventData&) {
    if (EnablePointerExit) isPointerDown_ = false;
}

void ContinueClickDownEventTrigger::Update() {
    if (isPointerDown_ && longPressTriggered_ && HeldLongerThan(timePressStarted_, durationThreshold))
        onContinuePress.Invoke();
}

}  // namespace game
