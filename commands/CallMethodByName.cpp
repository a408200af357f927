/*
 * Resolves the target on entry and sends it the message at once or through a delayed Invoke; both
 * ways end in CallTheMethod.
 */
#include "commands/CallMethodByName.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(CallMethodByName, flow::Command) {
    r.Field("targetObjectName", &CallMethodByName::targetObjectName);
    r.Field("value", &CallMethodByName::value);
    r.Field("methodName", &CallMethodByName::methodName);
    r.Field("delay", &CallMethodByName::delay);
    // Invoke names the method by this string, so it must match the one in OnEnter.
    r.Method("CallTheMethod", &CallMethodByName::CallTheMethod);
}
FLOW_MENU(CallMethodByName, flow::MenuKind::Command, "Scripting", "CallMethodByName",
          "通过物体名执行该物体有的方法")

namespace {

// A delay of 0.0000005 counts as none, while 0.001 goes through Invoke.
bool IsAboutZero(float seconds) {
    return std::fabs(seconds) < 1e-6f;
}

}  // namespace

void CallMethodByName::OnEnter() {
    targetObject = engine::GameObject::Find(targetObjectName);
    if (targetObject && !methodName.Value().empty()) {
        if (IsAboutZero(delay))
            CallTheMethod();
        else
            Invoke("CallTheMethod", delay);
    }
    // Reached on every path, so a missing target or an empty method name skips the call without
    // halting the block.
    Continue();
}

void CallMethodByName::CallTheMethod() {
    if (engine::GameObject* target = targetObject.Get())
        engine::SendMessage(target, methodName.Value(), value.Value());
}

std::string CallMethodByName::GetSummary() const {
    if (targetObjectName.empty()) return "Error: No target object specified";
    // An empty name is no error when a variable is bound, since the variable may be filled in
    // later.
    if (methodName.Value().empty() && !methodName.Variable()) return "Error: No named method specified";
    std::string summary = targetObjectName + " : " + methodName.Describe() + " : " + value.Describe();
    if (!IsAboutZero(delay)) summary += " IsWait:" + flow::ToText(delay);
    return summary;
}

}  // namespace game
