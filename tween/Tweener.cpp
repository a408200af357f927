/*
 * Runs the tweens: slots_ holds them, running_ lists the slots in play and free_ those ready for
 * reuse. Step, hooked into the frame loop, visits running_ and passes each live tween to Advance,
 * which counts down the delay, starts it through EnsureStarted and Begin, and then calls Apply or,
 * at the end, Arrive. Callbacks may start, stop or finish tweens in the middle of this, so Release
 * merely marks a slot and FlushFrees tidies the lists once busy_ is back to 0. References to slots
 * are held across callbacks, so slots_ must not move its elements when it grows.
 */
#include "tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tween/TweenPath.h"

namespace tween {
namespace {

// Float sums of frame times fall a hair short of exact durations (30 × 1/60 s < 0.5 s).
constexpr double kTimeEpsilon = 1e-5;

// Exact at both ends: from + (to - from) * 1 can be a rounding step off `to`.
template <class T>
T Lerp(const T& from, const T& to, float f) {
    return from * (1.0f - f) + to * f;
}

// Brings an angle into [-180, 180): 190 becomes fmod(370, 360) - 180 = -170. fmod keeps the sign
// of its input, hence the added 360 for angles below -180.
float Wrap180(float degrees) {
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped - 180.0f;
}

float AxisValue(const engine::Vector3& v, Axis axis) {
    return v[static_cast<int>(axis)];
}

engine::Vector3 CurrentPosition(const engine::Transform& transform, bool isLocal) {
    return isLocal ? transform.LocalPosition() : transform.Position();
}

void SetPosition(engine::Transform& transform, bool isLocal, const engine::Vector3& position) {
    if (isLocal)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

// Alpha counts like the other channels, so a fade from 1 to 0 at speed 2 takes 0.5 s.
float ColorDistance(const engine::Color& a, const engine::Color& b) {
    return glm::length(engine::Vector4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a));
}

}  // namespace

Tweener& Tweener::Instance() {
    static Tweener tweener;
    return tweener;
}

Tweener::Tweener() {
    running_.reserve(256);
    free_.reserve(256);
    released_.reserve(256);
    engine::FrameLoop::AddHook(engine::FramePhase::AfterRoutines,
                               [] { Instance().Step(engine::Time::DeltaTime()); });
}

std::uint32_t Tweener::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void Tweener::Release(std::uint32_t index) {
    Tween& t = slots_[index];
    if (!t.active) return;
    t.active = false;
    // Makes ids handed out for this tween stale at once, even though the slot stays in running_
    // until the next flush.
    ++t.generation;
    released_.push_back(index);
}

void Tweener::FlushFrees() {
    // While Step or Finish is looping, removing entries from running_ would shift the ones still
    // to come, and clearing onComplete could destroy a callback that is being called.
    if (busy_ > 0 || released_.empty()) return;
    std::erase_if(running_, [this](std::uint32_t index) { return !slots_[index].active; });
    for (std::uint32_t index : released_) {
        Tween& t = slots_[index];
        t.target = nullptr;
        t.onStart = {};
        t.onComplete = {};
        free_.push_back(index);
    }
    released_.clear();
}

bool Tweener::Matches(const Tween& tween, const engine::GameObject* target, bool includeChildren) const {
    if (!tween.active || !target) return false;
    const engine::GameObject* object = tween.target.Get();
    if (!object) return false;
    if (object == target) return true;
    return includeChildren && object->GetTransform()->IsChildOf(target->GetTransform());
}

void Tweener::Stop(engine::GameObject* target, bool includeChildren) {
    for (std::uint32_t index : running_)
        if (Matches(slots_[index], target, includeChildren)) Release(index);
    FlushFrees();
}

void Tweener::Stop(TweenId id) {
    if (IsRunning(id)) Release(id.index);
    FlushFrees();
}

void Tweener::StopByName(std::string_view name) {
    for (std::uint32_t index : running_)
        if (slots_[index].active && slots_[index].name == name) Release(index);
    FlushFrees();
}

void Tweener::SetPaused(engine::GameObject* target, bool includeChildren, bool paused) {
    for (std::uint32_t index : running_)
        if (Matches(slots_[index], target, includeChildren)) slots_[index].paused = paused;
}

bool Tweener::IsRunning(TweenId id) const {
    return id.index < slots_.size() && slots_[id.index].active &&
           slots_[id.index].generation == id.generation && slots_[id.index].target;
}

int Tweener::Count(const engine::GameObject* target, bool includeChildren) const {
    int count = 0;
    for (std::uint32_t index : running_)
        if (Matches(slots_[index], target, includeChildren)) ++count;
    return count;
}

// Fixes the start and end values and, from them, the duration. The target must be alive, as it is
// used unchecked; Step and Finish test it before they get here.
void Tweener::Begin(Tween& t) {
    t.started = true;
    engine::GameObject* object = t.target.Get();
    engine::Transform& transform = *object->GetTransform();
    const TweenRequest& r = t.request;
    float distance = 0.0f;
    switch (t.kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveBy:
            t.from = CurrentPosition(transform, r.isLocal);
            t.to = t.kind == TweenKind::MoveTo ? r.vector : t.from + r.vector;
            distance = glm::length(t.to - t.from);
            break;
        case TweenKind::MoveAxis:
            t.from.x = AxisValue(CurrentPosition(transform, r.isLocal), r.axis);
            t.to.x = r.value;
            distance = std::fabs(t.to.x - t.from.x);
            break;
        case TweenKind::MovePath: {
            static const std::vector<engine::Vector3> kNoPoints;
            const TweenPath* path = TweenPath::Find(t.pathName);
            if (!path)
                engine::Log::Warning("tween path \"" + t.pathName + "\" not found for \"" + object->Name() +
                                     "\"");
            t.spline.Build(CurrentPosition(transform, r.isLocal), path ? path->nodes : kNoPoints,
                           r.pathReversed);
            distance = t.spline.Length();
            break;
        }
        case TweenKind::RotateTo: {
            t.from = r.isLocal ? transform.LocalEulerAngles() : transform.EulerAngles();
            // Each axis goes the short way round: from 350 to 10 gives Wrap180(-340) = 20 and an
            // end of 370, which is not wrapped so that the values in between rise steadily.
            for (int i = 0; i < 3; ++i) t.to[i] = t.from[i] + Wrap180(r.vector[i] - t.from[i]);
            distance = glm::length(t.to - t.from);
            break;
        }
        case TweenKind::RotateBy:
            t.startRotation =
                r.space == engine::Space::Self ? transform.LocalRotation() : transform.Rotation();
            t.from = engine::Vector3(0.0f);
            t.to = r.vector * 360.0f;
            distance = glm::length(t.to);
            break;
        case TweenKind::ScaleTo:
            t.from = transform.LocalScale();
            t.to = r.vector;
            distance = glm::length(t.to - t.from);
            break;
        case TweenKind::ColorTo:
        case TweenKind::FadeTo:
            if (!t.color.Bind(*object, r.colorTarget)) {
                engine::Log::Warning("\"" + object->Name() + "\" has no colour to tween");
                // With no duration the tween arrives on its first Advance; the return keeps the
                // speed rule below from setting another one.
                t.duration = 0.0f;
                return;
            }
            t.color.Get(t.colorFrom);
            t.colorTo = r.color;
            if (t.kind == TweenKind::FadeTo) {
                t.colorTo = t.colorFrom;
                t.colorTo.a = r.value;
            }
            distance = ColorDistance(t.colorFrom, t.colorTo);
            break;
    }
    // A speed takes precedence over a time: 10 units at speed 4 last 2.5 s. For rotations the
    // distance is in degrees.
    if (t.speed > 0.0f)
        t.duration = distance / t.speed;
    else
        t.duration = std::max(t.time, 0.0f);
}

void Tweener::Apply(Tween& t, float progress) {
    engine::GameObject* object = t.target.Get();
    if (!object) return;
    engine::Transform& transform = *object->GetTransform();
    const TweenRequest& r = t.request;
    const float f = Evaluate(t.ease, progress);
    switch (t.kind) {
        case TweenKind::MoveTo:
        case TweenKind::MoveBy:
            SetPosition(transform, r.isLocal, Lerp(t.from, t.to, f));
            break;
        case TweenKind::MoveAxis: {
            // Read afresh each time, so the other two axes stay free for other tweens or code to
            // move.
            engine::Vector3 position = CurrentPosition(transform, r.isLocal);
            position[static_cast<int>(r.axis)] = Lerp(t.from.x, t.to.x, f);
            SetPosition(transform, r.isLocal, position);
            break;
        }
        case TweenKind::MovePath:
            SetPosition(transform, r.isLocal, t.spline.At(f));
            break;
        case TweenKind::RotateTo: {
            const engine::Vector3 euler = Lerp(t.from, t.to, f);
            if (r.isLocal)
                transform.SetLocalEulerAngles(euler);
            else
                transform.SetEulerAngles(euler);
            break;
        }
        case TweenKind::RotateBy: {
            // Built from the start rotation each time instead of adding to the current one, so
            // rounding does not pile up and f = 0 leads back to the start. Start * turn rotates
            // about the object's own axes, turn * start about the fixed ones.
            const engine::Quaternion turn = engine::EulerDegrees(t.to * f);
            if (r.space == engine::Space::Self)
                transform.SetLocalRotation(t.startRotation * turn);
            else
                transform.SetRotation(turn * t.startRotation);
            break;
        }
        case TweenKind::ScaleTo:
            transform.SetLocalScale(Lerp(t.from, t.to, f));
            break;
        case TweenKind::ColorTo:
            t.color.Set(engine::Color::Lerp(t.colorFrom, t.colorTo, f));
            break;
        case TweenKind::FadeTo: {
            engine::Color current;
            // Alpha alone is replaced in the colour as it is now, so a change of red, green or
            // blue made meanwhile survives.
            if (!t.color.Get(current)) break;
            current.a = Lerp(t.colorFrom.a, t.colorTo.a, f);
            t.color.Set(current);
            break;
        }
    }
}

bool Tweener::EnsureStarted(std::uint32_t index) {
    Tween& t = slots_[index];
    if (t.started) return true;
    // Begin sets started before onStart runs, so a Finish called from onStart does not start the
    // tween a second time.
    Begin(t);
    const std::uint32_t generation = t.generation;
    if (!t.onStart.Empty()) t.onStart.Invoke();
    // onStart may have stopped or finished this tween; the caller must then leave it alone.
    return slots_[index].active && slots_[index].generation == generation;
}

void Tweener::Advance(std::uint32_t index, double deltaTime) {
    Tween& t = slots_[index];
    if (!t.started) {
        // A delay that exceeds the frame by no more than kTimeEpsilon counts as over; the clamp
        // below keeps the remainder from going negative.
        if (t.delayLeft > deltaTime + kTimeEpsilon) {
            t.delayLeft -= deltaTime;
            return;
        }
        // What is left of the frame after the delay already counts for the tween.
        deltaTime = std::max(deltaTime - t.delayLeft, 0.0);
        t.delayLeft = 0.0;
        if (!EnsureStarted(index)) return;
    }
    t.elapsed += deltaTime;
    // Tested before the division, so a duration of 0 arrives here and is never divided by.
    if (t.elapsed + kTimeEpsilon >= t.duration) {
        Arrive(index);
        return;
    }
    const float progress = static_cast<float>(t.elapsed / t.duration);
    Apply(t, t.reversed ? 1.0f - progress : progress);
}

void Tweener::Arrive(std::uint32_t index) {
    Tween& t = slots_[index];
    Apply(t, t.reversed ? 0.0f : 1.0f);
    if (t.loop == Loop::None) {
        // Ended before its callback runs, so the callback sees it gone and may start another.
        const Callback& onComplete = t.onComplete;
        // The slot reaches free_ only in FlushFrees, which waits for busy_, so a tween started by
        // the callback cannot take this slot and onComplete stays intact.
        Release(index);
        onComplete.Invoke();
        return;
    }
    // The next leg starts from the end just applied: with a duration of 0.5 s and 0.52 s elapsed,
    // it begins 0.02 s in.
    if (t.loop == Loop::PingPong) t.reversed = !t.reversed;
    // The time past the end carries into the next run, so loops keep their period.
    t.elapsed = t.duration > 0.0f ? std::fmod(std::max(t.elapsed - t.duration, 0.0), t.duration) : 0.0;
    // Called last, when the next run is already set up, so the callback may stop this tween and
    // nothing is written to it afterwards.
    t.onComplete.Invoke();
}

void Tweener::Finish(engine::GameObject* target) {
    if (!target) return;
    // A counter and not a flag, because a callback inside Step can call Finish; the inner call
    // must not flush the list the outer loop is walking.
    ++busy_;
    const std::uint64_t last = serial_;
    // Index loop: callbacks may start tweens, which are left alone.
    for (std::size_t n = 0; n < running_.size(); ++n) {
        const std::uint32_t i = running_[n];
        if (!Matches(slots_[i], target, false) || slots_[i].serial > last) continue;
        if (!EnsureStarted(i)) continue;
        Tween& t = slots_[i];
        // Makes Arrive release a looping tween too. One on its backward leg ends at its start
        // values.
        t.loop = Loop::None;
        Arrive(i);
    }
    --busy_;
    FlushFrees();
}

void Tweener::Step(float deltaTime) {
    ++busy_;
    const std::uint64_t last = serial_;
    // Index loop: callbacks may start tweens (added at the end, first stepped next frame).
    for (std::size_t n = 0; n < running_.size(); ++n) {
        const std::uint32_t i = running_[n];
        Tween& t = slots_[i];
        if (!t.active || t.serial > last) continue;
        const engine::GameObject* object = t.target.Get();
        if (!object) {
            Release(i);
            continue;
        }
        // Skipped before Advance, so neither the delay nor the elapsed time runs on.
        if (t.paused || !object->ActiveInHierarchy()) continue;
        Advance(i, deltaTime);
    }
    --busy_;
    FlushFrees();
}

}  // namespace tween
