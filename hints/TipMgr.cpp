/*
 * Loads the hint lists, builds one picture view per answer hint, and picks the hint shop page that
 * fits the current level's unlock state. Start loads before it binds, because each view keeps a
 * pointer into anwserTips_, whose records must then stay in place. Unlocking changes the records
 * and saves the list, and the click handlers read them afresh to choose a page. ResetTipUIInfo
 * counts the level's answer pages for the panel's arrows.
 */
#include "hints/TipMgr.h"

#include "commands/PTextureMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "hints/TiShi_Mall_Panel.h"
#include "hints/TipEvent.h"
#include "ui/LTLocalization.h"

namespace game {

TB_REGISTER(TipMgr, engine::Component) {
    r.Field("ChangAnwserTip_Grid", &TipMgr::ChangAnwserTip_Grid);
    r.Field("AnwserTip_ImgPrefab", &TipMgr::AnwserTip_ImgPrefab);
    r.Method("UpdateTextTipInfo", &TipMgr::UpdateTextTipInfo);
    r.Method("UpdateAnwserTipInfo", &TipMgr::UpdateAnwserTipInfo);
    r.Method("OnClickTipBtn", &TipMgr::OnClickTipBtn);
    r.Method("OnClickCheckAnwserTipBtn", &TipMgr::OnClickCheckAnwserTipBtn);
    r.Method("ResetTipUIInfo", &TipMgr::ResetTipUIInfo);
}

void TipMgr::Start() {
    tiShi_Mall_Panel = GetComponent<TiShi_Mall_Panel>();
    anwserTips_.clear();
    anwserTipEventList_.clear();
    textTips_.clear();
    LoadTips();
    DataBindTips();
}

void TipMgr::OnDestroy() {
    // The views may outlive the records they point to while the scene is torn down.
    for (const engine::Ref<TipEvent>& view : anwserTipEventList_)
        if (view) view->Tip = nullptr;
    // A newer manager may already have set Instance in its Awake; clearing it then would drop the
    // live one.
    if (Instance.Get() == this) Instance = nullptr;
}

TiShi_Mall_Panel* TipMgr::Panel() {
    // Callers may come before Start has filled the reference, so it is looked up on demand.
    if (!tiShi_Mall_Panel) tiShi_Mall_Panel = GetComponent<TiShi_Mall_Panel>();
    return tiShi_Mall_Panel.Get();
}

int TipMgr::CurrentLevelId() const {
    GameFacade* facade = GameFacade::Instance();
    const Level* level = facade ? facade->GetCurrLevel() : nullptr;
    // No catalogue entry has Id 0, so no hint matches then.
    return level ? level->Id : 0;
}

void TipMgr::LoadTips() {
    answerCopy_.Load(&ParseTips, anwserTips_);
    textCopy_.Load(&ParseTips, textTips_);
}

void TipMgr::DataBindTips() {
    engine::GameObject* templateView = AnwserTip_ImgPrefab.Get();
    engine::GameObject* grid = ChangAnwserTip_Grid.Get();
    if (!templateView || !grid) {
        if (!anwserTips_.empty())
            engine::Log::Error(
                "hint shop: no AnwserTip_ImgPrefab or ChangAnwserTip_Grid, so no answer picture is shown");
        return;
    }
    // Checked once on the template, because the loop below uses the TipEvent of each copy without
    // a null test.
    if (!templateView->GetComponent<TipEvent>()) {
        engine::Log::Error("hint shop: the answer view " + templateView->Name() + " has no TipEvent");
        return;
    }
    PTextureMgr* atlases = PTextureMgr::Instance();
    anwserTipEventList_.reserve(anwserTips_.size());
    // Taken by reference: the address stored in the view has to be the list's own record, so that
    // a later unlock shows through it.
    for (Tip& tip : anwserTips_) {
        engine::GameObject* view = engine::Instantiate(*templateView, grid->GetTransform(), true);
        view->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (engine::Image* image = view->GetComponent<engine::Image>())
            image->sprite = atlases ? atlases->LoadSeriesSprite(kTipAtlas, tip.TipImg) : nullptr;
        if (view->GetTransform()->ChildCount() > 0)
            if (engine::Text* caption =
                    view->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>())
                caption->text = LTLocalization::GetText(std::to_string(tip.Id));
        TipEvent* event = view->GetComponent<TipEvent>();
        event->Tip = &tip;
        anwserTipEventList_.push_back(event);
    }
}

void TipMgr::SaveTextTips() {
    textCopy_.Save(WriteTips(textTips_));
}

void TipMgr::SaveAnwserTips() {
    answerCopy_.Save(WriteTips(anwserTips_));
}

void TipMgr::UpdateTextTipInfo(int levelId) {
    // Changes the records and the file only; the page on show is not refreshed here.
    for (Tip& tip : textTips_)
        if (tip.Level == levelId) tip.UnLock = true;
    SaveTextTips();
}

void TipMgr::UpdateAnwserTipInfo(int levelId) {
    for (Tip& tip : anwserTips_)
        if (tip.Level == levelId) tip.UnLock = true;
    SaveAnwserTips();
}

void TipMgr::OnClickTipBtn(bool /*byWatchAd*/) {
    TiShi_Mall_Panel* panel = Panel();
    if (!panel) return;
    const int levelId = CurrentLevelId();
    // The first text hint of the level decides: locked, it leads to the purchase page; unlocked,
    // say with Id 12, it shows the text under "t12". A level without a text hint leaves the panel
    // as it was.
    for (const Tip& tip : textTips_) {
        if (tip.Level != levelId) continue;
        if (!tip.UnLock) {
            panel->ShowMallPanel();
            return;
        }
        if (panel->TextTip_Text)
            panel->TextTip_Text->text =
                LTLocalization::GetText(std::string("t").append(std::to_string(tip.Id)));
        panel->ShowTextTipPanel();
        for (const engine::Ref<TipEvent>& view : anwserTipEventList_) {
            const Tip* answer = view ? view->Tip : nullptr;
            if (!answer || answer->Level != levelId) continue;
            // The first answer hint found for the level stands for all of them, and the two
            // buttons get opposite states.
            BasePanel::SetButtonShown(panel->GetAnswerTip_Bt, !answer->UnLock);
            BasePanel::SetButtonShown(panel->CheckAnswerTipBt, answer->UnLock);
            return;
        }
    }
}

void TipMgr::OnClickCheckAnwserTipBtn() {
    TiShi_Mall_Panel* panel = Panel();
    if (!panel) return;
    const int levelId = CurrentLevelId();
    for (const engine::Ref<TipEvent>& view : anwserTipEventList_) {
        const Tip* answer = view ? view->Tip : nullptr;
        if (!answer) continue;
        // The strip holds the pictures of all levels, so the views of other levels are switched
        // off as the scan meets them.
        if (answer->Level != levelId) {
            view->GetGameObject()->SetActive(false);
            continue;
        }
        // One locked hint is enough to go to the text page and end the scan.
        if (!answer->UnLock) {
            panel->ShowTextTipPanel();
            return;
        }
        panel->ShowAnwserTipPanel();
        view->GetGameObject()->SetActive(true);
    }
}

void TipMgr::ResetTipUIInfo() {
    TiShi_Mall_Panel* panel = Panel();
    GameFacade* facade = GameFacade::Instance();
    // Returning here leaves pagesCounted_ untouched, so a later call can still count the first
    // level.
    if (!panel || !facade) return;
    const int levelId = CurrentLevelId();
    // A retry keeps the page the player was on; the first level of a run is always counted.
    if (pagesCounted_ && facade->lastLevelId == levelId) return;
    pagesCounted_ = true;
    panel->ResetTiShiInfo();
    // ResetTiShiInfo has just set MaxPageNum to 0. Three matching views give 3 and turn the right
    // arrow on; a single one leaves both arrows off.
    for (const engine::Ref<TipEvent>& view : anwserTipEventList_)
        if (view && view->Tip && view->Tip->Level == levelId) ++panel->MaxPageNum;
    if (panel->MaxPageNum > 1 && panel->TiShi_Right_Bt) panel->TiShi_Right_Bt->SetActive(true);
}

}  // namespace game
