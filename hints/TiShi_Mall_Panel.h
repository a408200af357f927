// The hint shop: three pages, each a canvas group shown or hidden whole — the purchase page
// (watch a video for the text hint), the text page (the text hint, and a button to watch a
// video for the answer or to open the unlocked one) and the answer page (the level's answer
// pictures, one per page, with arrows). The hint manager on the same object decides which page
// shows what; the panel switches pages, pages the pictures and finds its place in the drawing
// order: over the top bar during play, over the settlement screen after a level.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TiShi_Mall_Panel : public BasePanel {
    TB_COMPONENT(TiShi_Mall_Panel)
  public:
    engine::Ref<engine::CanvasGroup> Mall_Panel;
    engine::Ref<engine::CanvasGroup> AnwserTip_Panel;
    engine::Ref<engine::CanvasGroup> TextTip_Panel;
    // The strip of answer pictures; paging moves it horizontally.
    engine::Ref<engine::RectTransform> ChangTip_Grid;
    engine::Ref<engine::GameObject> TiShi_Left_Bt;
    engine::Ref<engine::GameObject> TiShi_Right_Bt;
    engine::Ref<engine::Button> GetTextTip_Bt;
    engine::Ref<engine::Button> GetAnswerTip_Bt;
    engine::Ref<engine::Button> CheckAnswerTipBt;
    engine::Ref<engine::Text> TextTip_Text;
    // Pictures whose sprites follow the language.
    engine::Ref<engine::Image> Hint_Img;
    engine::Ref<engine::Image> GetAnswerTip_Img_static;
    // Decorations of the purchase and text pages, hidden on the answer page.
    engine::Ref<engine::Image> Xts_yw_Img;
    engine::Ref<engine::Image> MoreGame_Img;
    // Answer pages of the current level, counted by the hint manager.
    int MaxPageNum = 0;
    // Gap between two answer pages and width of one, in canvas units.
    float JianGe = 0.0f;
    float PageWidth = 0.0f;
    // The answer page shown, from 1.
    int CurrPageNum = 1;
    // Until the warm-up push at start-up is over.
    bool firstPush = true;

    void OnEnter() override;
    void OnExit() override;
    void Start() override;

    void ShowMallPanel();
    void ShowTextTipPanel();
    void ShowAnwserTipPanel();
    // One page of pictures; the arrows are the only guard on the range.
    void OnClickLeft_Bt();
    void OnClickRight_Bt();
    // Page 1, no pages counted, no arrows, the strip back at its start.
    void ResetTiShiInfo();
    void HideL_R_Bt();
    // Over the settlement screen when opened from it, otherwise two places after the top bar.
    void SetTiShi_Mall_PanelNode();

  private:
    void MoveStrip(float offset);
    void SetDecorationsShown(bool shown);
};

}  // namespace game
