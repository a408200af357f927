/*
 * Shows the tutorial as a stacked panel: PushPanel and the close button go through UIManager,
 * whose enter and exit steps reach OnEnter and OnExit here. Those keep canvas visibility, scene
 * mask and animation in step.
 */
#include "ui/XinShouJiaoCheng_Panel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "game/GameFacade.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(XinShouJiaoCheng_Panel, BasePanel) {
    r.Field("Close_Bt", &XinShouJiaoCheng_Panel::Close_Bt);
    r.Method("PlayAni", &XinShouJiaoCheng_Panel::PlayAni);
    r.Method("StopAni", &XinShouJiaoCheng_Panel::StopAni);
    r.Method("OnClickClose_Bt", &XinShouJiaoCheng_Panel::OnClickClose_Bt);
    r.Method("PushPanel", &XinShouJiaoCheng_Panel::PushPanel);
}

// Looks the animator up on first need and caches it; a failed lookup is tried again on the next
// call. Returns null without a child, so callers must check.
engine::Animator* XinShouJiaoCheng_Panel::FindAnimator() {
    if (!animator && GetTransform()->ChildCount() > 0)
        animator = GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Animator>();
    return animator.Get();
}

void XinShouJiaoCheng_Panel::Start() {
    FindAnimator();
    if (!Close_Bt) return;
    engine::Ref<XinShouJiaoCheng_Panel> self(this);
    Close_Bt->onClick.AddListener([self](const engine::Arg&) {
        if (XinShouJiaoCheng_Panel* panel = self.Get()) panel->OnClickClose_Bt();
    });
}

void XinShouJiaoCheng_Panel::OnEnter() {
    ShowByCanvasGroup();
    GameFacade::SetSceneMaskShown(true);
    PlayAni();
}

void XinShouJiaoCheng_Panel::OnExit() {
    HideByCanvasGroup();
    StopAni();
    GameFacade::SetSceneMaskShown(false);
}

void XinShouJiaoCheng_Panel::PlayAni() {
    engine::Animator* tutorial = FindAnimator();
    if (!tutorial) return;
    // StopAni leaves the animator disabled, so it is enabled again before the state is restarted
    // from time zero.
    tutorial->SetEnabled(true);
    tutorial->Play(kAnimationState, 0, 0.0f);
}

void XinShouJiaoCheng_Panel::StopAni() {
    if (engine::Animator* tutorial = FindAnimator()) tutorial->SetEnabled(false);
}

void XinShouJiaoCheng_Panel::OnClickClose_Bt() {
    // Removes whichever panel is on top, so this relies on the tutorial being the top one when its
    // button is clicked.
    UIManager::Instance().PopPanel();
}

void XinShouJiaoCheng_Panel::PushPanel() {
    UIManager::Instance().PushPanel(UIPanelType::XinShouJiaoCheng_Panel);
}

}  // namespace game
