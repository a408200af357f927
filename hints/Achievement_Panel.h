// The achievements panel: every card as a fixed view in the card container. Opening it plays
// the entrance animation (the container grows in and fades up), whose end starts the cards'
// bobbing; closing it puts container, decorations and cards back at rest for the next opening.
// The panel's own object is active only while it is shown.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class Achievement_Panel : public BasePanel {
    TB_COMPONENT(Achievement_Panel)
  public:
    engine::Ref<engine::GameObject> ChangCard_Grid;
    // Back to the level select screen.
    engine::Ref<engine::Button> Return_Bt;
    // Two decorations of the entrance animation.
    engine::Ref<engine::GameObject> Cj_Fh1;
    engine::Ref<engine::GameObject> Cj_Fh2;
    engine::Ref<engine::CanvasGroup> CcGrid_CanvasGroup;
    // Plays the entrance animation while enabled.
    engine::Ref<engine::Animator> mAnimator;
    // Until the warm-up push and pop at start-up are over.
    bool mIsFirstPush = true;
    bool mIsFirstPop = true;

    void OnEnter() override;
    void OnExit() override;
    void Start() override;

    void OnClickReturnBt();
    // Called by the entrance animation at its end.
    void OnEnterAniComplete();
};

}  // namespace game
