/*
 * Switches the hint shop between its three pages, slides the answer strip and places the panel
 * among its siblings. Button clicks go out to GameFacade or TipMgr, and TipMgr calls the page
 * methods to choose a page. OnEnter and OnExit bracket a visit: entering makes the panel visible
 * but selects no page, leaving hides all three. TipMgr's IsJieSuan flag decides both the place in
 * the order and whether the cube ad is handled.
 */
#include "hints/TiShi_Mall_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFacade.h"
#include "game/JieSuan_Panel.h"
#include "hints/TipMgr.h"
#include "ui/Top_Panel.h"

namespace game {

TB_REGISTER(TiShi_Mall_Panel, BasePanel) {
    r.Field("canvasGroup", &TiShi_Mall_Panel::canvasGroup);
    r.Field("Mall_Panel", &TiShi_Mall_Panel::Mall_Panel);
    r.Field("AnwserTip_Panel", &TiShi_Mall_Panel::AnwserTip_Panel);
    r.Field("TextTip_Panel", &TiShi_Mall_Panel::TextTip_Panel);
    r.Field("ChangTip_Grid", &TiShi_Mall_Panel::ChangTip_Grid);
    r.Field("TiShi_Left_Bt", &TiShi_Mall_Panel::TiShi_Left_Bt);
    r.Field("TiShi_Right_Bt", &TiShi_Mall_Panel::TiShi_Right_Bt);
    r.Field("GetTextTip_Bt", &TiShi_Mall_Panel::GetTextTip_Bt);
    r.Field("GetAnswerTip_Bt", &TiShi_Mall_Panel::GetAnswerTip_Bt);
    r.Field("CheckAnswerTipBt", &TiShi_Mall_Panel::CheckAnswerTipBt);
    r.Field("TextTip_Text", &TiShi_Mall_Panel::TextTip_Text);
    r.Field("Hint_Img", &TiShi_Mall_Panel::Hint_Img);
    r.Field("GetAnswerTip_Img_static", &TiShi_Mall_Panel::GetAnswerTip_Img_static);
    r.Field("Xts_yw_Img", &TiShi_Mall_Panel::Xts_yw_Img);
    r.Field("MoreGame_Img", &TiShi_Mall_Panel::MoreGame_Img);
    r.Field("JianGe", &TiShi_Mall_Panel::JianGe);
    r.Field("PageWidth", &TiShi_Mall_Panel::PageWidth);
    r.Method("ShowMallPanel", &TiShi_Mall_Panel::ShowMallPanel);
    r.Method("ShowTextTipPanel", &TiShi_Mall_Panel::ShowTextTipPanel);
    r.Method("ShowAnwserTipPanel", &TiShi_Mall_Panel::ShowAnwserTipPanel);
    r.Method("OnClickLeft_Bt", &TiShi_Mall_Panel::OnClickLeft_Bt);
    r.Method("OnClickRight_Bt", &TiShi_Mall_Panel::OnClickRight_Bt);
    r.Method("ResetTiShiInfo", &TiShi_Mall_Panel::ResetTiShiInfo);
    r.Method("HideL_R_Bt", &TiShi_Mall_Panel::HideL_R_Bt);
}

namespace {

void SetPageShown(const engine::Ref<engine::CanvasGroup>& page, bool shown) {
    if (!page) return;
    page->alpha = shown ? 1.0f : 0.0f;
    // An invisible page that still blocked raycasts would swallow clicks meant for the page shown.
    page->blocksRaycasts = shown;
}

bool SettlementUse() {
    const TipMgr* tips = TipMgr::Instance.Get();
    return tips && tips->IsJieSuan;
}

}  // namespace

void TiShi_Mall_Panel::Start() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    engine::Ref<TiShi_Mall_Panel> self(this);
    // Each button is optional, and the handlers look up their target at click time, so a target
    // that does not exist then makes the click do nothing.
    if (GetTextTip_Bt)
        GetTextTip_Bt->onClick.AddListener([](const engine::Arg&) {
            if (GameFacade* facade = GameFacade::Instance()) facade->OnWatchAd_ByGetTextTipBtn();
        });
    if (GetAnswerTip_Bt)
        GetAnswerTip_Bt->onClick.AddListener([](const engine::Arg&) {
            if (GameFacade* facade = GameFacade::Instance()) facade->OnWatchAd_ByGetAnswerTipBtn();
        });
    if (CheckAnswerTipBt)
        CheckAnswerTipBt->onClick.AddListener([](const engine::Arg&) {
            if (TipMgr* tips = TipMgr::Instance.Get()) tips->OnClickCheckAnwserTipBtn();
        });
}

void TiShi_Mall_Panel::OnEnter() {
    ShowByCanvasGroup();
    SetTiShi_Mall_PanelNode();
    GameFacade* facade = GameFacade::Instance();
    if (facade && SettlementUse()) {
        // The cube ad is taken down while the shop covers the settlement screen; OnExit shows it
        // again.
        facade->HideCubeAd();
        facade->LoadCubeAd();
    }
    if (facade && facade->ZZ) facade->ZZ->SetActive(true);
}

void TiShi_Mall_Panel::OnExit() {
    HideByCanvasGroup();
    GameFacade* facade = GameFacade::Instance();
    if (facade && facade->ZZ) facade->ZZ->SetActive(false);
    SetPageShown(Mall_Panel, false);
    SetPageShown(TextTip_Panel, false);
    SetPageShown(AnwserTip_Panel, false);
    // The flag is read anew here, so the ad returns only if it is still set when the shop closes.
    if (facade && SettlementUse()) facade->ShowCubeAd();
}

void TiShi_Mall_Panel::SetDecorationsShown(bool shown) {
    for (const engine::Ref<engine::Image>* image : {&Xts_yw_Img, &MoreGame_Img})
        if (*image) (*image)->GetGameObject()->SetActive(shown);
}

void TiShi_Mall_Panel::ShowMallPanel() {
    SetPageShown(AnwserTip_Panel, false);
    SetPageShown(TextTip_Panel, false);
    SetPageShown(Mall_Panel, true);
    SetDecorationsShown(true);
}

void TiShi_Mall_Panel::ShowTextTipPanel() {
    // Only the purchase page is hidden here; the answer page is taken down by ShowMallPanel or
    // OnExit.
    SetPageShown(Mall_Panel, false);
    SetPageShown(TextTip_Panel, true);
    SetDecorationsShown(true);
}

void TiShi_Mall_Panel::ShowAnwserTipPanel() {
    SetPageShown(TextTip_Panel, false);
    SetPageShown(AnwserTip_Panel, true);
    SetDecorationsShown(false);
}

void TiShi_Mall_Panel::MoveStrip(float offset) {
    if (ChangTip_Grid) ChangTip_Grid->anchoredPosition.x += offset;
}

void TiShi_Mall_Panel::OnClickRight_Bt() {
    // With three pages, JianGe 20 and PageWidth 300, the first click goes to page 2 and x = -320,
    // and the second to page 3 and x = -640, where the right arrow disappears.
    ++CurrPageNum;
    if (CurrPageNum == MaxPageNum && TiShi_Right_Bt) TiShi_Right_Bt->SetActive(false);
    if (TiShi_Left_Bt) TiShi_Left_Bt->SetActive(true);
    MoveStrip(-(JianGe + PageWidth));
}

void TiShi_Mall_Panel::OnClickLeft_Bt() {
    // Undoes one right step: from page 3 at x = -640 back to page 2 at x = -320. The left arrow
    // goes only on reaching page 1.
    --CurrPageNum;
    if (CurrPageNum == 1 && TiShi_Left_Bt) TiShi_Left_Bt->SetActive(false);
    if (TiShi_Right_Bt) TiShi_Right_Bt->SetActive(true);
    MoveStrip(JianGe + PageWidth);
}

void TiShi_Mall_Panel::HideL_R_Bt() {
    if (TiShi_Left_Bt) TiShi_Left_Bt->SetActive(false);
    if (TiShi_Right_Bt) TiShi_Right_Bt->SetActive(false);
}

void TiShi_Mall_Panel::ResetTiShiInfo() {
    CurrPageNum = 1;
    // TipMgr counts up from this zero and then turns the right arrow on if there is more than one
    // page.
    MaxPageNum = 0;
    HideL_R_Bt();
    if (ChangTip_Grid) ChangTip_Grid->anchoredPosition.x = 0.0f;
}

void TiShi_Mall_Panel::SetTiShi_Mall_PanelNode() {
    // The first call only uses up the flag and leaves the sibling order alone.
    if (firstPush) {
        firstPush = false;
        return;
    }
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    const BasePanel* anchor = SettlementUse() ? static_cast<BasePanel*>(facade->jieSuanPanel())
                                              : static_cast<BasePanel*>(facade->TopPanel());
    if (!anchor) return;
    // With the top bar at index 4 the panel asks for index 6; with the settlement screen at 4 it
    // asks for 5.
    const int offset = SettlementUse() ? 1 : 2;
    GetTransform()->SetSiblingIndex(anchor->GetTransform()->GetSiblingIndex() + offset);
}

}  // namespace game
