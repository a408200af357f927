// The level select screen: the level buttons in a horizontal strip of pages, slid one page at a
// time by the left and right page buttons, a marker on the current level's button, and a button
// to the achievements. Standard panel visibility; entering also shows the button strip, exiting
// hides it. The page state lasts for the run.
#pragma once

#include <string>
#include <string_view>

#include "ui/BasePanel.h"

namespace engine {
class Button;
class Material;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Level_Panel : public BasePanel {
    TB_COMPONENT(Level_Panel)
  public:
    // The strip holding every level button.
    engine::Ref<engine::GameObject> ChangLevel_Grid;
    engine::Ref<engine::Button> LeftPage_Bt;
    engine::Ref<engine::Button> RightPage_Bt;
    // The page label.
    engine::Ref<engine::Text> PageNum;
    int MaxPageNum = 1;
    // Gap between pages and width of a page, in the strip's local units.
    float JianGe = 0.0f;
    float PageWidth = 0.0f;
    // The page shown, from 1.
    int CurrPageNum = 1;
    engine::Ref<engine::Button> Archieve_Btn;
    // The look of locked level buttons.
    const engine::Material* GreyTexture = nullptr;
    // The current-level marker.
    engine::Ref<engine::Transform> Xzgq_Qc;

    void OnEnter() override;
    void OnExit() override;
    void Start() override;

    // Slide one page; nothing but hiding the button happens on the last (first) page.
    void OnClickRightPageBtn();
    void OnClickLeftPageBtn();
    // Writes the label of CurrPageNum.
    void ChangePageNum();
    // While the strip slides the page buttons ignore touches, so no page is skipped.
    void OnPageBtnStart();
    void OnPageBtnComplite();
    // Leaves for the achievements.
    void OnClickArchieveBt();

    // Puts the marker on a button's anchor, keeping its local values, and shows it.
    void SetXzgq_QcPos(engine::Transform* qcPoint);
    // Puts the marker on the button of the current level.
    void SetXzgq_QcPosByCurrLevelEvent();

    // The label of page n for a system language: "第n页", "第n頁", or `current` with its last
    // character replaced by n; `current` itself for n outside 1..6.
    static std::string PageLabel(std::string_view language, const std::string& current, int n);

  private:
    // Slides the strip by `offset` in its local x.
    void SlideStrip(float offset);
    void SetPageButtonsTouchable(bool touchable);
};

}  // namespace game
