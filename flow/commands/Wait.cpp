/*
 * Turns the wait into one delayed call: OnEnter schedules OnWaitComplete by name, and that call
 * makes the block go on.
 */
#include "flow/commands/Wait.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(Wait, Command) {
    r.Field("duration", &Wait::duration);
    r.Method("OnWaitComplete", &Wait::OnWaitComplete);
}
FLOW_MENU(Wait, MenuKind::Command, "Flow", "Wait", "Waits a number of seconds of game time before going on.")

void Wait::OnEnter() {
    Invoke("OnWaitComplete", duration.Value());
}

void Wait::OnStopExecuting() {
    // Drops the pending call, which would otherwise call Continue after the block was stopped.
    CancelInvoke("OnWaitComplete");
}

void Wait::OnWaitComplete() {
    Continue();
}

std::string Wait::GetSummary() const {
    return duration.Describe() + " seconds";
}

}  // namespace flow
