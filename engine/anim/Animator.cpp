/*
 * Plays the states of an animator controller on an object and its children. A frame hook calls
 * StepAll, which steps the live animators; Step takes a layer through a transition check, a time
 * advance, Apply for the pose and FireEvents for the clip's events. layers_ and parameters_ run
 * parallel to the lists of playing_, so Restart rebuilds them when controller no longer matches
 * it. Event methods can call back into this class, so stateChanges_ counts restarts and state
 * changes, and a step ends early when an event has moved it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

TB_REGISTER(Animator, Component) {
    r.Field("controller", &Animator::controller);
    r.Field("speed", &Animator::speed);
}

namespace {

// Built on first use, so it does not depend on the order in which static objects of different
// files are set up. An entry is null from its animator's disabling until StepAll closes the gap.
std::vector<Animator*>& LiveAnimators() {
    static std::vector<Animator*> live;
    return live;
}

// Animation poses objects after the frame's tweens, so a clip wins over a tween on the same
// property, and before LateUpdate, which sees the posed objects.
[[maybe_unused]] const int kAnimationHook = FrameLoop::AddHook(
    FramePhase::AfterRoutines, [] { Animator::StepAll(Time::DeltaTime()); }, 10);

// More loops of a clip in one frame than this are skipped rather than replayed event by event.
constexpr int kMaxLoopsPerStep = 64;

Color ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

void Animator::StepAll(float deltaTime) {
    auto& live = LiveAnimators();
    // Index loop: an animation event may enable or disable animators.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Animator* animator = live[i]) animator->Step(deltaTime);
    // Gaps are closed only after the stepping, when no index into the list is in use. OnDisable
    // needs the new places: [A, null, C] becomes [A, C], and C's liveIndex_ goes from 2 to 1.
    std::size_t write = 0;
    for (std::size_t read = 0; read < live.size(); ++read) {
        if (!live[read]) continue;
        live[read]->liveIndex_ = static_cast<int>(write);
        live[write++] = live[read];
    }
    live.resize(write);
}

int Animator::LiveCount() {
    const auto& live = LiveAnimators();
    return static_cast<int>(
        std::count_if(live.begin(), live.end(), [](Animator* a) { return a != nullptr; }));
}

// The animator goes to the end of the list, so one enabled by an event during StepAll is still
// stepped in that pass. Its layers begin anew from their default states.
void Animator::OnEnable() {
    auto& live = LiveAnimators();
    liveIndex_ = static_cast<int>(live.size());
    live.push_back(this);
    Restart();
}

void Animator::OnDisable() {
    // The slot is set to null rather than erased, since erasing would shift later entries under a
    // running StepAll and make their liveIndex_ wrong.
    if (liveIndex_ >= 0) LiveAnimators()[static_cast<std::size_t>(liveIndex_)] = nullptr;
    liveIndex_ = -1;
}

// Takes controller over as playing_ and rebuilds layers and parameters from its defaults, so
// values given with SetBool are lost. Without a controller both lists stay empty.
void Animator::Restart() {
    playing_ = controller;
    layers_.clear();
    parameters_.clear();
    // Children may have changed while disabled: targets are found again.
    rebind_ = true;
    // Tells a FireEvent further up the call stack that the layers it was called for have been
    // replaced.
    ++stateChanges_;
    if (!controller) return;
    for (const AnimatorLayer& layer : controller->Layers())
        layers_.push_back({layer.defaultState, 0.0f, true});
    for (const AnimatorParameter& parameter : controller->Parameters())
        parameters_.push_back(parameter.defaultValue);
}

// Starts a state in the given layer or, with a negative layer, in the first one that has it. The
// layer is marked fresh, so the next Step shows the start time without advancing it or checking
// transitions.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (controller != playing_) Restart();
    if (!controller) {
        Log::Warning("Animator on " + Name() + ": no controller to play \"" + std::string(state) + "\" on");
        return;
    }
    const auto& layers = controller->Layers();
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        const int index = layers[static_cast<std::size_t>(i)].FindState(state);
        if (index < 0) continue;
        const AnimationClip* clip =
            layers[static_cast<std::size_t>(i)].states[static_cast<std::size_t>(index)].clip;
        const float length = clip ? clip->Length() : 0.0f;
        // normalizedTime is a share of the clip's length: 0.5 on a 2 s clip starts at 1 s.
        // Negative values count as 0.
        layers_[static_cast<std::size_t>(i)] = {index, std::max(0.0f, normalizedTime) * length, true};
        ++stateChanges_;
        return;
    }
    Log::Warning("Animator on " + Name() + ": no state \"" + std::string(state) + "\" in " +
                 controller->Path());
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // A swapped controller is taken over first; otherwise the index might not fit parameters_, and
    // the Restart in the next Step would wipe the value.
    if (controller != playing_) Restart();
    const int index = controller ? controller->FindParameter(parameter) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + Name() + ": no parameter \"" + std::string(parameter) + "\"");
        return;
    }
    parameters_[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    // Being const, this cannot restart for a swapped controller, so until that has been taken over
    // the answer is false, as for an unknown parameter.
    const int index = controller && controller == playing_ ? controller->FindParameter(parameter) : -1;
    return index >= 0 && parameters_[static_cast<std::size_t>(index)];
}

const std::string& Animator::CurrentState(int layer) const {
    static const std::string kNone;
    if (!playing_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return kNone;
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    return playing_->Layers()[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(playback.state)]
        .name;
}

float Animator::NormalizedTime(int layer) const {
    if (!playing_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = playing_->Layers()[static_cast<std::size_t>(layer)]
                                    .states[static_cast<std::size_t>(playback.state)]
                                    .clip;
    // The result is neither wrapped nor capped: 5 s into a 2 s clip is 2.5, so for a looping clip
    // the whole part counts finished passes. A state without a clip or length counts as finished.
    return clip && clip->Length() > 0.0f ? playback.time / clip->Length() : 1.0f;
}

// Gives the target state of the first transition in list order that may be taken, or -1. One
// without conditions depends on its exit time alone, as all_of over an empty list is true.
int Animator::FindTransition(int layer) const {
    const AnimatorLayer& states = playing_->Layers()[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].state;
    for (const AnimatorTransition& transition : states.transitions) {
        // A negative from stands for any state. Such a transition is skipped while its target is
        // already playing, or it would restart that state on each step its conditions hold.
        if (transition.from >= 0 ? transition.from != current : transition.to == current) continue;
        // A negative exitTime means no waiting. With 0.75 on a 2 s clip the transition opens at
        // 1.5 s.
        if (transition.exitTime >= 0.0f && NormalizedTime(layer) < transition.exitTime) continue;
        const bool met = std::all_of(
            transition.conditions.begin(), transition.conditions.end(), [this](const AnimatorCondition& c) {
                return (parameters_[static_cast<std::size_t>(c.parameter)] != 0) == c.value;
            });
        if (met) return transition.to;
    }
    return -1;
}

void Animator::Step(float deltaTime) {
    if (controller != playing_) Restart();
    if (!playing_) return;
    const Ref<Animator> self(this);
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        LayerPlayback& playback = layers_[static_cast<std::size_t>(i)];
        if (!playback.fresh) {
            if (const int next = FindTransition(i); next >= 0) {
                playback = {next, 0.0f, true};
                ++stateChanges_;
            }
        }
        const AnimatorState& state =
            playing_->Layers()[static_cast<std::size_t>(i)].states[static_cast<std::size_t>(playback.state)];
        const float from = playback.time;
        const bool atStart = playback.fresh;
        playback.fresh = false;
        // The stored time is not wrapped, so FireEvents can tell the passes of a loop apart. A
        // negative speed runs it back no further than 0.
        if (!atStart) playback.time = std::max(0.0f, playback.time + deltaTime * speed * state.speed);
        if (!state.clip) continue;
        const AnimationClip& clip = *state.clip;
        const float length = clip.Length();
        const bool loops = clip.Loop() && length > 0.0f;
        // A looping clip is posed at the time within its current pass, so 5 s of a 2 s clip is
        // posed at 1 s; other clips hold their last pose.
        Apply(clip, loops ? std::fmod(playback.time, length) : std::min(playback.time, length));
        // An event may stop this animator, destroy its object or replay the layer.
        if (!FireEvents(clip, from, playback.time, atStart) || !self || !IsActiveAndEnabled()) return;
    }
}

// Fires the events in (from, to]; from is left out because the step before has covered it. False
// means an event has changed or ended playback, and the caller must then stop using its layer
// data.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool atStart) {
    const auto& events = clip.Events();
    if (events.empty()) return true;
    const float length = clip.Length();
    const bool loops = clip.Loop() && length > 0.0f;
    // The first step of a state has no earlier one to cover its start time, so events exactly at
    // that time fire here; those before it are passed over.
    if (atStart) {
        const float at = loops ? std::fmod(from, length) : std::min(from, length);
        for (std::size_t e = 0; e < events.size(); ++e)
            if (events[e].time == at && !FireEvent(clip, e)) return false;
        return true;
    }
    if (!loops) {
        for (std::size_t e = 0; e < events.size(); ++e)
            if (events[e].time > from && events[e].time <= std::min(to, length) && !FireEvent(clip, e))
                return false;
        return true;
    }
    // Each pass through the clip that (from, to] touches, event times taken in that pass.
    const float firstLoop = std::floor(from / length);
    const float lastLoop = std::min(std::floor(to / length), firstLoop + kMaxLoopsPerStep);
    // With length 2 and a step from 3.5 to 4.5 the passes are 1 and 2: an event at 1.75 fires for
    // time 3.75, then one at 0.25 for time 4.25.
    for (float loop = firstLoop; loop <= lastLoop; loop += 1.0f) {
        const float offset = loop * length;
        for (std::size_t e = 0; e < events.size(); ++e) {
            const float at = offset + events[e].time;
            if (at > from && at <= to && !FireEvent(clip, e)) return false;
        }
    }
    return true;
}

bool Animator::FireEvent(const AnimationClip& clip, std::size_t index) {
    const AnimationEvent& event = clip.Events()[index];
    const Ref<Animator> self(this);
    const unsigned changes = stateChanges_;
    Arg argument = event.argument;
    if (event.objectArgument) {
        Transform* found = event.objectPath.empty() ? GetTransform() : GetTransform()->Find(event.objectPath);
        // A path that leads nowhere sends a null object; the event is still delivered.
        argument = Ref<GameObject>(found ? found->GetGameObject() : nullptr);
    }
    if (SendMessage(GetGameObject(), event.method, argument) == 0)
        Log::Warning(clip.Path() + ": the event at " + std::to_string(event.time) + " s calls " +
                     event.method + ", which nothing on " + Name() + " has");
    // self is tested first, as the members after it may be read only while this animator still
    // exists.
    return self && IsActiveAndEnabled() && stateChanges_ == changes;
}

// Finds the objects and components for a clip's curves once and keeps them until the next rebind.
// targets gets one entry per curve, even where nothing was found, because Apply uses the same
// index for both.
const Animator::Binding& Animator::BindingFor(const AnimationClip& clip) {
    for (const Binding& binding : bindings_)
        if (binding.clip == &clip) return binding;
    Binding& binding = bindings_.emplace_back();
    binding.clip = &clip;
    for (const AnimationCurve& curve : clip.Curves()) {
        Target& target = binding.targets.emplace_back();
        Transform* transform = curve.path.empty() ? GetTransform() : GetTransform()->Find(curve.path);
        if (!transform) {
            Log::Warning(clip.Path() + ": no object \"" + curve.path + "\" below " + Name());
            continue;
        }
        GameObject* object = transform->GetGameObject();
        switch (curve.property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::Scale:
            case AnimatedProperty::Rotation:
                target = {TargetKind::Transform, transform, nullptr};
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha:
                if (auto* sprite = object->GetComponent<SpriteRenderer>())
                    target = {TargetKind::SpriteRenderer, sprite, nullptr};
                else if (auto* graphic = object->GetComponent<Graphic>())
                    target = {TargetKind::Graphic, graphic, nullptr};
                break;
            case AnimatedProperty::Sprite:
                if (auto* sprite = object->GetComponent<SpriteRenderer>())
                    target = {TargetKind::SpriteRenderer, sprite, nullptr};
                else if (auto* image = object->GetComponent<Image>())
                    target = {TargetKind::Image, image, nullptr};
                break;
            case AnimatedProperty::GroupAlpha:
                if (auto* group = object->GetComponent<CanvasGroup>())
                    target = {TargetKind::CanvasGroup, group, nullptr};
                break;
            case AnimatedProperty::Active:
                target = {TargetKind::Object, nullptr, object};
                break;
        }
        if (target.kind == TargetKind::None)
            Log::Warning(clip.Path() + ": \"" + (curve.path.empty() ? Name() : curve.path) +
                         "\" has nothing to take its animated property");
    }
    return binding;
}

void Animator::Apply(const AnimationClip& clip, float time) {
    // Cleared here, not in Restart: activating a child below may re-enter this animator.
    if (rebind_) {
        bindings_.clear();
        rebind_ = false;
    }
    const Binding& binding = BindingFor(clip);
    const auto& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const AnimationCurve& curve = curves[i];
        const Target& target = binding.targets[i];
        if (target.kind == TargetKind::Object) {
            if (GameObject* object = target.object.Get()) object->SetActive(curve.Sample(time).x > 0.5f);
            continue;
        }
        Component* component = target.component.Get();
        // A curve whose target is gone or was not found is skipped in silence; BindingFor has
        // already warned about the ones it could not bind.
        if (!component) continue;
        if (curve.property == AnimatedProperty::Sprite) {
            const Sprite* frame = curve.SampleSprite(time);
            // The kind recorded by BindingFor is what makes the casts here and below valid, so the
            // two methods have to change together.
            if (target.kind == TargetKind::SpriteRenderer)
                static_cast<SpriteRenderer*>(component)->sprite = frame;
            else
                static_cast<Image*>(component)->sprite = frame;
            continue;
        }
        const Vector4 value = curve.Sample(time);
        switch (curve.property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::Scale: {
                auto* transform = static_cast<Transform*>(component);
                const bool position = curve.property == AnimatedProperty::Position;
                // Starting from the current vector keeps z when the curve has only two numbers.
                Vector3 v = position ? transform->LocalPosition() : transform->LocalScale();
                v.x = value.x;
                v.y = value.y;
                if (curve.components == 3) v.z = value.z;
                if (position)
                    transform->SetLocalPosition(v);
                else
                    transform->SetLocalScale(v);
                break;
            }
            case AnimatedProperty::Rotation: {
                auto* transform = static_cast<Transform*>(component);
                Vector3 euler = transform->LocalEulerAngles();
                euler.z = value.x;
                transform->SetLocalEulerAngles(euler);
                break;
            }
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                Color& color = target.kind == TargetKind::SpriteRenderer
                                   ? static_cast<SpriteRenderer*>(component)->color
                                   : static_cast<Graphic*>(component)->color;
                // An alpha curve leaves red, green and blue as other code or an earlier curve set
                // them.
                if (curve.property == AnimatedProperty::Alpha)
                    color.a = value.x;
                else
                    color = ToColor(value);
                break;
            }
            case AnimatedProperty::GroupAlpha:
                static_cast<CanvasGroup*>(component)->alpha = value.x;
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
