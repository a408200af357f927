// Puts the interface pictures of the device language in place once per run: the title, start
// button, tutorial, settlement, menu, hint shop and achievement pictures, and the level select's first page
// label. Pictures a language has no variant of keep the scene's own (English) ones. It also
// opens the store pages of the games the cross-promotion buttons advertise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UILocalizedConfig : public engine::Component {
    TB_COMPONENT(UILocalizedConfig)
  public:
    static inline engine::Ref<UILocalizedConfig> Instance;

    engine::Ref<engine::Image> LogoImg;
    engine::Ref<engine::Image> StartBt;
    engine::Ref<engine::Image> ChaKanTiShi_Bt;
    engine::Ref<engine::Image> CardTitle_Img;
    engine::Ref<engine::Image> jieSuan_Next;
    engine::Ref<engine::Image> GetItem_Ok;
    engine::Ref<engine::Image> GetItem_Title;
    engine::Ref<engine::Image> XinShou_HowToPlay;
    engine::Ref<engine::Image> XinShou_toDrag;
    engine::Ref<engine::Image> XinShou_HintEtc;
    engine::Ref<engine::Image> XinShou_MoveRoom;
    engine::Ref<engine::Image> XinShou_Close;
    engine::Ref<engine::Image> JieSuan_ChaKanTiShi;
    engine::Ref<engine::Text> PageNum;
    // Store package names of the promoted games, for "ad (1)"/"More1" to "ad (4)"/"More4".
    std::vector<std::string> TuiJianGamePackNames;

    void Awake() override;
    // Runs after the facade's start-up.
    void Start() override;

    // Opens the store page of the game the pressed promotion button stands for.
    void OnClickTuiJianGameBtn();
    void OnClickMoreBtn() {}

    // The package name a promotion button named `buttonName` stands for; empty for other names.
    std::string PackNameFor(const std::string& buttonName) const;
    // The first page label in a language: "第1页", "第1頁", "ページ1" or "page1".
    static std::string FirstPageLabel(const std::string& language);

  private:
    void ApplyPictures(const std::string& language);
};

}  // namespace game
