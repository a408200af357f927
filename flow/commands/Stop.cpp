/*
 * Ends the parent block on entry and does not call Continue, so nothing after this command is
 * started from here.
 */
#include "flow/commands/Stop.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(Stop, Command) {}
FLOW_MENU(Stop, MenuKind::Command, "Flow", "Stop", "Stops the block that holds this command.")

void Stop::OnEnter() {
    StopParentBlock();
}

}  // namespace flow
