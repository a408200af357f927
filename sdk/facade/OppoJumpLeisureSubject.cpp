/*
 * Hooks a click listener onto the Button of the same object at start and turns each click into a
 * "JumpLeisureSubject" call. Without a Button it logs an error and adds no listener.
 */
#include "sdk/facade/OppoJumpLeisureSubject.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "sdk/facade/OppoGameCenter.h"

namespace game {

TB_REGISTER(OppoJumpLeisureSubject, engine::Component) {
    r.Method("OnClick", &OppoJumpLeisureSubject::OnClick);
}

void OppoJumpLeisureSubject::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("OppoJumpLeisureSubject on " + Name() + ": the object has no Button");
        return;
    }
    // Held as a Ref and tested at each click, because the button may keep the listener longer than
    // this component lives.
    const engine::Ref<OppoJumpLeisureSubject> self(this);
    button->onClick.AddListener([self](const engine::Arg&) {
        if (OppoJumpLeisureSubject* jump = self.Get()) jump->OnClick();
    });
}

void OppoJumpLeisureSubject::OnClick() {
    OppoGameCenter::Call("JumpLeisureSubject");
}

}  // namespace game
