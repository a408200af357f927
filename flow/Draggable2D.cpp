/*
 * Turns pointer input into a drag whose steps share state: BeginDrag records startingPosition and
 * delta, StepDrag works out newPosition and sets updatePosition, and LateUpdate applies it.
 * EndDrag decides between completed and cancelled and may start the tween back. BeginDrag has to
 * come first, because the later steps rely on the offset and start it took. Mouse and event system
 * callbacks both feed these methods, with useEventSystem choosing which set acts.
 */
#include "flow/Draggable2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "flow/EventDispatcher.h"
#include "flow/Events.h"
#include "flow/handlers/DragCompleted.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(Draggable2D, engine::Component) {
    r.Field("dragEnabled", &Draggable2D::dragEnabled);
    r.Field("returnOnCancelled", &Draggable2D::returnOnCancelled);
    r.Field("returnOnCompleted", &Draggable2D::returnOnCompleted);
    r.Field("returnDuration", &Draggable2D::returnDuration);
    r.Field("hoverCursor", &Draggable2D::hoverCursor);
    r.Field("useEventSystem", &Draggable2D::useEventSystem);
    r.Field("LockX", &Draggable2D::LockX);
    r.Field("LockY", &Draggable2D::LockY);
}

// On failure `out` is left as it was, which BeginDrag relies on.
bool Draggable2D::PointerToWorld(engine::Vector2 screen, engine::Vector3& out) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("dragging needs a main camera");
        return false;
    }
    // Beginning and stepping use the same depth, so the offset taken at the start stays comparable
    // with later points.
    out = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    return true;
}

void Draggable2D::BeginDrag() {
    const engine::Vector3 position = GetTransform()->Position();
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // Preset to the object's position, so that without a main camera the offset comes out as zero.
    engine::Vector3 world = position;
    PointerToWorld({pointer.x, pointer.y}, world);
    // Keeps the grabbed spot under the pointer: an object at x 3 grabbed at 3.5 gives 0.5, and a
    // pointer at 5 then puts it at 4.5 rather than 5.
    delta = world - position;
    delta.z = 0.0f;
    startingPosition = position;
    BeforeDragStarted();
    EventDispatcher::Instance().Raise(DragStartedEvent{this});
}

void Draggable2D::StepDrag() {
    if (!dragEnabled) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::Vector2 screen = BeforeDragStep({pointer.x, pointer.y});
    const engine::Vector3 current = GetTransform()->Position();
    engine::Vector3 world;
    if (!PointerToWorld(screen, world)) return;
    newPosition = world - delta;
    // A locked axis keeps the object's present coordinate, not the one from the start of the drag.
    if (LockX) newPosition.x = current.x;
    if (LockY) newPosition.y = current.y;
    // Dragging never changes depth; the z of the pointer's world point is discarded.
    newPosition.z = current.z;
    // Several steps before the late frame overwrite each other, so only the last one is applied.
    updatePosition = true;
}

void Draggable2D::EndDrag() {
    if (!dragEnabled) return;
    bool completed = false;
    // A copy: a handler's block may register or unregister handlers.
    const std::vector<engine::Ref<DragCompleted>> handlers = dragCompletedHandlers;
    for (const auto& handler : handlers) {
        // Passes over handlers that were destroyed, that belong to another draggable or that are
        // not over their target. The event is raised once for each handler that remains.
        if (!handler || handler->draggableObject.Get() != this || !handler->IsOverTarget()) continue;
        EventDispatcher::Instance().Raise(DragCompletedEvent{this});
        completed = true;
    }
    if (completed) {
        if (returnOnCompleted) {
            // A step waiting for the late frame would undo the return.
            updatePosition = false;
            TweenBack();
        }
        // A completed drop leaves here even when no return is wanted, so it never raises the
        // cancelled event as well.
        return;
    }
    EventDispatcher::Instance().Raise(DragCancelledEvent{this});
    if (returnOnCancelled) {
        updatePosition = false;
        ReturnAfterCancel();
    }
}

void Draggable2D::ReturnAfterCancel() {
    TweenBack();
}

void Draggable2D::TweenBack() {
    tween::MoveTo(
        GetGameObject(),
        {.position = startingPosition, .time = returnDuration, .easeType = tween::Ease::EaseOutExpo});
}

void Draggable2D::RegisterHandler(DragCompleted* handler) {
    if (!handler) return;
    // A handler is listed once however often it registers, so one drop does not count it twice.
    for (const auto& registered : dragCompletedHandlers)
        if (registered.Get() == handler) return;
    dragCompletedHandlers.emplace_back(handler);
}

void Draggable2D::UnregisterHandler(DragCompleted* handler) {
    // Also clears out entries whose handler has been destroyed; passing null removes just those.
    std::erase_if(dragCompletedHandlers,
                  [handler](const engine::Ref<DragCompleted>& h) { return !h || h.Get() == handler; });
}

void Draggable2D::OnBeginDrag(engine::PointerEventData&) {
    if (useEventSystem) BeginDrag();
}

void Draggable2D::OnDrag(engine::PointerEventData&) {
    if (useEventSystem) StepDrag();
}

void Draggable2D::OnEndDrag(engine::PointerEventData&) {
    if (useEventSystem) EndDrag();
}

void Draggable2D::OnMouseDown() {
    if (!useEventSystem) BeginDrag();
}

void Draggable2D::OnMouseDrag() {
    if (!useEventSystem) StepDrag();
}

void Draggable2D::OnMouseUp() {
    if (!useEventSystem) EndDrag();
}

void Draggable2D::ShowHoverCursor(bool show) const {
    // Hiding ignores dragEnabled, so a cursor shown before dragging was disabled is still taken
    // back.
    if (!hoverCursor || (show && !dragEnabled)) return;
    engine::Cursor::SetCursor(show ? hoverCursor : nullptr);
}

void Draggable2D::OnPointerEnter(engine::PointerEventData&) {
    if (useEventSystem) ShowHoverCursor(true);
}

void Draggable2D::OnPointerExit(engine::PointerEventData&) {
    if (useEventSystem) ShowHoverCursor(false);
}

void Draggable2D::OnMouseEnter() {
    if (!useEventSystem) ShowHoverCursor(true);
}

void Draggable2D::OnMouseExit() {
    if (!useEventSystem) ShowHoverCursor(false);
}

void Draggable2D::OnTriggerEnter2D(engine::Collider2D& other) {
    // The test is dragEnabled, not whether a drag is under way, so contacts made by other movement
    // raise the event too.
    if (dragEnabled) EventDispatcher::Instance().Raise(DragEnteredEvent{this, &other});
}

void Draggable2D::OnTriggerExit2D(engine::Collider2D& other) {
    if (dragEnabled) EventDispatcher::Instance().Raise(DragExitedEvent{this, &other});
}

void Draggable2D::LateUpdate() {
    if (!updatePosition) return;
    GetTransform()->SetPosition(newPosition);
    // Without this reset the old position would be set again every frame, working against the
    // tween back.
    updatePosition = false;
}

}  // namespace flow
