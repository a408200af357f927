// Lets the player drag an object that has a 2D trigger collider. A drag begins (starting
// position and the offset between finger and object are taken), steps (the new position is
// worked out and applied in the late-frame step, never at once) and ends: if a registered
// drag-completed handler is over its target the drop completes, otherwise it is cancelled; the
// object can tween back to where the drag began (ease-out exponential) in either case. While
// dragging is enabled, the object's trigger contacts raise drag entered and drag exited.
//
// Drag events come from the event system when useEventSystem is set, else from the engine's
// mouse callbacks on the collider; other code (the item bar) may call BeginDrag, StepDrag and
// EndDrag directly. Subclasses change the parts marked virtual.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Texture;
}

namespace flow {

class DragCompleted;

class Draggable2D : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
    TB_COMPONENT(Draggable2D)
  public:
    bool dragEnabled = true;
    // Move back to the starting position when a drag ends without a completed drop.
    bool returnOnCancelled = true;
    // Move back to the starting position after a completed drop.
    bool returnOnCompleted = true;
    // Seconds the move back takes.
    float returnDuration = 1.0f;
    // Shown as the mouse cursor while the pointer hovers over the object.
    const engine::Texture* hoverCursor = nullptr;
    bool useEventSystem = false;
    bool LockX = false;
    bool LockY = false;

    // World position when the drag began.
    engine::Vector3 startingPosition{0.0f};
    // A new position waits for the late-frame step.
    bool updatePosition = false;
    engine::Vector3 newPosition{0.0f};
    // Offset between the touch point and the object, taken when the drag began.
    engine::Vector3 delta{0.0f};
    std::vector<engine::Ref<DragCompleted>> dragCompletedHandlers;

    virtual void BeginDrag();
    // Does nothing unless dragging is enabled.
    virtual void StepDrag();
    // Does nothing unless dragging is enabled.
    virtual void EndDrag();

    void RegisterHandler(DragCompleted* handler);
    void UnregisterHandler(DragCompleted* handler);

    // Entry points: the event system's drag events act only with useEventSystem, the mouse
    // callbacks only without it.
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void LateUpdate() override;

  protected:
    // In BeginDrag, after the starting position and offset are taken, before drag started is
    // raised.
    virtual void BeforeDragStarted() {}
    // At the start of each drag step (dragging enabled): returns the pointer position (screen
    // pixels) the step follows; by default the pointer's own.
    virtual engine::Vector2 BeforeDragStep(engine::Vector2 pointer) { return pointer; }
    // A drag ended without a completed drop and returnOnCancelled is set: by default the
    // object tweens back to the starting position.
    virtual void ReturnAfterCancel();
    // Tweens the object back to the starting position over returnDuration.
    void TweenBack();
    // The world point 10 units in front of the main camera under a screen point; false
    // without a main camera.
    static bool PointerToWorld(engine::Vector2 screen, engine::Vector3& out);
    void ShowHoverCursor(bool show) const;
};

}  // namespace flow
