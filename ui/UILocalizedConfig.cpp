/*
 * Maps the system language to one of five groups and uses the group as a column index into two
 * picture tables, one for images bound in the scene and one for images found through the hint shop
 * panel. Start runs the whole pass: each row goes through Swap, which changes the sprite and the
 * size, and then the page label is written. Atlases come from PTextureMgr and the shop from
 * UIManager, and the pass copes with either being absent. The promotion buttons are separate: the
 * pressed object's name selects a package name for the store address.
 */
#include "ui/UILocalizedConfig.h"

#include <array>

#include "BuildSettings.h"
#include "commands/PTextureMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hints/TiShi_Mall_Panel.h"
#include "ui/LTLocalization.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kUiAtlas = "Sprites/Main/UI1";
constexpr const char* kHomeAtlas = "Sprites/Main/zjm1";
constexpr const char* kAchievementAtlas = "Sprites/Achievement/AchieveSprites01";

// The five language groups in table order; an empty name keeps the scene's picture.
enum Group { kSimplified, kTraditional, kJapanese, kKorean, kOther };
using Names = std::array<const char*, 5>;

// One row ties an image to its atlas and its five sprite names. The image is a pointer to member,
// so the table can be constant and is applied to a component only in ApplyPictures.
struct PictureRow {
    engine::Ref<engine::Image> UILocalizedConfig::*image;
    const char* atlas;
    Names names;
};

// Names stand in the order of Group, so a new group needs a new column in every row. Languages may
// share a picture: the start button has one for both Chinese groups and one for the other three.
// An empty name is a deliberate entry, not a failed lookup.
const PictureRow kPictures[] = {
    {&UILocalizedConfig::LogoImg,
     kUiAtlas,
     {"zjm_biaoti_zh", "zjm_biaoti_ft", "zjm_biaoti_jp", "zjm_biaoti_ko", "zjm_biaoti_en"}},
    {&UILocalizedConfig::StartBt,
     kHomeAtlas,
     {"zjm_start_zh", "zjm_start_zh", "zjm_start_en", "zjm_start_en", "zjm_start_en"}},
    {&UILocalizedConfig::ChaKanTiShi_Bt,
     kUiAtlas,
     {"shezi_ckts_zh", "shezi_ckts_zh", "shezi_ckts_jp", "", ""}},
    {&UILocalizedConfig::CardTitle_Img,
     kAchievementAtlas,
     {"cj_biaoti_zh", "cjjm_biaoti_zh-HK", "cj_biaoti_jp", "cj_biaoti_ko", "cj_biaoti_en"}},
    {&UILocalizedConfig::jieSuan_Next, kUiAtlas, {"yxcg_next_zh", "yxcg_next_zh", "", "", ""}},
    {&UILocalizedConfig::GetItem_Ok, kUiAtlas, {"daojiu_ok1_zh", "daojiu_ok1_zh", "", "", ""}},
    {&UILocalizedConfig::GetItem_Title, kUiAtlas, {"daojiu_ltems_zh", "daojiu_ltems_zh", "", "", ""}},
    {&UILocalizedConfig::XinShou_HowToPlay, kUiAtlas, {"xszd_yxsm_zh", "xszd_yxsm_zh", "", "", ""}},
    {&UILocalizedConfig::XinShou_toDrag, kUiAtlas, {"xszd_drag_zh", "xszd_drag_zh", "", "", ""}},
    {&UILocalizedConfig::XinShou_HintEtc, kUiAtlas, {"xszd_yxts_zh", "xszd_yxts_zh", "", "", ""}},
    {&UILocalizedConfig::XinShou_MoveRoom, kUiAtlas, {"xszd_xygcj_zh", "xszd_xygcj_zh", "", "", ""}},
    {&UILocalizedConfig::XinShou_Close, kUiAtlas, {"xszd_close_zh", "xszd_close_zh", "", "", ""}},
    {&UILocalizedConfig::JieSuan_ChaKanTiShi, kUiAtlas, {"shezi_ckts_zh", "shezi_ckts_zh", "", "", ""}},
};

// The hint shop's pictures: its three buttons carry their word picture as first child.
struct HintShopRow {
    // A function instead of a pointer to member, because some of these images are fields of the
    // panel and others hang below its buttons. The lambdas in the table capture nothing, which
    // lets them convert to this pointer type.
    engine::Image* (*image)(const TiShi_Mall_Panel&);
    Names names;
};

// Gives null for an unset button or one without children, and Swap skips a null image. The word
// picture must stay the first child in the scene, since it is found by position and not by name.
engine::Image* FirstChildImage(const engine::Button* button) {
    if (!button || button->GetGameObject()->GetTransform()->ChildCount() == 0) return nullptr;
    return button->GetGameObject()
        ->GetTransform()
        ->GetChild(0)
        ->GetGameObject()
        ->GetComponent<engine::Image>();
}

// These rows carry no atlas of their own; ApplyPictures takes all of them from kUiAtlas. The
// Korean and other columns are empty, so those groups keep the shop's scene pictures.
const HintShopRow kHintShopPictures[] = {
    {[](const TiShi_Mall_Panel& p) { return FirstChildImage(p.GetTextTip_Bt.Get()); },
     {"tsjm_hdts_zh", "tsjm_hdts_zh", "tsjm_hdts_jp", "", ""}},
    {[](const TiShi_Mall_Panel& p) { return FirstChildImage(p.GetAnswerTip_Bt.Get()); },
     {"tsjm_hdda_zh", "tsjm_hdda_zh", "tsjm_hdda_jp", "", ""}},
    {[](const TiShi_Mall_Panel& p) { return FirstChildImage(p.CheckAnswerTipBt.Get()); },
     {"tsjm_ckwzda_zh", "tsjm_ckwzda_zh", "tsjm_ckwzda_jp", "", ""}},
    {[](const TiShi_Mall_Panel& p) { return p.Hint_Img.Get(); },
     {"tsjm_bt_zh", "tsjm_bt_zh", "tsjm_bt_jp", "", ""}},
    {[](const TiShi_Mall_Panel& p) { return p.GetAnswerTip_Img_static.Get(); },
     {"tsjm_hdda_zh", "tsjm_hdda_zh", "tsjm_hdda_jp", "", ""}},
    {[](const TiShi_Mall_Panel& p) { return p.Xts_yw_Img.Get(); },
     {"tsjm_xts_zh", "tsjm_xts_zh", "tsjm_xts_jp", "", ""}},
};

// Puts the group's picture on `image` when it has one, then sizes the image to its sprite.
void Swap(PTextureMgr& atlases, engine::Image* image, const char* atlas, const char* name) {
    // An image left unbound in the scene is passed over, so a scene need not hold every picture of
    // the tables.
    if (!image) return;
    // When the atlas gives no sprite for the name, the old sprite stays in place.
    if (*name)
        if (const engine::Sprite* sprite = atlases.LoadAtlasSprite(atlas, name)) image->sprite = sprite;
    // Also runs when no sprite was changed, so a picture kept from the scene is brought to its
    // native size too.
    image->SetNativeSize();
}

// The result indexes Names directly, so it must stay within the five columns. Codes without a test
// here fall into kOther.
Group GroupOf(const std::string& language) {
    const std::string code = LTLocalization::GetLanguageAB(language);
    if (code == LTLocalization::LANGUAGE_CHINESE) return kSimplified;
    if (code == LTLocalization::LANGUAGE_CHINESETRADITIONAL) return kTraditional;
    if (code == LTLocalization::LANGUAGE_JAPANESE) return kJapanese;
    if (code == LTLocalization::LANGUAGE_KOREA) return kKorean;
    return kOther;
}

}  // namespace

TB_REGISTER(UILocalizedConfig, Component) {
    r.Field("LogoImg", &UILocalizedConfig::LogoImg);
    r.Field("StartBt", &UILocalizedConfig::StartBt);
    r.Field("ChaKanTiShi_Bt", &UILocalizedConfig::ChaKanTiShi_Bt);
    r.Field("CardTitle_Img", &UILocalizedConfig::CardTitle_Img);
    r.Field("jieSuan_Next", &UILocalizedConfig::jieSuan_Next);
    r.Field("GetItem_Ok", &UILocalizedConfig::GetItem_Ok);
    r.Field("GetItem_Title", &UILocalizedConfig::GetItem_Title);
    r.Field("XinShou_HowToPlay", &UILocalizedConfig::XinShou_HowToPlay);
    r.Field("XinShou_toDrag", &UILocalizedConfig::XinShou_toDrag);
    r.Field("XinShou_HintEtc", &UILocalizedConfig::XinShou_HintEtc);
    r.Field("XinShou_MoveRoom", &UILocalizedConfig::XinShou_MoveRoom);
    r.Field("XinShou_Close", &UILocalizedConfig::XinShou_Close);
    r.Field("JieSuan_ChaKanTiShi", &UILocalizedConfig::JieSuan_ChaKanTiShi);
    r.Field("PageNum", &UILocalizedConfig::PageNum);
    r.Field("TuiJianGamePackNames", &UILocalizedConfig::TuiJianGamePackNames);
    r.Method("OnClickTuiJianGameBtn", &UILocalizedConfig::OnClickTuiJianGameBtn);
    r.Method("OnClickMoreBtn", &UILocalizedConfig::OnClickMoreBtn);
}

void UILocalizedConfig::Awake() {
    // The component that wakes last becomes the instance; an earlier one is replaced without a
    // check.
    Instance = this;
}

void UILocalizedConfig::Start() {
    const std::string language = engine::Platform::SystemLanguage();
    ApplyPictures(language);
    // Does not depend on the pictures: the label is set even when ApplyPictures returned early for
    // want of an atlas cache.
    if (PageNum) PageNum->text = FirstPageLabel(language);
}

// Handles the images bound to this component first, then the hint shop's, so a scene without the
// shop still gets the first set.
void UILocalizedConfig::ApplyPictures(const std::string& language) {
    PTextureMgr* atlases = PTextureMgr::Instance();
    if (!atlases) {
        engine::Log::Error(
            "UILocalizedConfig: no sprite atlas cache in the scene; the pictures stay as they are");
        return;
    }
    const Group group = GroupOf(language);
    for (const PictureRow& row : kPictures)
        Swap(*atlases, (this->*row.image).Get(), row.atlas, row.names[group]);
    // GetPanel is used because it searches the scene for a panel not met before, while FindPanel
    // knows only panels already resolved. The cast gives null both for a missing panel and for a
    // panel of another class.
    const auto* shop =
        dynamic_cast<const TiShi_Mall_Panel*>(UIManager::Instance().GetPanel(UIPanelType::TiShi_Mall_Panel));
    if (!shop) return;
    for (const HintShopRow& row : kHintShopPictures)
        Swap(*atlases, row.image(*shop), kUiAtlas, row.names[group]);
}

std::string UILocalizedConfig::FirstPageLabel(const std::string& language) {
    // Korean has no case of its own and shares "page1" with the remaining languages.
    switch (GroupOf(language)) {
        case kSimplified:
            return "第1页";
        case kTraditional:
            return "第1頁";
        case kJapanese:
            return "ページ1";
        default:
            return "page1";
    }
}

// Each button may go by either of two object names. The position of the matching pair is the index
// into TuiJianGamePackNames: "ad (3)" and "More3" both give i = 2, the third package name.
// Renaming a button in the scene breaks the match.
std::string UILocalizedConfig::PackNameFor(const std::string& buttonName) const {
    static constexpr std::array<std::pair<const char*, const char*>, 4> kButtons{
        {{"ad (1)", "More1"}, {"ad (2)", "More2"}, {"ad (3)", "More3"}, {"ad (4)", "More4"}}};
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (buttonName == kButtons[i].first || buttonName == kButtons[i].second)
            return i < TuiJianGamePackNames.size() ? TuiJianGamePackNames[i] : std::string();
    return {};
}

void UILocalizedConfig::OnClickTuiJianGameBtn() {
    const engine::GameObject* pressed = engine::EventSystem::CurrentSelectedGameObject();
    // Selection is the only link to the button, as the click passes no argument. With nothing
    // selected, the empty name is looked up.
    const std::string packName = PackNameFor(pressed ? pressed->Name() : std::string());
    engine::Platform::OpenURL(std::string("https://") + build::kStoreHost +
                              "/store/apps/details?id=" + packName);
}

}  // namespace game
