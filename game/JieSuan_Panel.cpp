/*
 * Hides the settlement screen with its animation stopped and arranges its buttons after the last
 * level.
 */
#include "game/JieSuan_Panel.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

TB_REGISTER(JieSuan_Panel, BasePanel) {
    r.Field("Result_Img1", &JieSuan_Panel::Result_Img1);
    r.Field("Result_Img2", &JieSuan_Panel::Result_Img2);
    r.Field("NextStage_Bt", &JieSuan_Panel::NextStage_Bt);
    r.Field("ZhuYe_Bt", &JieSuan_Panel::ZhuYe_Bt);
    r.Field("ResetLevel_Bt", &JieSuan_Panel::ResetLevel_Bt);
    r.Method("ShowLevel30Bt", &JieSuan_Panel::ShowLevel30Bt);
}

void JieSuan_Panel::OnExit() {
    HideByCanvasGroup();
    // OnEnter does not enable the animator again, so whoever shows an animated result has to.
    if (engine::Animator* animator = ResultAnimator()) animator->SetEnabled(false);
}

engine::Animator* JieSuan_Panel::ResultAnimator() const {
    return Result_Img2 ? Result_Img2->GetComponent<engine::Animator>() : nullptr;
}

// Other ids leave the buttons as they are, so nothing here undoes the level 30 arrangement.
void JieSuan_Panel::ShowLevel30Bt(int id) {
    if (id != 30) return;
    SetButtonShown(NextStage_Bt, true);
    SetButtonShown(ZhuYe_Bt, false);
    SetButtonShown(ResetLevel_Bt, false);
}

}  // namespace game
