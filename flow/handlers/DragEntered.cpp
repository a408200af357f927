/*
 * Listens through ListenForTarget, so the block runs only when both the draggable and the collider
 * are the ones set here. DragHandler unsubscribes on disable.
 */
#include "flow/handlers/DragEntered.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragEntered, DragTargetHandler) {}
FLOW_MENU(DragEntered, MenuKind::EventHandler, "Sprite", "Drag Entered",
          "Runs the block when the dragged object's trigger collider starts touching the target collider.")

void DragEntered::OnEnable() {
    ListenForTarget<DragEnteredEvent>();
}

}  // namespace flow
