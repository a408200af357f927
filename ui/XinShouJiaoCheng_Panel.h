// The beginner tutorial: an animated explanation with a close button, over the level. Standard
// panel visibility; while it is shown the input mask over the level scene is up and the
// animation (state "xinShouJiaoCheng" of the first child's animator) plays.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class XinShouJiaoCheng_Panel : public BasePanel {
    TB_COMPONENT(XinShouJiaoCheng_Panel)
  public:
    static constexpr const char* kAnimationState = "xinShouJiaoCheng";

    engine::Ref<engine::Button> Close_Bt;
    // The first child's animator, found when the panel starts.
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void OnEnter() override;
    void OnExit() override;

    // Plays the tutorial from its start.
    void PlayAni();
    void StopAni();
    void OnClickClose_Bt();
    // Opens the tutorial (from a menu button).
    void PushPanel();

  private:
    // The start-up warm-up enters and exits the panel before it starts.
    engine::Animator* FindAnimator();
};

}  // namespace game
