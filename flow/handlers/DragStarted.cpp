#include "flow/handlers/DragStarted.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragStarted, EventHandler) {
    r.Field("draggableObject", &DragStarted::draggableObject);
}
FLOW_MENU(DragStarted, MenuKind::EventHandler, "Sprite", "Drag Started",
          "Runs the block when a drag of the draggable object begins.")

void DragStarted::OnEnable() {
    subscription_ =
        EventDispatcher::Instance().Subscribe<DragStartedEvent>(this, [this](const DragStartedEvent& event) {
            if (event.draggable && event.draggable == draggableObject.Get()) ExecuteBlock();
        });
}

void DragStarted::OnDisable() {
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string DragStarted::GetSummary() const {
    return draggableObject ? draggableObject->Name() : "None";
}

}  // namespace flow
