/*
 * Pointer events keep the state of one press, Update decides when it has become a long press, and
 * the click handler raises onClick only if it has not.
 */
#include "commands/LongPressOrClickEventTrigger.h"

#include "commands/PressTiming.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(LongPressOrClickEventTrigger, engine::Component) {
    r.Field("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold);
    r.Field("onLongPress", &LongPressOrClickEventTrigger::onLongPress);
    r.Field("onClick", &LongPressOrClickEventTrigger::onClick);
}

void LongPressOrClickEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted_ = PressClock();
    isPointerDown_ = true;
    longPressTriggered_ = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::OnPointerExit(engine::PointerEventData&) {
    // Sliding back on does not resume the hold; only a new press does.
    isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(engine::PointerEventData&) {
    if (!longPressTriggered_) onClick.Invoke();
}

void LongPressOrClickEventTrigger::Update() {
    if (isPointerDown_ && !longPressTriggered_ && HeldLongerThan(timePressStarted_, durationThreshold)) {
        // Set before the callbacks run and kept through the release, so the click that follows
        // sees it and stays silent.
        longPressTriggered_ = true;
        onLongPress.Invoke();
    }
}

}  // namespace game
