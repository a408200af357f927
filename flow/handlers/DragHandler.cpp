/*
 * Holds what the drag handlers share: their registered fields, the unsubscribe that pairs with
 * Listen, and the summary text. There is room for one subscription id, so a derived OnEnable
 * should call Listen once.
 */
#include "flow/handlers/DragHandler.h"

#include "engine/reflect/Register.h"

namespace flow {

TB_REGISTER(DragHandler, EventHandler) {
    r.Field("draggableObject", &DragHandler::draggableObject);
}

TB_REGISTER(DragTargetHandler, DragHandler) {
    r.Field("targetObject", &DragTargetHandler::targetObject);
}

void DragHandler::OnDisable() {
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

std::string DragHandler::GetSummary() const {
    return draggableObject ? draggableObject->Name() : "None";
}

std::string DragTargetHandler::GetSummary() const {
    // With neither object set this reads "None and None".
    return DragHandler::GetSummary() + " and " + (targetObject ? targetObject->Name() : std::string("None"));
}

}  // namespace flow
