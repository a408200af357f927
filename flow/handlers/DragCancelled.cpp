#include "flow/handlers/DragCancelled.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragCancelled, EventHandler) {
    r.Field("draggableObject", &DragCancelled::draggableObject);
}
FLOW_MENU(DragCancelled, MenuKind::EventHandler, "Sprite", "Drag Cancelled",
          "Runs the block when the draggable object is let go anywhere but over a target that accepts it.")

void DragCancelled::OnEnable() {
    subscription_ = EventDispatcher::Instance().Subscribe<DragCancelledEvent>(
        this, [this](const DragCancelledEvent& event) {
            if (event.draggable && event.draggable == draggableObject.Get()) ExecuteBlock();
        });
}

void DragCancelled::OnDisable() {
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string DragCancelled::GetSummary() const {
    return draggableObject ? draggableObject->Name() : "None";
}

}  // namespace flow
