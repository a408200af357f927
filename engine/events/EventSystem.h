// Turns this frame's pointer events into events on objects. Each pointer event first raycasts
// the UI (the topmost graphic that catches touches, canvas groups respected), then the world's
// colliders (topmost first); the hit object, or its nearest parent with a handler, receives
// pointer down, up, click (with a click count: a second press on the same object within
// kDoubleClickTime counts 2), begin drag, drag, end drag and drop; every object of the hovered
// chain gets enter and exit. The last pressed UI object is the selected object.
//
// The first pointer pressed (or the hovering mouse) also drives the mouse-style callbacks of
// world objects with colliders: OnMouseEnter, OnMouseExit, OnMouseDown, OnMouseDrag (every
// frame while held), OnMouseUp and OnMouseUpAsButton. UI over a collider hides it from them.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/events/PointerEventData.h"

namespace engine {

class Collider2D;
class GameObject;
class Graphic;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;      // UI hits
    Collider2D* collider = nullptr;  // world hits
    // The world point under the pointer (on the z = 0 plane for world hits).
    Vector3 worldPosition{0.0f};
    bool IsUi() const { return graphic != nullptr; }
};

class EventSystem {
  public:
    static constexpr double kDoubleClickTime = 0.3;
    static constexpr int kAnyPointer = -2;

    // Pixels a pressed pointer must move before a drag begins.
    static float DragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    // Whether the pointer (any pointer by default) is over a UI graphic that catches touches.
    static bool IsPointerOverUI(int pointerId = kAnyPointer);

    // The topmost hit at a screen point.
    static RaycastHit Raycast(Vector2 screen);
    // Every hit, topmost first: UI graphics, then world colliders.
    static void RaycastAll(Vector2 screen, std::vector<RaycastHit>& out);

    // The state of a pointer the system knows, or null.
    static const PointerEventData* PointerData(int pointerId);

    // The input-phase step (after Input::BeginFrame).
    static void Process();
    // Forgets every pointer, hover and selection, and the input (tests).
    static void Reset();

  private:
    static inline float dragThreshold_ = 10.0f;
};

}  // namespace engine
