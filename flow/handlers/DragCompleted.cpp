/*
 * Tracks whether its draggable is over its target, and runs the block on a drop there. Entered and
 * exited events set and clear overTarget, which the completed event then reads. The subscriptions
 * call virtual methods, so a derived handler can change these steps without subscribing itself.
 */
#include "flow/handlers/DragCompleted.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(DragCompleted, EventHandler) {
    r.Field("draggableObject", &DragCompleted::draggableObject);
    r.Field("targetObject", &DragCompleted::targetObject);
}
FLOW_MENU(DragCompleted, MenuKind::EventHandler, "Sprite", "Drag Completed",
          "Runs the block when the draggable object is let go over the target collider.")

void DragCompleted::OnEnable() {
    eventDispatcher = &EventDispatcher::Instance();
    subscriptions_[0] = eventDispatcher->Subscribe<DragEnteredEvent>(
        this, [this](const DragEnteredEvent& e) { OnDragEntered(e.draggable, e.collider); });
    subscriptions_[1] = eventDispatcher->Subscribe<DragExitedEvent>(
        this, [this](const DragExitedEvent& e) { OnDragExited(e.draggable, e.collider); });
    subscriptions_[2] = eventDispatcher->Subscribe<DragCompletedEvent>(
        this, [this](const DragCompletedEvent& e) { OnDragCompleted(e.draggable); });
    if (Draggable2D* draggable = draggableObject.Get()) draggable->RegisterHandler(this);
}

void DragCompleted::OnDisable() {
    // Null before the first enable and after a disable, so the ids are not given back twice.
    if (eventDispatcher)
        for (auto& id : subscriptions_) eventDispatcher->Unsubscribe(id);
    eventDispatcher = nullptr;
    // This must be the draggable that OnEnable registered with, so draggableObject should not
    // change while the handler is enabled.
    if (Draggable2D* draggable = draggableObject.Get()) draggable->UnregisterHandler(this);
}

void DragCompleted::OnDragEntered(Draggable2D* draggable, engine::Collider2D* collider) {
    // The null test matters when targetObject is unset: a null collider would otherwise equal it
    // and count as the target.
    if (draggable == draggableObject.Get() && collider && collider == targetObject.Get()) overTarget = true;
}

void DragCompleted::OnDragExited(Draggable2D* draggable, engine::Collider2D* collider) {
    if (draggable == draggableObject.Get() && collider && collider == targetObject.Get()) overTarget = false;
}

void DragCompleted::OnDragCompleted(Draggable2D* draggable) {
    // Only the draggable is passed on from the event, so overTarget has to tell whether the drop
    // was on this handler's target.
    if (draggable != draggableObject.Get() || !overTarget) return;
    // Cleared before the block runs, so another drop counts only after a new entered event.
    overTarget = false;
    ExecuteBlock();
}

std::string DragCompleted::GetSummary() const {
    return (draggableObject ? draggableObject->Name() : std::string("None")) + " onto " +
           (targetObject ? targetObject->Name() : std::string("None"));
}

}  // namespace flow
