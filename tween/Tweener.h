// The running tweens and their per-frame step, behind the functions of Tween.h.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tween/Args.h"
#include "tween/SplinePath.h"
#include "tween/Tween.h"

namespace tween {

enum class TweenKind : std::uint8_t {
    MoveTo,
    MoveBy,
    MoveAxis,
    MovePath,
    RotateTo,
    RotateBy,
    ScaleTo,
    ColorTo,
    FadeTo
};

// What a tween call asks for, before it starts.
struct TweenRequest {
    TweenKind kind = TweenKind::MoveTo;
    engine::Vector3 vector{0.0f};  // position, offset, Euler angles, turns or scale
    float value = 0.0f;            // axis value or alpha
    engine::Color color{};
    Axis axis = Axis::X;
    ColorTarget colorTarget = ColorTarget::Auto;
    const std::string* pathName = nullptr;
    bool pathReversed = false;
    bool isLocal = false;
    engine::Space space = engine::Space::Self;
};

class Tweener {
  public:
    static Tweener& Instance();

    template <class A>
    TweenId Add(engine::GameObject* target, const TweenRequest& request, const A& args);

    void Stop(engine::GameObject* target, bool includeChildren);
    void Stop(TweenId id);
    void StopByName(std::string_view name);
    void SetPaused(engine::GameObject* target, bool includeChildren, bool paused);
    void Finish(engine::GameObject* target);
    bool IsRunning(TweenId id) const;
    int Count(const engine::GameObject* target, bool includeChildren) const;

    // One frame's advance of every tween.
    void Step(float deltaTime);

  private:
    struct Tween {
        std::uint32_t generation = 1;
        bool active = false;
        TweenKind kind = TweenKind::MoveTo;
        engine::Ref<engine::GameObject> target;
        std::string name;
        TweenRequest request;
        std::string pathName;
        float time = 0.0f;
        float speed = 0.0f;
        Ease ease = Ease::Linear;
        Loop loop = Loop::None;
        Callback onStart;
        Callback onComplete;

        std::uint64_t serial = 0;
        bool started = false;
        bool paused = false;
        bool reversed = false;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        float duration = 0.0f;
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Color colorFrom;
        engine::Color colorTo;
        ColorBinding color;
        SplinePath spline;
    };

    Tweener();
    std::uint32_t Acquire();
    void Release(std::uint32_t index);
    void FlushFrees();
    bool Matches(const Tween& tween, const engine::GameObject* target, bool includeChildren) const;

    // Takes the start values and the duration.
    void Begin(Tween& tween);
    // Sets the object's value at progress p (0..1, before easing).
    void Apply(Tween& tween, float progress);
    void Advance(std::uint32_t index, double deltaTime);
    // The tween reached the end of a run: loop it or end it.
    void Arrive(std::uint32_t index);
    // Starts it if needed, runs its onStart; false when that callback ended it.
    bool EnsureStarted(std::uint32_t index);

    // Slots never move (a deque), so a callback may start tweens while another one's callback runs.
    std::deque<Tween> slots_;
    // Slots of live tweens in the order they were started: they step and call back in that order.
    std::vector<std::uint32_t> running_;
    std::vector<std::uint32_t> free_;
    // Released slots, reused once no step or callback runs.
    std::vector<std::uint32_t> released_;
    int busy_ = 0;
    std::uint64_t serial_ = 0;
};

template <class A>
TweenId Tweener::Add(engine::GameObject* target, const TweenRequest& request, const A& args) {
    if (!target) return {};
    const std::uint32_t index = Acquire();
    running_.push_back(index);
    Tween& t = slots_[index];
    t.active = true;
    t.kind = request.kind;
    t.target = target;
    t.name = args.name;
    t.request = request;
    if (request.pathName) t.pathName = *request.pathName;
    t.request.pathName = nullptr;
    t.time = args.time;
    t.speed = args.speed;
    t.ease = args.easeType;
    t.loop = args.loopType;
    t.onStart = args.onStart;
    t.onComplete = args.onComplete;
    t.serial = ++serial_;
    t.started = false;
    t.paused = false;
    t.reversed = false;
    t.delayLeft = args.delay > 0.0f ? args.delay : 0.0;
    t.elapsed = 0.0;
    t.duration = 0.0f;
    return {index, t.generation};
}

}  // namespace tween
