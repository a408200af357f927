/*
 * Supplies just the event type. The base classes compare the draggable and the collider, run the
 * block, and unsubscribe on disable.
 */
#include "flow/handlers/DragExited.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragExited, DragTargetHandler) {}
FLOW_MENU(DragExited, MenuKind::EventHandler, "Sprite", "Drag Exited",
          "Runs the block when the dragged object's trigger collider stops touching the target collider.")

void DragExited::OnEnable() {
    ListenForTarget<DragExitedEvent>();
}

}  // namespace flow
