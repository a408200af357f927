// Base of the commands that run one tween on a target object: the target (or the object of a
// given name), a tween name, a duration as a time or a speed, ease and loop, whether earlier
// tweens of the target are finished first, and whether the block waits for the tween.
//
// The tween's completion call is this command's OnTweenComplete with itself as the parameter;
// the command goes on only for its own tween, and only while it waits for it. OnTweenComplete
// can also be called by name on the flowchart's object with a command as the argument.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Command.h"
#include "flow/ValueSlot.h"
#include "tween/Args.h"

namespace flow {

// The menu category of the tween commands, and the help text of moving to a place, which
// other move commands share.
inline constexpr const char* kTweenCategory = "Tween";
inline constexpr const char* kMoveToHelp =
    "Moves a game object to a position, to another object's position, or to a 3-vector variable's value, "
    "over a "
    "time or at a speed.";

enum class DurationEnum { TIME = 0, SPEED = 1 };

class TweenCommand : public Command {
    TB_COMPONENT(TweenCommand)
  public:
    GameObjectSlot _targetObject;
    // When not empty, the scene object of this name is the target instead.
    StringSlot TargetObjectByName;
    StringSlot _tweenName;
    DurationEnum durationEnum = DurationEnum::TIME;
    // Seconds (TIME) or units per second (SPEED).
    FloatSlot _duration{1.0f};
    tween::Ease easeType = tween::Ease::Linear;
    tween::Loop loopType = tween::Loop::None;
    // Finish every tween already on the target before starting.
    bool stopPreviousTweens = false;
    bool waitUntilFinished = true;

    // Values of older data, moved into the slots when the command is enabled.
    engine::Ref<engine::GameObject> targetObjectOLD;
    std::string tweenNameOLD;
    float durationOLD = 0.0f;

    void OnEnable() override;
    void OnEnter() override;
    void OnStopExecuting() override { waiting_ = false; }
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {233, 163, 180, 255}; }

    // The completion call of this command's tweens.
    void OnTweenComplete(engine::Component* command);

  protected:
    // Builds and starts this command's tween on `target`.
    virtual void DoTween(engine::GameObject& target) = 0;

    // What every tween of the command carries: name, ease, loop and the completion call.
    template <class A>
    A Carrying(A args) const {
        args.name = _tweenName.Value();
        args.easeType = easeType;
        args.loopType = loopType;
        args.onComplete = CompletionCall();
        return args;
    }
    // The same, with the duration as a time or a speed.
    template <class A>
    A Timed(A args) const {
        args = Carrying(std::move(args));
        if (durationEnum == DurationEnum::SPEED)
            args.speed = _duration.Value();
        else
            args.time = _duration.Value();
        return args;
    }
    tween::Callback CompletionCall() const;
    // Where `destination` stands, in the coordinates a move of `mover` uses: the world's, or
    // the mover's parent's when local.
    static engine::Vector3 PlaceOf(const engine::Transform& destination, const engine::GameObject& mover,
                                   bool isLocal);

  private:
    // The block waits for the tween started by this entry (not for one finished before it).
    bool waiting_ = false;
};

}  // namespace flow

namespace engine {
// "TIME" or "SPEED" (or 0, 1).
TB_DECLARE_VALUE_CODEC(flow::DurationEnum);
}  // namespace engine
