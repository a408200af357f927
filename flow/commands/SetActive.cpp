/*
 * Sets the state on entry and goes on at once, also when the slot yields no object.
 */
#include "flow/commands/SetActive.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(SetActive, Command) {
    r.Field("targetGameObject", &SetActive::targetGameObject);
    r.Field("activeState", &SetActive::activeState);
}
FLOW_MENU(SetActive, MenuKind::Command, "Scripting", "Set Active", "Activates or deactivates an object.")

void SetActive::OnEnter() {
    if (engine::GameObject* target = targetGameObject.Value().Get()) target->SetActive(activeState.Value());
    Continue();
}

std::string SetActive::GetSummary() const {
    // Only a slot with neither a variable nor a literal is an error. A bound variable is described
    // even while it holds no object.
    if (!targetGameObject.Variable() && !targetGameObject.Literal()) return "Error: No game object selected";
    return targetGameObject.Describe() + " = " + activeState.Describe();
}

}  // namespace flow
