#include "flow/handlers/DragEntered.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragEntered, EventHandler) {
    r.Field("draggableObject", &DragEntered::draggableObject);
    r.Field("targetObject", &DragEntered::targetObject);
}
FLOW_MENU(DragEntered, MenuKind::EventHandler, "Sprite", "Drag Entered",
          "Runs the block when the dragged object's trigger collider starts touching the target collider.")

void DragEntered::OnEnable() {
    subscription_ =
        EventDispatcher::Instance().Subscribe<DragEnteredEvent>(this, [this](const DragEnteredEvent& event) {
            if (event.draggable == draggableObject.Get() && event.collider &&
                event.collider == targetObject.Get())
                ExecuteBlock();
        });
}

void DragEntered::OnDisable() {
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string DragEntered::GetSummary() const {
    return (draggableObject ? draggableObject->Name() : std::string("None")) + " and " +
           (targetObject ? targetObject->Name() : std::string("None"));
}

}  // namespace flow
