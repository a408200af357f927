// The in-level top bar: the level number or the clock of a timed level, and the buttons that
// move the camera one screen right or left (shown by the facade for wide levels).
// Standard panel visibility.
#pragma once

#include <string>

#include "ui/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Top_Panel : public BasePanel {
    TB_COMPONENT(Top_Panel)
  public:
    engine::Ref<engine::Button> RMove_Bt;
    engine::Ref<engine::Button> LMove_Bt;
    // The clock picture of timed levels and its hand.
    engine::Ref<engine::Image> Zhong_Img;
    // Scene data may start tweens on the hand; the top bar stops them.
    engine::Ref<engine::Image> Zhen_Img;
    // The hint button's image; its click is bound in the scene.
    engine::Ref<engine::Image> TiShi_Bt;
    engine::Ref<engine::Text> LevelNum_Text;

    void OnEnter() override { ShowByCanvasGroup(); }
    void OnExit() override { HideByCanvasGroup(); }

    // Shows the clock, its hand back at twelve and still, instead of the level number.
    void ShowZhong_Img();
    // Shows the level number `s` in the device's language.
    void ShowLevelNum_Text(const std::string& s);
    // "第 12 单", "제 12 찬", "12 Order", ... by system language.
    static std::string LevelNumLabel(const std::string& language, const std::string& s);
};

}  // namespace game
