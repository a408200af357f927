/*
 * Merges SDL events and injected input into one state per frame, which the game can poll as a
 * mouse, as touches or as keys. BeginFrame clears what lasted one frame, drains SDL, then drains
 * the injected queues; both sources pass through ApplyPointer and ApplyKey, so injected input
 * obeys the same rules as real input. Those two methods keep the held state and record the
 * changes, dropping events that don't fit it, such as a release without a press. Pointer positions
 * are screen pixels with y growing upwards.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/app/AppLifecycle.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/events/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// SDL's finger ids are arbitrary; the game sees small ones, reused once lifted.
std::vector<std::pair<SDL_FingerID, int>>& FingerIds() {
    static std::vector<std::pair<SDL_FingerID, int>> ids;
    return ids;
}

// Looks up the small id of a finger. With `allocate`, an unknown finger gets the lowest free
// number: if 0 and 1 are down and 0 lifts, the next press is 0 again. Without it the result is -1,
// and PollSdl drops the event.
int SmallFingerId(SDL_FingerID finger, bool allocate) {
    auto& ids = FingerIds();
    for (const auto& [sdl, small] : ids)
        if (sdl == finger) return small;
    if (!allocate) return -1;
    int candidate = 0;
    while (std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return entry.second == candidate; }))
        ++candidate;
    ids.emplace_back(finger, candidate);
    return candidate;
}

void ReleaseFingerId(SDL_FingerID finger) {
    std::erase_if(FingerIds(), [&](const auto& entry) { return entry.first == finger; });
}

KeyCode FromSdl(SDL_Keycode key) {
    switch (key) {
        // The Android back button arrives as SDLK_AC_BACK, so it reads as Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The variable exists only for its initialiser, which hooks BeginFrame into the frame loop during
// static initialisation.
[[maybe_unused]] const bool registered = [] {
    // First of the input phase: everything after it sees this frame's input.
    FrameLoop::AddHook(FramePhase::Input, &Input::BeginFrame, -100);
    return true;
}();

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && primaryWentDown_;
}
bool Input::GetMouseButton(int button) {
    // A press released within the same frame has already cleared primaryHeld_; the second test
    // still reports the button as held for that frame.
    return button == 0 && (primaryHeld_ || primaryWentDown_);
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && primaryWentUp_;
}
Vector3 Input::MousePosition() {
    return {primaryPosition_, 0.0f};
}

int Input::TouchCount() {
    return static_cast<int>(touches_.size());
}

Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch rather than reading past the list.
    if (index < 0 || index >= TouchCount()) return {};
    return touches_[index];
}

bool Input::GetKeyDown(KeyCode key) {
    return Contains(keysDown_, key);
}
bool Input::GetKey(KeyCode key) {
    return Contains(keysHeld_, key) || Contains(keysDown_, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Contains(keysUp_, key);
}

// Injected events only wait in a queue; the next BeginFrame applies them, in the order they were
// injected and after that frame's SDL events.
void Input::InjectPointerDown(Vector2 screen, int pointerId) {
    injected_.push_back({PointerAction::Down, pointerId, screen});
}
void Input::InjectPointerMove(Vector2 screen, int pointerId) {
    injected_.push_back({PointerAction::Move, pointerId, screen});
}
void Input::InjectPointerUp(Vector2 screen, int pointerId) {
    injected_.push_back({PointerAction::Up, pointerId, screen});
}

namespace {
// The object's place is worked out now, not when the event is applied, so an object that moves
// before the next BeginFrame is pressed where it was. On failure nothing is queued and the error
// is logged.
bool InjectOn(std::string_view objectPath, int pointerId, PointerAction action) {
    GameObject* object = Input::FindByPath(objectPath);
    Vector2 point;
    if (!object) {
        Log::Error("input: no active object \"" + std::string(objectPath) + "\"");
        return false;
    }
    if (!Input::ScreenPointOf(*object, point)) {
        Log::Error("input: \"" + std::string(objectPath) + "\" has no place on the screen");
        return false;
    }
    if (action == PointerAction::Down)
        Input::InjectPointerDown(point, pointerId);
    else if (action == PointerAction::Move)
        Input::InjectPointerMove(point, pointerId);
    else
        Input::InjectPointerUp(point, pointerId);
    return true;
}
}  // namespace

bool Input::InjectPointerDownOn(std::string_view objectPath, int pointerId) {
    return InjectOn(objectPath, pointerId, PointerAction::Down);
}
bool Input::InjectPointerMoveOn(std::string_view objectPath, int pointerId) {
    return InjectOn(objectPath, pointerId, PointerAction::Move);
}
bool Input::InjectPointerUpOn(std::string_view objectPath, int pointerId) {
    return InjectOn(objectPath, pointerId, PointerAction::Up);
}

// Only the press is queued here. BeginFrame queues the matching release when it applies the press,
// so the key goes down in one frame and up in the next.
void Input::InjectKeyPress(KeyCode key) {
    injectedKeys_.push_back({key, true});
}

// The first name is looked up globally and the rest below its transform: "Menu/Panel/Ok" finds
// "Menu", then "Panel/Ok" under it. An object found below counts only if it is active in the
// hierarchy.
GameObject* Input::FindByPath(std::string_view objectPath) {
    const std::size_t slash = objectPath.find('/');
    GameObject* first = GameObject::Find(objectPath.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    Transform* below = first->GetTransform()->Find(objectPath.substr(slash + 1));
    GameObject* found = below ? below->GetGameObject() : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// Gives the screen point at the middle of an object. UI objects use the centre of their rectangle;
// world objects need a main camera and use the centre of an enabled collider, else the renderer's
// bounds, else the transform's position.
bool Input::ScreenPointOf(const GameObject& object, Vector2& out) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(object.GetTransform())) {
        // Canvases are brought up to date first, so the rectangle read next reflects changes made
        // earlier in this frame.
        Canvas::ForceUpdateCanvases();
        const Rect area = rect->GetRect();
        const Vector3 centre = rect->TransformPoint({area.Center(), 0.0f});
        out = Vector2(Canvas::UiWorldToScreen() * glm::vec4(centre, 1.0f));
        return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    Vector3 centre = object.GetTransform()->Position();
    Bounds bounds;
    if (const Collider2D* collider = object.GetComponent<Collider2D>();
        collider && collider->IsActiveAndEnabled())
        centre = collider->Bounds().center;
    else if (const Renderer* renderer = object.GetComponent<Renderer>();
             renderer && renderer->GetBounds(bounds))
        centre = bounds.center;
    out = Vector2(camera->WorldToScreenPoint(centre));
    return true;
}

// The result points into pointers_, so adding or erasing a pointer may leave it dangling; don't
// keep it across such a call.
PointerState* Input::MutablePointer(int pointerId) {
    for (PointerState& pointer : pointers_)
        if (pointer.pointerId == pointerId) return &pointer;
    return nullptr;
}

const PointerState* Input::FindPointer(int pointerId) {
    return MutablePointer(pointerId);
}

// Applies one event to the pointer, touch and primary state, and adds it to events_ only if it is
// valid for the pointer's current state.
void Input::ApplyPointer(const PointerEvent& event) {
    const bool finger = event.pointerId != PointerEventData::kMouseId;
    if (finger && !multiTouch_) {
        // With multi-touch off, the first finger to press is followed until it lifts, and events
        // of other fingers are dropped. Here -1 means no finger; it can't clash with the mouse's
        // id, since the mouse skips this block.
        if (soleFinger_ == -1 && event.action == PointerAction::Down) soleFinger_ = event.pointerId;
        if (event.pointerId != soleFinger_) return;
    }
    PointerState* pointer = MutablePointer(event.pointerId);
    if (!pointer) {
        // A finger only exists from its press; the mouse from its first motion.
        if (finger && event.action != PointerAction::Down) return;
        // The entry starts at the event's own position, so the first delta is zero instead of a
        // jump from the origin.
        pointers_.push_back({event.pointerId, event.position, false});
        pointer = &pointers_.back();
    }
    const Vector2 delta = event.position - pointer->position;
    // The position is stored before the checks below, so even a press or release that gets dropped
    // still moves the pointer.
    pointer->position = event.position;
    switch (event.action) {
        case PointerAction::Down:
            if (pointer->down) return;  // a second press without a release
            pointer->down = true;
            break;
        case PointerAction::Move:
            break;
        case PointerAction::Up:
            // A release without a known press, such as one that began outside the window, is not
            // passed on.
            if (!pointer->down) return;
            pointer->down = false;
            break;
    }
    events_.push_back(event);

    if (finger) {
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.fingerId == event.pointerId; });
        if (event.action == PointerAction::Down) {
            touches_.push_back({event.pointerId, event.position, {0.0f, 0.0f}, TouchPhase::Began});
        } else if (touch != touches_.end()) {
            touch->position = event.position;
            // Several moves in a frame add up: (3, 0) and then (2, 0) give a delta of (5, 0). A
            // touch that began this frame stays Began while it moves, because only Stationary
            // turns into Moved.
            touch->deltaPosition += delta;
            if (event.action == PointerAction::Up)
                touch->phase = TouchPhase::Ended;
            else if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Moved;
        }
    }

    // The primary pointer: the first one pressed while none is, or the mouse hovering.
    if (event.action == PointerAction::Down && !primaryHeld_) {
        // A second finger pressed while the first is held does not take over, not even after the
        // first lifts; becoming primary takes a new press.
        primaryId_ = event.pointerId;
        primaryHeld_ = true;
        primaryWentDown_ = true;
    }
    // While a primary pointer is held, only its own events move the position. With none held, the
    // mouse moves it too, so hovering works.
    if (event.pointerId == primaryId_ || (!primaryHeld_ && !finger)) primaryPosition_ = event.position;
    if (event.action == PointerAction::Up && event.pointerId == primaryId_ && primaryHeld_) {
        primaryHeld_ = false;
        primaryWentUp_ = true;
    }

    if (event.action == PointerAction::Up && finger) {
        // A lifted finger is forgotten while the mouse stays known for hovering. The finger's
        // Ended touch remains in touches_ until the next BeginFrame. This erase leaves `pointer`
        // invalid, so it must come after the last use of it.
        std::erase_if(pointers_, [&](const PointerState& p) { return p.pointerId == event.pointerId; });
        if (event.pointerId == soleFinger_) soleFinger_ = -1;
    }
}

// A key is in keysHeld_ at most once, and keysDown_ and keysUp_ record only real changes. A key
// pressed and released in one frame is in both lists but no longer held, which is why GetKey also
// looks at keysDown_.
void Input::ApplyKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    if (down) {
        if (Contains(keysHeld_, key)) return;
        keysHeld_.push_back(key);
        keysDown_.push_back(key);
    } else {
        if (!Contains(keysHeld_, key)) return;
        std::erase(keysHeld_, key);
        keysUp_.push_back(key);
    }
}

void Input::PollSdl() {
    // Without SDL's event system there is nothing to poll, yet BeginFrame still applies injected
    // input.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    const float height = static_cast<float>(Platform::ScreenHeight());
    const float windowWidth = static_cast<float>(Platform::WindowWidth());
    const float windowHeight = static_cast<float>(Platform::WindowHeight());
    const float left = static_cast<float>(Platform::ScreenLeft());
    const float top = static_cast<float>(Platform::ScreenTop());
    auto fromWindow = [&](int x, int y) {
        // Scales window coordinates to screen pixels, removes the screen's offset and flips y.
        // With scale 2, left 0, top 10 and height 100, the window point (50, 60) becomes (25, 80):
        // 60 / 2 - 10 is 20 from the top, so 80 from the bottom.
        return Vector2(x / windowScale_ - left, height - (y / windowScale_ - top));
    };
    SDL_Event event;
    // Events after going to the background are the background's: the application loop reads
    // them once this frame is over.
    while (!AppLifecycle::InBackground() && SDL_PollEvent(&event)) {
        // An event the lifecycle reports as handled goes no further.
        if (AppLifecycle::HandleEvent(event.type)) continue;
        switch (event.type) {
            case SDL_QUIT:
                Platform::RequestQuit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!event.key.repeat) ApplyKey(FromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            // Touches also arrive as mouse events marked as such; the finger events count.
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    ApplyPointer({PointerAction::Move, PointerEventData::kMouseId,
                                  fromWindow(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    ApplyPointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                                  PointerEventData::kMouseId, fromWindow(event.button.x, event.button.y)});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                    std::erase_if(pointers_, [](const PointerState& p) {
                        // Leaving the window ends hovering, but a pressed mouse is kept so that
                        // its later release still finds the press. The next motion adds a hovering
                        // mouse again.
                        return p.pointerId == PointerEventData::kMouseId && !p.down;
                    });
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const bool down = event.type == SDL_FINGERDOWN;
                // Only a press may claim a new id; motion or release of a finger that isn't
                // registered yields -1 and is skipped.
                const int id = SmallFingerId(event.tfinger.fingerId, down);
                if (id < 0) break;
                // Finger positions are fractions of the whole window.
                const Vector2 position{event.tfinger.x * windowWidth - left,
                                       height - (event.tfinger.y * windowHeight - top)};
                const PointerAction action = down                         ? PointerAction::Down
                                             : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                          : PointerAction::Move;
                ApplyPointer({action, id, position});
                // The id is freed once the release has been applied, so another finger pressed
                // later in the same poll can take it.
                if (action == PointerAction::Up) ReleaseFingerId(event.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

void Input::BeginFrame() {
    events_.clear();
    keysDown_.clear();
    keysUp_.clear();
    primaryWentDown_ = false;
    primaryWentUp_ = false;
    // Touches are rebuilt from the fingers still known, which drops those that ended last frame.
    // This must precede polling, because a move updates an existing touch and doesn't add one.
    touches_.clear();
    for (const PointerState& pointer : pointers_)
        if (pointer.pointerId != PointerEventData::kMouseId)
            touches_.push_back({pointer.pointerId, pointer.position, {0.0f, 0.0f}, TouchPhase::Stationary});

    PollSdl();

    // Swapped with reused queues, so that neither loses its capacity: injecting every frame
    // (scripts, benchmarks) allocates nothing.
    static std::vector<PointerEvent> pointerQueue;
    pointerQueue.clear();
    // After the swap, injected_ is an empty queue, so anything injected later waits for the next
    // frame.
    pointerQueue.swap(injected_);
    for (const PointerEvent& event : pointerQueue) ApplyPointer(event);
    static std::vector<KeyEvent> keyQueue;
    keyQueue.clear();
    keyQueue.swap(injectedKeys_);
    for (const KeyEvent& key : keyQueue) {
        ApplyKey(key.key, key.down);
        // The release goes into injectedKeys_, not into the queue being walked, so the loop stays
        // valid and the release waits a frame. If a key was injected twice, ApplyKey ignores the
        // second press and, next frame, the second release.
        if (key.down) injectedKeys_.push_back({key.key, false});
    }
}

// Held keys and pointers vanish without release events, and queued injections are discarded.
// Multi-touch is switched back on; windowScale_ is left as it is.
void Input::Reset() {
    events_.clear();
    pointers_.clear();
    touches_.clear();
    injected_.clear();
    injectedKeys_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    FingerIds().clear();
    primaryId_ = 0;
    primaryHeld_ = primaryWentDown_ = primaryWentUp_ = false;
    primaryPosition_ = {0.0f, 0.0f};
    soleFinger_ = -1;
    multiTouch_ = true;
}

}  // namespace engine
