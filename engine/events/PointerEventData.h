// What the event system knows about one pointer (the mouse, or one finger) when it sends an
// event. Positions are screen pixels with the origin at the bottom left.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class PointerEventData {
  public:
    // Fingers count from 0; the mouse is kMouseId.
    static constexpr int kMouseId = -1;

    int pointerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // World point under the pointer (on the z = 0 plane for world objects).
    Vector3 worldPosition{0.0f};
    // 1 for a single press, 2 for a second press on the same object within the double-tap
    // time, and so on.
    int clickCount = 0;
    // Game time of the last press.
    double clickTime = 0.0;
    bool pressed = false;
    bool dragging = false;
    // Cleared at the press by controls that follow the pointer from its first move.
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    // Topmost object under the pointer (UI first, then world colliders).
    Ref<GameObject> pointerCurrentRaycast;
    // The object that received the press (its handler, up the hierarchy), and the object hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // Objects under the pointer from the hit up to the root, which have had an enter.
    std::vector<Ref<GameObject>> hovered;
};

}  // namespace engine
