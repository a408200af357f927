/*
 * Drives a paged level select screen. A page button changes CurrPageNum, rewrites the label from
 * it, updates which page buttons are shown and then lets a tween slide the strip by one page. The
 * tween calls back by method name to block both page buttons while it runs and to free them when
 * it ends. Entering and exiting leave CurrPageNum and the strip's position alone, so the screen
 * reopens on the page it was left on.
 */
#include "game/Level_Panel.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFacade.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"
#include "tween/Tween.h"
#include "ui/LTLocalization.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(Level_Panel, BasePanel) {
    r.Field("ChangLevel_Grid", &Level_Panel::ChangLevel_Grid);
    r.Field("LeftPage_Bt", &Level_Panel::LeftPage_Bt);
    r.Field("RightPage_Bt", &Level_Panel::RightPage_Bt);
    r.Field("PageNum", &Level_Panel::PageNum);
    r.Field("MaxPageNum", &Level_Panel::MaxPageNum);
    r.Field("JianGe", &Level_Panel::JianGe);
    r.Field("PageWidth", &Level_Panel::PageWidth);
    r.Field("Archieve_Btn", &Level_Panel::Archieve_Btn);
    r.Field("GreyTexture", &Level_Panel::GreyTexture);
    r.Field("Xzgq_Qc", &Level_Panel::Xzgq_Qc);
    r.Method("OnClickRightPageBtn", &Level_Panel::OnClickRightPageBtn);
    r.Method("OnClickLeftPageBtn", &Level_Panel::OnClickLeftPageBtn);
    r.Method("ChangePageNum", &Level_Panel::ChangePageNum);
    // SlideStrip hands this name and the next one to the tween as strings, so the spelling has to
    // stay the same in both places.
    r.Method("OnPageBtnStart", &Level_Panel::OnPageBtnStart);
    r.Method("OnPageBtnComplite", &Level_Panel::OnPageBtnComplite);
    r.Method("OnClickArchieveBt", &Level_Panel::OnClickArchieveBt);
    r.Method("SetXzgq_QcPosByCurrLevelEvent", &Level_Panel::SetXzgq_QcPosByCurrLevelEvent);
}

namespace {

constexpr float kSlideTime = 0.15f;
// Has to stay below 10: PageLabel swaps a single character for the number, so a two-digit number
// would leave its first digit behind at the next change.
constexpr int kLastLabelledPage = 6;

// The byte length of the text without its last UTF-8 character.
std::size_t WithoutLastCharacter(const std::string& text) {
    if (text.empty()) return 0;
    // Starts on the last byte and walks back to the first byte of its character. "第3页" has 7
    // bytes: 6 and 5 are continuation bytes, 4 is not, so 4 is returned and "第3" is kept.
    std::size_t end = text.size() - 1;
    // Continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

std::string Level_Panel::PageLabel(std::string_view language, const std::string& current, int n) {
    if (n < 1 || n > kLastLabelledPage) return current;
    const std::string number = std::to_string(n);
    const std::string table = LTLocalization::GetLanguageAB(language);
    if (table == LTLocalization::LANGUAGE_CHINESE) return "第" + number + "页";
    if (table == LTLocalization::LANGUAGE_CHINESETRADITIONAL) return "第" + number + "頁";
    // With "Page 2" and n = 3 the cut leaves "Page " and the result is "Page 3"; an empty text
    // gives just "3".
    return current.substr(0, WithoutLastCharacter(current)) + number;
}

void Level_Panel::OnEnter() {
    ShowByCanvasGroup();
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(true);
}

void Level_Panel::OnExit() {
    // Leaving without playing lets go of the selected level's pictures decoded ahead.
    if (GameFacade* facade = GameFacade::Instance())
        if (LevelSystem* levels = facade->GetLevelSystem()) levels->ForgetDecodedAhead();
    HideByCanvasGroup();
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(false);
}

void Level_Panel::Start() {
    if (!Archieve_Btn) return;
    engine::Ref<Level_Panel> self(this);
    Archieve_Btn->onClick.AddListener([self](const engine::Arg&) {
        if (Level_Panel* panel = self.Get()) panel->OnClickArchieveBt();
    });
}

void Level_Panel::OnClickRightPageBtn() {
    // The slide is also a call by name: past the last page there would only be an empty one.
    if (CurrPageNum >= MaxPageNum) {
        SetButtonShown(RightPage_Bt, false);
        return;
    }
    // The label and the check below read the new number. With MaxPageNum 3, a click on page 2
    // makes it 3, hides the right button and shows the left one.
    ++CurrPageNum;
    ChangePageNum();
    if (CurrPageNum == MaxPageNum) SetButtonShown(RightPage_Bt, false);
    SetButtonShown(LeftPage_Bt, true);
    // Going right moves the strip left, hence the minus: with a gap of 100 and a width of 900, a
    // strip at x 0 goes to -1000.
    SlideStrip(-(JianGe + PageWidth));
}

void Level_Panel::OnClickLeftPageBtn() {
    if (CurrPageNum <= 1) {
        SetButtonShown(LeftPage_Bt, false);
        return;
    }
    --CurrPageNum;
    ChangePageNum();
    if (CurrPageNum == 1) SetButtonShown(LeftPage_Bt, false);
    SetButtonShown(RightPage_Bt, true);
    SlideStrip(JianGe + PageWidth);
}

void Level_Panel::SlideStrip(float offset) {
    engine::GameObject* strip = ChangLevel_Grid.Get();
    if (!strip) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(strip->GetTransform());
    if (!rect) {
        engine::Log::Error("level select: the strip " + strip->Name() + " is no UI node and cannot slide");
        return;
    }
    // The target is computed from where the strip stands now, so a slide begun in the middle of
    // another would end between two pages. The start and complete callbacks block touches for that
    // reason.
    tween::MoveAxis(strip, {.axis = tween::Axis::X,
                            .value = rect->anchoredPosition.x + offset,
                            .time = kSlideTime,
                            .isLocal = true,
                            .onStart = {this, "OnPageBtnStart"},
                            .onComplete = {this, "OnPageBtnComplite"}});
}

void Level_Panel::ChangePageNum() {
    if (!PageNum) return;
    PageNum->text = PageLabel(engine::Platform::SystemLanguage(), PageNum->text, CurrPageNum);
}

void Level_Panel::SetPageButtonsTouchable(bool touchable) {
    for (const engine::Ref<engine::Button>* button : {&LeftPage_Bt, &RightPage_Bt})
        if (*button)
            if (engine::Image* image = (*button)->GetComponent<engine::Image>())
                image->raycastTarget = touchable;
}

void Level_Panel::OnPageBtnStart() {
    SetPageButtonsTouchable(false);
}

void Level_Panel::OnPageBtnComplite() {
    SetPageButtonsTouchable(true);
}

void Level_Panel::OnClickArchieveBt() {
    UIManager& ui = UIManager::Instance();
    ui.PopPanel();
    ui.PushPanel(UIPanelType::Achievement_Panel);
}

void Level_Panel::SetXzgq_QcPos(engine::Transform* qcPoint) {
    engine::Transform* marker = Xzgq_Qc.Get();
    if (!marker || !qcPoint) return;
    // The parent is set first because the zero position below is relative to it.
    marker->SetParent(qcPoint, false);
    marker->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (!marker->GetGameObject()->ActiveSelf()) marker->GetGameObject()->SetActive(true);
}

void Level_Panel::SetXzgq_QcPosByCurrLevelEvent() {
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    // Levels are compared by address, not by name. With no match the marker stays where it is.
    const Level* current = facade->GetCurrLevel();
    if (!current) return;
    for (const engine::Ref<LevelEvent>& ref : facade->GetlevelGoList())
        if (LevelEvent* button = ref.Get(); button && button->level == current)
            SetXzgq_QcPos(button->qcPoint.Get());
}

}  // namespace game
