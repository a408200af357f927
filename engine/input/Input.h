// Pointer and key input, gathered once per frame in the input phase. Mouse and touch become
// pointers (the mouse is PointerEventData::kMouseId, fingers count from 0) with positions in
// screen pixels, origin at the bottom left. The primary pointer (the mouse, or the first
// finger down) answers the mouse-button questions, as on a phone.
//
// Tests and scripted play inject the same events through Inject*: they apply, in order, at
// the next frame's input step.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    int pointerId = 0;
    Vector2 position{0.0f};
};

struct PointerState {
    int pointerId = 0;
    Vector2 position{0.0f};
    bool down = false;
};

class Input {
  public:
    // ---- The primary pointer; button 0 is the left button or a finger.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();

    // ---- Fingers down this frame, including those lifted in it.
    static int TouchCount();
    static Touch GetTouch(int index);
    // With multi-touch off only the first finger down counts until it is lifted.
    static bool MultiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // ---- Keys: went down this frame, is held, went up this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // ---- Injection.
    static void InjectPointerDown(Vector2 screen, int pointerId = 0);
    static void InjectPointerMove(Vector2 screen, int pointerId = 0);
    static void InjectPointerUp(Vector2 screen, int pointerId = 0);
    // The same at the centre of a named object on screen ("Name" or "Parent/Child"); false and
    // logged when no active object has that name or the object cannot be placed on screen.
    static bool InjectPointerDownOn(std::string_view objectPath, int pointerId = 0);
    static bool InjectPointerMoveOn(std::string_view objectPath, int pointerId = 0);
    static bool InjectPointerUpOn(std::string_view objectPath, int pointerId = 0);
    // Down at the next frame, up at the one after.
    static void InjectKeyPress(KeyCode key);

    // The screen point at the centre of an object: its rectangle for UI, else its collider's
    // or renderer's bounds, else its position; false without a camera for a world object.
    static bool ScreenPointOf(const GameObject& object, Vector2& out);
    // An active object by name, or by a path of names below it ("Panel/Start_Bt").
    static GameObject* FindByPath(std::string_view objectPath);

    // ---- The frame (the input hook and the event system).
    static void BeginFrame();
    // Pointer events of this frame, in order.
    static const std::vector<PointerEvent>& FrameEvents() { return events_; }
    // Pointers present now: fingers down, the mouse while it is over the window.
    static const std::vector<PointerState>& Pointers() { return pointers_; }
    static const PointerState* FindPointer(int pointerId);
    // Window pixels per screen pixel, when the window shows the screen scaled.
    static void SetWindowScale(float scale) { windowScale_ = scale > 0.0f ? scale : 1.0f; }
    // Forgets every pointer, key and queued injection (tests).
    static void Reset();

  private:
    struct KeyEvent {
        KeyCode key = KeyCode::None;
        bool down = false;
    };

    static void PollSdl();
    static void ApplyPointer(const PointerEvent& event);
    static void ApplyKey(KeyCode key, bool down);
    static PointerState* MutablePointer(int pointerId);

    static inline bool multiTouch_ = true;
    static inline float windowScale_ = 1.0f;
    static inline std::vector<PointerEvent> events_;
    static inline std::vector<PointerState> pointers_;
    static inline std::vector<Touch> touches_;
    static inline std::vector<PointerEvent> injected_;
    static inline std::vector<KeyEvent> injectedKeys_;
    static inline std::vector<KeyCode> keysHeld_;
    static inline std::vector<KeyCode> keysDown_;
    static inline std::vector<KeyCode> keysUp_;
    static inline int primaryId_ = 0;
    static inline bool primaryHeld_ = false;
    static inline bool primaryWentDown_ = false;
    static inline bool primaryWentUp_ = false;
    static inline Vector2 primaryPosition_{0.0f};
    // The finger that counts while multi-touch is off, or -1.
    static inline int soleFinger_ = -1;
};

}  // namespace engine
