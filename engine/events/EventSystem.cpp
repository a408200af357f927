/*
 * Turns the frame's pointer events into callbacks on objects. Process runs in the input phase:
 * each event is raycast, updates the hovered chain, goes through Press, Move or Release, and then
 * drives the mouse-style callbacks of world objects. Pointers without an event are raycast again,
 * so that hover follows a changing scene. One shared State carries presses, drags and hover from
 * frame to frame, holding objects through Ref because handlers may destroy them.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct State {
    // Held by pointer so that a PointerEventData& stays valid when a new pointer makes the vector
    // grow.
    std::vector<std::unique_ptr<PointerEventData>> pointers;
    Ref<GameObject> selected;
    // The last press, for click counts.
    Ref<GameObject> lastPressTarget;
    double lastPressTime = -1.0;
    int lastClickCount = 0;
    // Mouse-style callbacks of world objects.
    int mousePointer = PointerEventData::kMouseId;
    // Also true after a press that hit nothing, so sliding onto an object with the button down
    // does not count as pressing it.
    bool mouseHeld = false;
    // Keeps OnMouseDrag out of the frame of the press itself.
    std::uint64_t mousePressFrame = 0;
    Ref<GameObject> mouseOver;
    Ref<GameObject> mouseDown;
    std::vector<int> seenThisFrame;
};

State& state() {
    static State s;
    return s;
}

// Creates the record on first use; PointerData is the lookup that does not.
PointerEventData& DataFor(int pointerId) {
    for (auto& data : state().pointers)
        if (data->pointerId == pointerId) return *data;
    state().pointers.push_back(std::make_unique<PointerEventData>());
    PointerEventData& data = *state().pointers.back();
    data.pointerId = pointerId;
    return data;
}

void Forget(int pointerId) {
    std::erase_if(state().pointers, [&](const auto& data) { return data->pointerId == pointerId; });
}

void SendMouse(GameObject* object, void (Component::*callback)()) {
    if (!object || !object->ActiveInHierarchy()) return;
    // Shared by nested sends (a callback that makes another object's callback run); held
    // drags send every frame, so the list is reused.
    static std::vector<Ref<Component>> receivers;
    // Each send uses the entries from `first` on and cuts the list back to that size at the end,
    // so a nested send works above the entries of the outer one.
    const std::size_t first = receivers.size();
    for (const auto& component : object->Components()) receivers.emplace_back(component.get());
    // Goes by index because a nested send can make the vector reallocate. Each component is
    // checked again just before its call, as an earlier callback may have destroyed or disabled
    // it.
    for (std::size_t i = first; i < receivers.size(); ++i)
        if (Component* live = receivers[i].Get(); live && live->IsActiveAndEnabled()) (live->*callback)();
    receivers.resize(first);
}

// Exits the objects of the old hovered chain that are not under the new target, then enters
// the new ones, each from the hit upwards.
void UpdateHover(PointerEventData& data, GameObject* target) {
    // The chain is stored from the hit upwards, so its first entry is the object last hit.
    GameObject* current = data.hovered.empty() ? nullptr : data.hovered.front().Get();
    if (current == target && !data.hovered.empty()) return;
    if (!current && !target && data.hovered.empty()) return;

    // The hover changes whenever the pointer moves across objects: the buffers are reused (a
    // handler that moves the hover again gets buffers of its own).
    static std::vector<GameObject*> chainBuffer;
    static std::vector<Ref<GameObject>> oldBuffer;
    static bool inUse = false;
    std::vector<GameObject*> ownChain;
    std::vector<Ref<GameObject>> ownOld;
    // Only the outermost call takes the static buffers, and only that call gives them back at the
    // end.
    const bool reuse = !inUse;
    std::vector<GameObject*>& chain = reuse ? chainBuffer : ownChain;
    std::vector<Ref<GameObject>>& old = reuse ? oldBuffer : ownOld;
    inUse = true;
    chain.clear();
    for (GameObject* object = target; object; object = object->Parent()) chain.push_back(object);
    old.clear();
    // The record's chain is empty while the handlers run and is filled again after the last enter.
    old.swap(data.hovered);
    for (const Ref<GameObject>& previous : old) {
        GameObject* object = previous.Get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end())
            ExecuteEvents::Execute(object, &IPointerExitHandler::OnPointerExit, data);
    }
    for (GameObject* object : chain) {
        // When the pointer goes from a label to an icon under the same button, only the label
        // exits and only the icon enters; the button is in both chains and gets neither.
        const bool wasHovered =
            std::any_of(old.begin(), old.end(), [&](const Ref<GameObject>& r) { return r.Get() == object; });
        if (!wasHovered) ExecuteEvents::Execute(object, &IPointerEnterHandler::OnPointerEnter, data);
    }
    for (GameObject* object : chain) data.hovered.emplace_back(object);
    if (reuse) inUse = false;
}

void UpdateMouseOver(GameObject* over) {
    State& s = state();
    if (s.mouseOver.Get() == over) return;
    GameObject* previous = s.mouseOver.Get();
    // Stored before the callbacks, so that code run by them already sees the new object as
    // hovered.
    s.mouseOver = over;
    SendMouse(previous, &Component::OnMouseExit);
    SendMouse(over, &Component::OnMouseEnter);
}

// Records the press, then sends down and potential-drag events. The fields are filled in first, so
// the handlers see the complete press.
void Press(PointerEventData& data, const RaycastHit& hit) {
    State& s = state();
    GameObject* target = hit.gameObject;
    data.pressed = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.eligibleForClick = true;
    data.delta = {0.0f, 0.0f};
    data.pressPosition = data.position;
    data.rawPointerPress = target;

    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(target);
    // An object that only handles clicks still becomes the press target, as Release needs it to
    // recognise the click.
    if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    const double now = Time::TimeSinceStart();
    // The time is measured from the previous press, not the first: three quick presses on one
    // handler count 1, 2, 3, and a pause or another handler starts again at 1.
    const bool repeat = handler && s.lastPressTarget.Get() == handler &&
                        now - s.lastPressTime < EventSystem::kDoubleClickTime;
    data.clickCount = repeat ? s.lastClickCount + 1 : 1;
    data.clickTime = now;
    s.lastPressTarget = handler;
    s.lastPressTime = now;
    s.lastClickCount = data.clickCount;
    data.pointerPress = handler;
    // A press on a world object or on nothing leaves the selection as it was.
    if (hit.IsUi()) s.selected = handler ? handler : target;

    ExecuteEvents::Execute(handler, &IPointerDownHandler::OnPointerDown, data);
    // Looked up after OnPointerDown has run, and apart from the press target: a button inside a
    // scrolling list can take the press while the list takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void Move(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // The flag is read here and not at the press, so a handler of the potential-drag event can
    // clear it to begin the drag at the next move, whatever the distance.
    if (!data.dragging && (!data.useDragThreshold ||
                           glm::length(data.position - data.pressPosition) >= EventSystem::DragThreshold())) {
        ExecuteEvents::Execute(drag, &IBeginDragHandler::OnBeginDrag, data);
        // Set after OnBeginDrag, so that handler still sees dragging as false.
        data.dragging = true;
        // Dragging something else than what took the press ends that press without a click.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, data);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    if (data.dragging && data.delta != Vector2(0.0f)) {
        // Fetched again because the handlers above may have destroyed the object or cleared the
        // drag. The move that begins a drag also sends its first OnDrag if the pointer moved.
        if (GameObject* still = data.pointerDrag.Get())
            ExecuteEvents::Execute(still, &IDragHandler::OnDrag, data);
    }
}

// Sends up first, then either a click or a drop, then the end of the drag. The record is cleared
// last because the handlers read it.
void Release(PointerEventData& data, const RaycastHit& hit) {
    GameObject* press = data.pointerPress.Get();
    ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, data);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject);
    // A click needs the release to lead to the same handler as the press. It takes the place of
    // the drop, so a drag released on its own press target clicks unless a handler has cleared
    // eligibleForClick.
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(press, &IPointerClickHandler::OnPointerClick, data);
    else if (data.dragging)
        ExecuteEvents::ExecuteHierarchy(hit.gameObject, &IDropHandler::OnDrop, data);
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute(drag, &IEndDragHandler::OnEndDrag, data);
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}

// Lets one pointer at a time play the mouse for world objects. The first press claims the role,
// and other fingers are ignored while it is held.
void WorldMouse(PointerAction action, int pointerId, const RaycastHit& hit) {
    State& s = state();
    if (action == PointerAction::Down && !s.mouseHeld) s.mousePointer = pointerId;
    if (pointerId != s.mousePointer) return;
    // UI in front hides the world: a UI hit counts as hovering no world object.
    GameObject* over = hit.IsUi() || !hit.collider ? nullptr : hit.gameObject;
    UpdateMouseOver(over);
    if (action == PointerAction::Down && !s.mouseHeld) {
        s.mouseHeld = true;
        s.mousePressFrame = Time::FrameCount();
        s.mouseDown = over;
        SendMouse(over, &Component::OnMouseDown);
    } else if (action == PointerAction::Up && s.mouseHeld) {
        s.mouseHeld = false;
        GameObject* down = s.mouseDown.Get();
        // Cleared before the callbacks, which work on the local copy.
        s.mouseDown = nullptr;
        // Up goes to the object that took the press wherever the pointer is now; the button
        // variant also needs the pointer to be over it still.
        SendMouse(down, &Component::OnMouseUp);
        if (down && down == over) SendMouse(down, &Component::OnMouseUpAsButton);
    }
    // A lifted finger no longer hovers anything; the mouse stays where it is.
    if (action == PointerAction::Up && pointerId != PointerEventData::kMouseId) {
        UpdateMouseOver(nullptr);
        // The role goes back to the mouse, so that its hover works again without a press.
        s.mousePointer = PointerEventData::kMouseId;
    }
}

// A UI hit's world point lies on the graphic's own plane.
RaycastHit UiHit(Graphic& graphic, Vector2 screen) {
    RaycastHit hit;
    hit.gameObject = graphic.GetGameObject();
    hit.graphic = &graphic;
    Vector2 local;
    if (const RectTransform* rect = graphic.GetRectTransform();
        rect && ScreenToLocal(*rect, screen, Canvas::UiWorldToScreen(), local))
        hit.worldPosition = rect->TransformPoint({local, 0.0f});
    return hit;
}

void HandleEvent(const PointerEvent& event) {
    PointerEventData& data = DataFor(event.pointerId);
    // A press has no movement: a finger may land far from the position last recorded.
    data.delta = event.action == PointerAction::Down ? Vector2(0.0f) : event.position - data.position;
    data.position = event.position;
    const RaycastHit hit = EventSystem::Raycast(event.position);
    data.pointerCurrentRaycast = hit.gameObject;
    data.worldPosition = hit.worldPosition;
    // Comes before the action is handled, so an object is entered before it gets the press.
    UpdateHover(data, hit.gameObject);
    switch (event.action) {
        case PointerAction::Down:
            // A second Down without an Up between them is ignored, as are moves and releases of a
            // pointer that is not pressed.
            if (!data.pressed) Press(data, hit);
            break;
        case PointerAction::Move:
            if (data.pressed) Move(data);
            break;
        case PointerAction::Up:
            if (data.pressed) Release(data, hit);
            break;
    }
    WorldMouse(event.action, event.pointerId, hit);
    if (event.action == PointerAction::Up && event.pointerId != PointerEventData::kMouseId) {
        UpdateHover(data, nullptr);
        // Destroys the record `data` refers to, so nothing may use it after this. A finger that
        // touches again starts with a new one.
        Forget(event.pointerId);
    }
}

[[maybe_unused]] const bool registered = [] {
    // Registered while static objects are initialised. The order -50 puts it after the native
    // messages, which are hooked at -900.
    FrameLoop::AddHook(FramePhase::Input, &EventSystem::Process, -50);
    return true;
}();

}  // namespace

GameObject* EventSystem::CurrentSelectedGameObject() {
    return state().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    state().selected = object;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    for (const PointerState& pointer : Input::Pointers())
        if ((pointerId == kAnyPointer || pointer.pointerId == pointerId) && UiTree::Raycast(pointer.position))
            return true;
    return false;
}

// Lists UI hits before world colliders, and replaces what `out` held. Without a main camera only
// the UI is tested.
void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastHit>& out) {
    out.clear();
    std::vector<Graphic*> graphics;
    UiTree::RaycastAll(screen, graphics);
    for (Graphic* graphic : graphics) out.push_back(UiHit(*graphic, screen));
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint({screen, 0.0f});
    // The world is tested on the plane z = 0, whatever depth the camera conversion gave.
    world.z = 0.0f;
    std::vector<Collider2D*> colliders;
    Physics2D::OverlapPointAll(Vector2(world), colliders);
    for (Collider2D* collider : colliders) {
        RaycastHit hit;
        hit.gameObject = collider->GetGameObject();
        hit.collider = collider;
        hit.worldPosition = world;
        out.push_back(hit);
    }
}

// The first UI hit wins over any collider. With a camera but no collider, the hit still carries
// the world position under the pointer.
RaycastHit EventSystem::Raycast(Vector2 screen) {
    RaycastHit hit;
    if (Graphic* graphic = UiTree::Raycast(screen)) return UiHit(*graphic, screen);
    const Camera* camera = Camera::Main();
    if (!camera) return hit;
    Vector3 world = camera->ScreenToWorldPoint({screen, 0.0f});
    world.z = 0.0f;
    if (Collider2D* collider = Physics2D::OverlapPoint(Vector2(world))) {
        hit.gameObject = collider->GetGameObject();
        hit.collider = collider;
    }
    hit.worldPosition = world;
    return hit;
}

const PointerEventData* EventSystem::PointerData(int pointerId) {
    for (const auto& data : state().pointers)
        if (data->pointerId == pointerId) return data.get();
    return nullptr;
}

void EventSystem::Process() {
    State& s = state();
    // Done before the first raycast, so that this frame's hits are tested after the canvases were
    // updated.
    Canvas::ForceUpdateCanvases();
    s.seenThisFrame.clear();
    for (const PointerEvent& event : Input::FrameEvents()) {
        HandleEvent(event);
        s.seenThisFrame.push_back(event.pointerId);
    }
    // A still pointer may find new things under it (panels shown or hidden, objects moving).
    for (const PointerState& pointer : Input::Pointers()) {
        // A pointer that had an event was already raycast in HandleEvent.
        if (std::find(s.seenThisFrame.begin(), s.seenThisFrame.end(), pointer.pointerId) !=
            s.seenThisFrame.end())
            continue;
        PointerEventData& data = DataFor(pointer.pointerId);
        const RaycastHit hit = Raycast(pointer.position);
        data.pointerCurrentRaycast = hit.gameObject;
        UpdateHover(data, hit.gameObject);
        if (pointer.pointerId == s.mousePointer)
            UpdateMouseOver(hit.IsUi() || !hit.collider ? nullptr : hit.gameObject);
    }
    // The mouse that left the window hovers nothing any more.
    if (!Input::FindPointer(PointerEventData::kMouseId) && PointerData(PointerEventData::kMouseId)) {
        // The exits need the record, so it is forgotten only after them.
        UpdateHover(DataFor(PointerEventData::kMouseId), nullptr);
        if (s.mousePointer == PointerEventData::kMouseId) UpdateMouseOver(nullptr);
        Forget(PointerEventData::kMouseId);
    }
    // Sent in each later frame of the hold, even when the pointer is still, and to the object
    // pressed rather than the one now under the pointer.
    if (s.mouseHeld && s.mousePressFrame != Time::FrameCount())
        SendMouse(s.mouseDown.Get(), &Component::OnMouseDrag);
}

void EventSystem::Reset() {
    State& s = state();
    // Drops presses, drags and hover without sending up, end or exit events. The State object
    // itself stays in place, so references to it remain valid.
    s = State();
    Input::Reset();
}

}  // namespace engine
