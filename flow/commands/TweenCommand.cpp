/*
 * Runs the course that tween commands share. OnEnable moves older data into the slots; OnEnter
 * picks the target, calls the derived DoTween, then waits or goes on; OnTweenComplete ends the
 * wait. These share waiting_, without which a completion does nothing. A derived class builds its
 * arguments with Timed or Carrying, which attach the completion call.
 */
#include "flow/commands/TweenCommand.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "tween/Tween.h"

namespace flow {
namespace {
// In the order of DurationEnum: "TIME" is 0 and "SPEED" is 1.
constexpr std::array<std::string_view, 2> kDurationKinds = {"TIME", "SPEED"};
}

TB_REGISTER(TweenCommand, Command) {
    r.Field("_targetObject", &TweenCommand::_targetObject);
    r.Field("TargetObjectByName", &TweenCommand::TargetObjectByName);
    r.Field("_tweenName", &TweenCommand::_tweenName);
    r.Field("durationEnum", &TweenCommand::durationEnum);
    r.Field("_duration", &TweenCommand::_duration);
    r.Field("easeType", &TweenCommand::easeType);
    r.Field("loopType", &TweenCommand::loopType);
    r.Field("stopPreviousTweens", &TweenCommand::stopPreviousTweens);
    r.Field("waitUntilFinished", &TweenCommand::waitUntilFinished);
    r.Field("targetObjectOLD", &TweenCommand::targetObjectOLD);
    r.Field("tweenNameOLD", &TweenCommand::tweenNameOLD);
    r.Field("durationOLD", &TweenCommand::durationOLD);
    r.Method("OnTweenComplete", &TweenCommand::OnTweenComplete);
}

// Each old value is cleared once moved, or the next enable would write it over whatever the slot
// holds by then.
void TweenCommand::OnEnable() {
    if (targetObjectOLD) {
        _targetObject.Assign(targetObjectOLD);
        targetObjectOLD = nullptr;
    }
    if (!tweenNameOLD.empty()) {
        _tweenName.Assign(tweenNameOLD);
        tweenNameOLD.clear();
    }
    // Zero counts as not set, so _duration then keeps its own value, 1 by default.
    if (durationOLD != 0.0f) {
        _duration.Assign(durationOLD);
        durationOLD = 0.0f;
    }
}

tween::Callback TweenCommand::CompletionCall() const {
    // Straight to this command rather than by name to every component of the flowchart's
    // object: a busy flowchart holds many tween commands, and only the one named would go on.
    return [command = engine::Ref<TweenCommand>(const_cast<TweenCommand*>(this))] {
        if (TweenCommand* self = command.Get()) self->OnTweenComplete(self);
    };
}

// With a parent at (10, 0, 0), unrotated and unscaled, a destination at world (12, 0, 0) gives (2,
// 0, 0) when local. Without a parent, local and world coordinates are the same.
engine::Vector3 TweenCommand::PlaceOf(const engine::Transform& destination, const engine::GameObject& mover,
                                      bool isLocal) {
    const engine::Vector3 world = destination.Position();
    if (!isLocal) return world;
    const engine::Transform* parent = mover.GetTransform()->Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void TweenCommand::OnEnter() {
    // Cleared before the earlier tweens are finished below. If one of them was started by this
    // command, its completion call must not make the block go on before the new tween starts.
    waiting_ = false;
    const std::string byName = TargetObjectByName.Value();
    // The object found replaces the one in the slot. If that leaves no target, no tween starts and
    // the block goes on.
    if (!byName.empty()) _targetObject.Assign(engine::GameObject::Find(byName));
    engine::GameObject* target = _targetObject.Value().Get();
    if (!target) return Continue();
    if (stopPreviousTweens) tween::Finish(target);
    DoTween(*target);
    if (waitUntilFinished)
        waiting_ = true;
    else
        Continue();
}

void TweenCommand::OnTweenComplete(engine::Component* command) {
    if (command != this || !waiting_) return;
    // Cleared before Continue, in case that leads back into this command and begins a new wait.
    waiting_ = false;
    Continue();
}

std::string TweenCommand::GetSummary() const {
    const std::string byName = TargetObjectByName.Value();
    const engine::GameObject* target = _targetObject.Value().Get();
    if (!target && byName.empty()) return "Error: No target object selected";
    // Past the check above, an empty byName means target is set, so it can be dereferenced.
    return (byName.empty() ? target->Name() : byName) + " over " + ToText(_duration.Value()) +
           " seconds IsWait: " + (waitUntilFinished ? "True" : "False");
}

}  // namespace flow

namespace engine {

void FieldCodec<flow::DurationEnum, void>::Read(flow::DurationEnum& out, const nlohmann::json& value,
                                                LoadContext& context) {
    ReadEnumByName(out, value, context, flow::kDurationKinds, "duration kind");
}

}  // namespace engine
