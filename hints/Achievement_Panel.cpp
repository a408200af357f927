/*
 * Shows the achievements panel and puts it back at rest on closing, so that its entrance can play
 * again. OnEnter enables the animator, OnEnterAniComplete then sets the cards bobbing, and OnExit
 * reverses both. The first push and the first pop only switch visibility and activity, and each
 * has its own flag.
 */
#include "hints/Achievement_Panel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameFacade.h"
#include "hints/CardEvent.h"
#include "tween/Tween.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(Achievement_Panel, BasePanel) {
    r.Field("ChangCard_Grid", &Achievement_Panel::ChangCard_Grid);
    r.Field("Return_Bt", &Achievement_Panel::Return_Bt);
    r.Field("Cj_Fh1", &Achievement_Panel::Cj_Fh1);
    r.Field("Cj_Fh2", &Achievement_Panel::Cj_Fh2);
    r.Field("canvasGroup", &Achievement_Panel::canvasGroup);
    r.Field("CcGrid_CanvasGroup", &Achievement_Panel::CcGrid_CanvasGroup);
    r.Field("mAnimator", &Achievement_Panel::mAnimator);
    r.Method("OnClickReturnBt", &Achievement_Panel::OnClickReturnBt);
    r.Method("OnEnterAniComplete", &Achievement_Panel::OnEnterAniComplete);
}

void Achievement_Panel::Start() {
    if (!Return_Bt) return;
    engine::Ref<Achievement_Panel> self(this);
    Return_Bt->onClick.AddListener([self](const engine::Arg&) {
        if (Achievement_Panel* panel = self.Get()) panel->OnClickReturnBt();
    });
}

void Achievement_Panel::OnEnter() {
    ShowByCanvasGroup();
    GetGameObject()->SetActive(true);
    if (mIsFirstPush) {
        mIsFirstPush = false;
        return;
    }
    if (mAnimator) mAnimator->SetEnabled(true);
}

void Achievement_Panel::OnExit() {
    HideByCanvasGroup();
    GetGameObject()->SetActive(false);
    if (mIsFirstPop) {
        mIsFirstPop = false;
        return;
    }
    // The animator is switched off first so that it does not drive the values set below.
    if (mAnimator) mAnimator->SetEnabled(false);
    if (CcGrid_CanvasGroup) CcGrid_CanvasGroup->alpha = 0.0f;
    // At rest the first decoration is visible and unrotated, and the second is hidden.
    if (Cj_Fh1) {
        Cj_Fh1->SetActive(true);
        Cj_Fh1->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (Cj_Fh2) Cj_Fh2->SetActive(false);
    if (ChangCard_Grid) {
        // The container waits at 0.4 of its width and height, from where the next entrance can
        // grow it.
        ChangCard_Grid->GetTransform()->SetLocalScale({0.4f, 0.4f, 0.0f});
        tween::Stop(ChangCard_Grid.Get(), true);
    }
    // Counterpart of the StartBobbing calls in OnEnterAniComplete.
    if (GameFacade* facade = GameFacade::Instance())
        for (const engine::Ref<CardEvent>& card : facade->GetCardEvents())
            if (card) card->ReturnToRest();
}

void Achievement_Panel::OnClickReturnBt() {
    UIManager& ui = UIManager::Instance();
    // Popping first lets the level screen take this panel's place instead of being stacked on top
    // of it.
    ui.PopPanel();
    ui.PushPanel(UIPanelType::Level_Panel);
}

void Achievement_Panel::OnEnterAniComplete() {
    if (GameFacade* facade = GameFacade::Instance())
        for (const engine::Ref<CardEvent>& card : facade->GetCardEvents())
            if (card) card->StartBobbing();
}

}  // namespace game
