// The runtime events raised through the EventDispatcher. They live only while being raised,
// so plain pointers are enough.
#pragma once

namespace engine {
class Collider2D;
}

namespace flow {

class Clickable2D;
class Draggable2D;

// A clickable object was clicked (tapped).
struct ObjectClickedEvent {
    Clickable2D* clickable = nullptr;
};

// A drag of the object began.
struct DragStartedEvent {
    Draggable2D* draggable = nullptr;
};

// The dragged object's trigger collider started touching another collider.
struct DragEnteredEvent {
    Draggable2D* draggable = nullptr;
    engine::Collider2D* collider = nullptr;
};

// The dragged object's trigger collider stopped touching another collider.
struct DragExitedEvent {
    Draggable2D* draggable = nullptr;
    engine::Collider2D* collider = nullptr;
};

// The object was let go over a target that a drag-completed handler accepts.
struct DragCompletedEvent {
    Draggable2D* draggable = nullptr;
};

// The object was let go anywhere else.
struct DragCancelledEvent {
    Draggable2D* draggable = nullptr;
};

}  // namespace flow
