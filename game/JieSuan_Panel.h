// The settlement screen shown when a level ends: a banner (level cleared or game over), the
// result picture or animation, and the next, home and replay buttons. Standard panel
// visibility; leaving it also stops the result animation.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class JieSuan_Panel : public BasePanel {
    TB_COMPONENT(JieSuan_Panel)
  public:
    // The banner.
    engine::Ref<engine::Image> Result_Img1;
    // The result picture; its object also carries the result animator.
    engine::Ref<engine::Image> Result_Img2;
    engine::Ref<engine::Button> NextStage_Bt;
    engine::Ref<engine::Button> ZhuYe_Bt;
    engine::Ref<engine::Button> ResetLevel_Bt;

    void OnEnter() override { ShowByCanvasGroup(); }
    void OnExit() override;

    // Level 30 ends the game: only the next button is offered.
    void ShowLevel30Bt(int id);
    // The animator on the result picture's object, or null.
    engine::Animator* ResultAnimator() const;
};

}  // namespace game
