// Plays an AnimatorController on its object: each layer is in one state, whose clip poses the
// object and its children after every frame's routines and tweens, and whose events call methods
// by name on this object. A disabled animator holds its pose; enabling it again (also when its
// object is activated) restarts every layer's default state from time 0 with the parameters at
// their defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimationClip;
class AnimatorController;

class Animator : public Component {
    TB_COMPONENT(Animator)
  public:
    const AnimatorController* controller = nullptr;
    // Multiplies every state's speed.
    float speed = 1.0f;

    // Switches `layer` to the state, from `normalizedTime` (0 = its start, 1 = its end); layer -1
    // takes the first layer that has the state. The new pose shows at the next animation step.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // The state a layer is in, empty without a controller.
    const std::string& CurrentState(int layer = 0) const;
    // Time in the current state over its clip's length; past 1 when a looping state came round.
    float NormalizedTime(int layer = 0) const;

    void OnEnable() override;
    void OnDisable() override;

    // Advances every enabled animator; the frame loop calls it after routines and tweens.
    static void StepAll(float deltaTime);
    static int LiveCount();

  private:
    enum class TargetKind { None, Transform, SpriteRenderer, Graphic, Image, CanvasGroup, Object };
    struct Target {
        TargetKind kind = TargetKind::None;
        Ref<Component> component;
        Ref<GameObject> object;
    };
    struct Binding {
        const AnimationClip* clip = nullptr;
        std::vector<Target> targets;  // one per curve of the clip
    };
    struct LayerPlayback {
        int state = 0;
        float time = 0.0f;  // seconds into the state, growing past the clip's end
        bool fresh = true;  // just entered: pose and events at `time` without advancing
    };

    void Restart();
    void Step(float deltaTime);
    int FindTransition(int layer) const;
    const Binding& BindingFor(const AnimationClip& clip);
    void Apply(const AnimationClip& clip, float time);
    // Calls the events in (from, to] of clip time, or at exactly `from` when `atStart`; false
    // when an event stopped this animator or changed the layer's state.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool atStart);
    bool FireEvent(const AnimationClip& clip, std::size_t index);

    const AnimatorController* playing_ = nullptr;  // the controller the layers were set up for
    std::vector<LayerPlayback> layers_;
    std::vector<char> parameters_;
    std::vector<Binding> bindings_;
    bool rebind_ = false;  // targets to be found again before the next pose
    int liveIndex_ = -1;
    unsigned stateChanges_ = 0;  // counts Play and transitions, so events notice them
};

}  // namespace engine
