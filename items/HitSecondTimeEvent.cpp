/*
 * Leaves the counting to the event system: the click count arrives with the pointer event, and 2
 * invokes the registered list.
 */
#include "items/HitSecondTimeEvent.h"

#include "engine/events/PointerEventData.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(HitSecondTimeEvent, engine::Component) {
    r.Field("OnHitSecondTime", &HitSecondTimeEvent::OnHitSecondTime);
}

void HitSecondTimeEvent::OnPointerClick(engine::PointerEventData& data) {
    if (data.clickCount == 2) OnHitSecondTime.Invoke();
}

}  // namespace game
