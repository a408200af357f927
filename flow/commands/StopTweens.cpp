/*
 * Chooses between stopping by name and stopping by object on entry. A name comes first, and
 * targetObject is then not read at all. With neither, nothing is stopped and the block still goes
 * on.
 */
#include "flow/commands/StopTweens.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/commands/TweenCommand.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(StopTweens, Command) {
    r.Field("targetObject", &StopTweens::targetObject);
    r.Field("tweenName", &StopTweens::tweenName);
}
FLOW_MENU(StopTweens, MenuKind::Command, kTweenCategory, "Stop Tweens",
          "Stops the tweens of a name on every object, or every tween of one object.")

void StopTweens::OnEnter() {
    const std::string name = tweenName.Value();
    if (!name.empty())
        tween::StopByName(name);
    else if (engine::GameObject* target = targetObject.Value().Get())
        tween::Stop(target);
    Continue();
}

std::string StopTweens::GetSummary() const {
    // Tests the name before the object, in the same order as OnEnter, so the text tells what would
    // be stopped.
    const std::string name = tweenName.Value();
    if (!name.empty()) return "tweens named " + name;
    if (!targetObject.Value()) return "Error: No target object or tween name";
    return targetObject.Value()->Name();
}

}  // namespace flow
