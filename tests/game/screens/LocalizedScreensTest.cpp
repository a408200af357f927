// The interface pictures and the first page label follow the device language; the promotion
// buttons open the store page of the game each stands for.
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlRecorder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UILocalizedConfig.h"

namespace screens_test {
namespace {

// Starts the main scene once per device language and compares the sprite names it ends up showing
// with tables of expected names. Two parameterised suites do this, one for the general interface
// pictures and the page label, one for the hint shop. SpriteOf reads the picture on an object
// itself, FirstChildSpriteOf the one on a button's first child. The plain tests after them cover
// picture sizes and the way a promotion button's name leads to a package and its store address.
struct Expected {
    // Given to the fixture and also used as the test's name, so it must be a single word without
    // spaces.
    const char* language;
    const char* logo;
    const char* start;
    const char* viewHint;
    const char* cardTitle;
    const char* next;
    const char* tutorialClose;
    // Has its own column although it often equals viewHint: in Japanese the settings picture is
    // shezi_ckts_jp while this one is shezi_ckts_en.
    const char* settlementViewHint;
    const char* itemOk;
    const char* pageLabel;
};

// The scene's own pictures are the English ones ("_en" of Sprites/Main/UI2).
const Expected kLanguages[] = {
    {"ChineseSimplified", "zjm_biaoti_zh", "zjm_start_zh", "shezi_ckts_zh", "cj_biaoti_zh", "yxcg_next_zh",
     "xszd_close_zh", "shezi_ckts_zh", "daojiu_ok1_zh", "第1页"},
    {"Chinese", "zjm_biaoti_zh", "zjm_start_zh", "shezi_ckts_zh", "cj_biaoti_zh", "yxcg_next_zh",
     "xszd_close_zh", "shezi_ckts_zh", "daojiu_ok1_zh", "第1页"},
    {"ChineseTraditional", "zjm_biaoti_ft", "zjm_start_zh", "shezi_ckts_zh", "cjjm_biaoti_zh-HK",
     "yxcg_next_zh", "xszd_close_zh", "shezi_ckts_zh", "daojiu_ok1_zh", "第1頁"},
    {"Japanese", "zjm_biaoti_jp", "zjm_start_en", "shezi_ckts_jp", "cj_biaoti_jp", "yxcg_next_en",
     "xszd_close_en", "shezi_ckts_en", "daojiu_ok1_en", "ページ1"},
    {"Korean", "zjm_biaoti_ko", "zjm_start_en", "shezi_ckts_en", "cj_biaoti_ko", "yxcg_next_en",
     "xszd_close_en", "shezi_ckts_en", "daojiu_ok1_en", "page1"},
    {"French", "zjm_biaoti_en", "zjm_start_en", "shezi_ckts_en", "cj_biaoti_en", "yxcg_next_en",
     "xszd_close_en", "shezi_ckts_en", "daojiu_ok1_en", "page1"},
};

// The languages do not each have a full set of pictures. Japanese has its own logo but the English
// start button, and Traditional Chinese takes most pictures from the "_zh" set, so every name is
// spelled out instead of being built from a suffix.
class LocalizedScreens : public ::testing::TestWithParam<Expected> {};

// A missing object, image or sprite gives "(none)", so the test reports a readable mismatch
// instead of stopping on a null pointer.
std::string SpriteOf(const ScreensFixture& fixture, const char* object) {
    const engine::GameObject* found = fixture.Object(object);
    const engine::Image* image = found ? found->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->Name() : std::string("(none)");
}

TEST_P(LocalizedScreens, ShowThePicturesAndPageLabelOfTheLanguage) {
    const Expected& expected = GetParam();
    // The language goes in at construction, since the pictures are chosen by the time Start
    // returns.
    ScreensFixture fixture(expected.language);
    fixture.Start();
    EXPECT_EQ(SpriteOf(fixture, "LogoImg"), expected.logo);
    EXPECT_EQ(SpriteOf(fixture, "Start_Bt"), expected.start);
    EXPECT_EQ(SpriteOf(fixture, "ChaKanTiShi_Bt"), expected.viewHint);
    EXPECT_EQ(SpriteOf(fixture, "CardTitle_Img"), expected.cardTitle);
    EXPECT_EQ(SpriteOf(fixture, "NextStage_Bt"), expected.next);
    EXPECT_EQ(SpriteOf(fixture, "XinShou_Close"), expected.tutorialClose);
    EXPECT_EQ(SpriteOf(fixture, "JieSuan_ChaKanTiShi"), expected.settlementViewHint);
    EXPECT_EQ(SpriteOf(fixture, "OK_Bt"), expected.itemOk);
    EXPECT_EQ(fixture.Object("PageNum")->GetComponent<engine::Text>()->text, expected.pageLabel);
}

INSTANTIATE_TEST_SUITE_P(DeviceLanguages, LocalizedScreens, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Expected>& info) { return info.param.language; });

struct HintShopExpected {
    const char* language;
    const char* title;        // Hint_Img
    const char* textTip;      // GetTextTip_Bt's word picture
    const char* answerTip;    // GetAnswerTip_Bt's word picture, and GetAnswerTip_Img_static
    const char* checkAnswer;  // CheckAnswerTipBt's word picture
    const char* smallHint;    // Xts_yw_Img
};

// Here the pattern is regular: both Chinese variants share the "_zh" pictures, Japanese has a full
// set and Korean uses the English one.
const HintShopExpected kHintShopLanguages[] = {
    {"ChineseSimplified", "tsjm_bt_zh", "tsjm_hdts_zh", "tsjm_hdda_zh", "tsjm_ckwzda_zh", "tsjm_xts_zh"},
    {"ChineseTraditional", "tsjm_bt_zh", "tsjm_hdts_zh", "tsjm_hdda_zh", "tsjm_ckwzda_zh", "tsjm_xts_zh"},
    {"Japanese", "tsjm_bt_jp", "tsjm_hdts_jp", "tsjm_hdda_jp", "tsjm_ckwzda_jp", "tsjm_xts_jp"},
    {"Korean", "tsjm_bt_en", "tsjm_hdts_en", "tsjm_hdda_en", "tsjm_ckwzda_en", "tsjm_xts_en"},
    {"English", "tsjm_bt_en", "tsjm_hdts_en", "tsjm_hdda_en", "tsjm_ckwzda_en", "tsjm_xts_en"},
};

// On these buttons the words are a separate picture on child 0, so the button's own background is
// not what is compared.
std::string FirstChildSpriteOf(const ScreensFixture& fixture, const char* button) {
    const engine::GameObject* found = fixture.Object(button);
    // The child count is checked first because GetChild(0) needs at least one child.
    if (!found || found->GetTransform()->ChildCount() == 0) return "(none)";
    const auto* image = found->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->Name() : std::string("(none)");
}

class LocalizedHintShop : public ::testing::TestWithParam<HintShopExpected> {};

TEST_P(LocalizedHintShop, ShowsTheWordPicturesOfTheLanguage) {
    const HintShopExpected& expected = GetParam();
    ScreensFixture fixture(expected.language);
    fixture.Start();
    EXPECT_EQ(SpriteOf(fixture, "Hint_Img"), expected.title);
    EXPECT_EQ(FirstChildSpriteOf(fixture, "GetTextTip_Bt"), expected.textTip);
    EXPECT_EQ(FirstChildSpriteOf(fixture, "GetAnswerTip_Bt"), expected.answerTip);
    // Shares the answerTip column with the button above: the static picture shows the same words
    // and must change along with it.
    EXPECT_EQ(SpriteOf(fixture, "GetAnswerTip_Img_static"), expected.answerTip);
    EXPECT_EQ(FirstChildSpriteOf(fixture, "CheckAnswerTipBt"), expected.checkAnswer);
    EXPECT_EQ(SpriteOf(fixture, "Xts_yw_Img"), expected.smallHint);
}

INSTANTIATE_TEST_SUITE_P(DeviceLanguages, LocalizedHintShop, ::testing::ValuesIn(kHintShopLanguages),
                         [](const ::testing::TestParamInfo<HintShopExpected>& info) {
                             return info.param.language;
                         });

// A plain TEST can share this suite name, because the parameterised tests are registered under
// DeviceLanguages/LocalizedScreens.
TEST(LocalizedScreens, EveryPictureOfTheTableTakesItsSpritesSize) {
    // Japanese replaces some of the scene's English pictures, such as the logo, so a rectangle
    // that kept the size of the old picture can be noticed.
    ScreensFixture fixture("Japanese");
    fixture.Start();
    for (const char* object : {"LogoImg", "Start_Bt", "ChaKanTiShi_Bt", "CardTitle_Img", "NextStage_Bt",
                               "XinShou_HowToPlay", "XinShou_toDrag", "XinShou_HintEtc", "XinShou_MoveRoom",
                               "XinShou_Close", "JieSuan_ChaKanTiShi", "OK_Bt", "Title_Img"}) {
        // The names listed must exist in the scene, as the object is used before anything is
        // checked.
        const engine::GameObject* found = fixture.Object(object);
        const auto* image = found->GetComponent<engine::Image>();
        // Gives null for an object with a plain Transform, which the assertion below reports with
        // the object's name.
        const auto* rect = dynamic_cast<const engine::RectTransform*>(found->GetTransform());
        ASSERT_TRUE(image && image->sprite && rect) << object;
        EXPECT_EQ(rect->sizeDelta, image->sprite->PixelRect().Size()) << object;
    }
}

TEST(LocalizedScreens, APromotionButtonOpensTheStorePageOfItsGame) {
    // Has to exist before the tap so that the opened address is recorded.
    engine::UrlRecorder urls;
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("More3");
    const game::UILocalizedConfig& config = *game::UILocalizedConfig::Instance;
    // Guards the index 2 used below for the third package.
    ASSERT_GE(config.TuiJianGamePackNames.size(), 3u);
    // One tap must open exactly one page.
    ASSERT_EQ(urls.Urls().size(), 1u);
    // The address is put together from the build's store host and the package from the loaded
    // configuration, so changing either does not break the test.
    EXPECT_EQ(urls.Urls()[0], std::string("https://") + build::kStoreHost +
                                  "/store/apps/details?id=" + config.TuiJianGamePackNames[2]);
}

TEST(LocalizedScreens, PromotionButtonNamesSelectTheirPackage) {
    // A configuration of its own, filled by hand; no scene is started, so the results depend on
    // these three names alone.
    game::UILocalizedConfig config;
    config.TuiJianGamePackNames = {"one", "two", "three"};
    // The number in the name counts from 1, in both the "ad (n)" and the "More" form: "More3"
    // takes index 2, "three". Numbers past the list, names without a number and an empty name all
    // give an empty package.
    const std::pair<const char*, const char*> cases[] = {
        {"ad (1)", "one"},  {"More1", "one"}, {"ad (2)", "two"},
        {"More3", "three"}, {"ad (4)", ""},  // past the end of the list
        {"More5", ""},      {"Start_Bt", ""}, {"", ""}};
    for (const auto& [name, pack] : cases) EXPECT_EQ(config.PackNameFor(name), pack) << name;
}

}  // namespace
}  // namespace screens_test
