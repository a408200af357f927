/*
 * Uses the Listen form that adds no test of its own, so a matching draggable is enough to run the
 * block. The base's OnDisable unsubscribes.
 */
#include "flow/handlers/DragCancelled.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragCancelled, DragHandler) {}
FLOW_MENU(DragCancelled, MenuKind::EventHandler, "Sprite", "Drag Cancelled",
          "Runs the block when the draggable object is let go anywhere but over a target that accepts it.")

void DragCancelled::OnEnable() {
    Listen<DragCancelledEvent>();
}

}  // namespace flow
