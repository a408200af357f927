/*
 * Switches the top bar between two displays, the clock and the level number, by activating one
 * object and deactivating the other. Both switches turn the clock hand back to zero, and each
 * picture or text is checked before use, so a bar that lacks some of them still works. The level
 * number's wording follows the system language.
 */
#include "ui/Top_Panel.h"

#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Tween.h"
#include "ui/LTLocalization.h"

namespace game {

TB_REGISTER(Top_Panel, BasePanel) {
    r.Field("RMove_Bt", &Top_Panel::RMove_Bt);
    r.Field("LMove_Bt", &Top_Panel::LMove_Bt);
    r.Field("Zhong_Img", &Top_Panel::Zhong_Img);
    r.Field("Zhen_Img", &Top_Panel::Zhen_Img);
    r.Field("TiShi_Bt", &Top_Panel::TiShi_Bt);
    r.Field("LevelNum_Text", &Top_Panel::LevelNum_Text);
    r.Method("ShowZhong_Img", &Top_Panel::ShowZhong_Img);
    r.Method("ShowLevelNum_Text", &Top_Panel::ShowLevelNum_Text);
}

// The language is first mapped to a table code and the codes are compared. A code without a branch
// here gets the English form, "12 Order" for "12".
std::string Top_Panel::LevelNumLabel(const std::string& language, const std::string& s) {
    const std::string table = LTLocalization::GetLanguageAB(language);
    if (table == LTLocalization::LANGUAGE_CHINESE) return "第 " + s + " 单";
    if (table == LTLocalization::LANGUAGE_CHINESETRADITIONAL) return "第 " + s + " 單";
    if (table == LTLocalization::LANGUAGE_JAPANESE) return "第 " + s + " 食";
    if (table == LTLocalization::LANGUAGE_KOREA) return "제 " + s + " 찬";
    return s + " Order";
}

void Top_Panel::ShowZhong_Img() {
    if (Zhen_Img) {
        // The tween is stopped before the angle is reset; a running one could turn the hand away
        // from zero again.
        tween::Stop(Zhen_Img->GetGameObject());
        Zhen_Img->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (Zhong_Img) Zhong_Img->GetGameObject()->SetActive(true);
    if (LevelNum_Text) LevelNum_Text->GetGameObject()->SetActive(false);
}

void Top_Panel::ShowLevelNum_Text(const std::string& s) {
    if (Zhen_Img) Zhen_Img->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (Zhong_Img) Zhong_Img->GetGameObject()->SetActive(false);
    if (!LevelNum_Text) return;
    LevelNum_Text->GetGameObject()->SetActive(true);
    LevelNum_Text->text = LevelNumLabel(engine::Platform::SystemLanguage(), s);
}

}  // namespace game
