#include "flow/handlers/DragExited.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragExited, EventHandler) {
    r.Field("draggableObject", &DragExited::draggableObject);
    r.Field("targetObject", &DragExited::targetObject);
}
FLOW_MENU(DragExited, MenuKind::EventHandler, "Sprite", "Drag Exited",
          "Runs the block when the dragged object's trigger collider stops touching the target collider.")

void DragExited::OnEnable() {
    subscription_ =
        EventDispatcher::Instance().Subscribe<DragExitedEvent>(this, [this](const DragExitedEvent& event) {
            if (event.draggable == draggableObject.Get() && event.collider &&
                event.collider == targetObject.Get())
                ExecuteBlock();
        });
}

void DragExited::OnDisable() {
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string DragExited::GetSummary() const {
    return (draggableObject ? draggableObject->Name() : std::string("None")) + " and " +
           (targetObject ? targetObject->Name() : std::string("None"));
}

}  // namespace flow
