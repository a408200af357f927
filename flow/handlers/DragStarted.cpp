/*
 * Asks for DragStartedEvent through the inherited Listen when enabled; what happens on each event
 * is left to inherited code.
 */
#include "flow/handlers/DragStarted.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragStarted, DragHandler) {}
FLOW_MENU(DragStarted, MenuKind::EventHandler, "Sprite", "Drag Started",
          "Runs the block when a drag of the draggable object begins.")

void DragStarted::OnEnable() {
    Listen<DragStartedEvent>();
}

}  // namespace flow
