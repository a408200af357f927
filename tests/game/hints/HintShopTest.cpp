// The hint manager and the hint shop in the shipped main scene: the working copies, unlocking a
// level's hints, which page shows what for the current level, and the paging of the answer
// pictures. The hint shop is opened the way the advert reward opens it: pushed on the stack, then
// the hint manager asked for the level's hint.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFacade.h"
#include "game/JieSuan_Panel.h"
#include "game/LevelSystem.h"
#include "game/hints/CatalogueAssets.h"
#include "game/screens/ScreensFixture.h"
#include "hints/TiShi_Mall_Panel.h"
#include "hints/TipEvent.h"
#include "hints/TipMgr.h"
#include "ui/LTLocalization.h"
#include "ui/Top_Panel.h"
#include "ui/UIManager.h"

namespace {

using game::TipMgr;
using nlohmann::json;

// The UTF-8 byte order mark that stands in front of the JSON in the working copies.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Each test calls Start itself, so that shipped catalogues and working copies can be changed
// before the game reads them. A usual run is then Play for a level, OpenShop, and a call to the
// hint manager that decides which page appears.
class HintShop : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the language handed to the fixture is set by
    // the time the table is loaded.
    HintShop() {
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        // The table is kept for a run; this test's run is English.
        game::LTLocalization::Init();
    }

    // The hint catalogues the game ships.
    static void Ship(const char* name, const json& tips) {
        // Call it before Start, since the catalogues are read when the game starts.
        hints_test::ShippedCatalogues::Replace(name, tips);
    }
    // A working copy as an earlier run would have left it.
    void Preset(const char* fileName, const json& tips) {
        game_test::WriteRaw(fixture.world.DataDir() / fileName, std::string(kBom) + tips.dump());
    }
    // One hint with the keys of the file, by default locked and without a picture. Inside this
    // class the name Tip means this function, so the record type is written game::Tip.
    static json Tip(int id, int level, const char* picture = "", bool unlocked = false) {
        return {{"Id", id}, {"Level", level}, {"TipImg", picture}, {"UnLock", unlocked}};
    }
    json Saved(const char* fileName) const {
        const std::string raw = game_test::ReadRaw(fixture.world.DataDir() / fileName);
        // A wrong mark is reported but does not stop the function, which has to return a value.
        EXPECT_EQ(raw.substr(0, 3), kBom);
        return json::parse(raw.substr(3));
    }

    // Instance is global and means the manager started last; after a second fixture starts, this
    // no longer returns the first one's.
    TipMgr& Tips() const { return *TipMgr::Instance.Get(); }
    game::TiShi_Mall_Panel& Shop() const { return *Tips().tiShi_Mall_Panel.Get(); }
    // Plays level n (1-based) from the level select, unlocking it first.
    void Play(int n) {
        // Level n is at index n - 1, so Play(3) takes LevelAt(2).
        game::Level& level = fixture.LevelAt(n - 1);
        level.UnLock = true;
        fixture.Facade().LoadLevel(&level);
        fixture.Step();
    }
    // What the reward for opening the hint shop does first.
    void OpenShop() {
        // Pushing opens the panel without a page. The pages stay hidden until the hint manager is
        // asked.
        game::UIManager::Instance().PushPanel(game::UIPanelType::TiShi_Mall_Panel);
        fixture.Step();
    }
    // A page must be both visible and open to touches; one that is only faded in does not count as
    // shown.
    static bool Shown(const engine::Ref<engine::CanvasGroup>& page) {
        return page->alpha == 1.0f && page->blocksRaycasts;
    }
    // Lists all shown pages in a fixed order, each followed by a space. Comparing with "text "
    // therefore also proves that the other two are hidden, and an empty string means no page at
    // all.
    std::string Pages() const {
        std::string shown;
        if (Shown(Shop().Mall_Panel)) shown += "purchase ";
        if (Shown(Shop().TextTip_Panel)) shown += "text ";
        if (Shown(Shop().AnwserTip_Panel)) shown += "answer ";
        return shown;
    }
    bool ActiveSelf(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }
    bool ButtonShown(const engine::Ref<engine::Button>& button) const {
        return button->GetGameObject()->ActiveSelf();
    }
    // Levels of the answer views shown, in strip order.
    std::vector<int> VisibleAnswerLevels() const {
        // Inactive views are skipped, so the result shows both which levels are visible and how
        // many pictures there are.
        std::vector<int> levels;
        for (const auto& view : Tips().AnwserTipEventList())
            if (view->GetGameObject()->ActiveSelf()) levels.push_back(view->Tip->Level);
        return levels;
    }

    // Comes before the fixture so that the shared copy has its shipped catalogues back first.
    hints_test::ShippedCatalogues shipped_;
    screens_test::ScreensFixture fixture{hints_test::ShippedCatalogues::Root(), "English"};
};

TEST_F(HintShop, FirstStart_CopiesBothShippedCatalogues_AndBuildsOneViewPerAnswerPicture) {
    fixture.Start();
    for (const char* name : {"TextTip", "AnswerTip"}) {
        const std::string shipped =
            game_test::ReadRaw(testing_support::AssetsDir() / "Jsons" / (std::string(name) + ".json"));
        EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / (std::string(name) + ".json")),
                  std::string(kBom) + shipped)
            << name;
    }
    ASSERT_EQ(Tips().AnwserTipEventList().size(), Tips().AnwserTips().size());
    // Without this an empty list would pass the loop below without checking anything.
    ASSERT_FALSE(Tips().AnwserTips().empty());
    for (std::size_t i = 0; i < Tips().AnwserTips().size(); ++i) {
        const game::TipEvent& view = *Tips().AnwserTipEventList()[i];
        // The view points at the entry in the manager's list, so an unlock there needs no copying
        // to the view.
        EXPECT_EQ(view.Tip, &Tips().AnwserTips()[i]);
        EXPECT_EQ(view.GetTransform()->Parent(), Tips().ChangAnwserTip_Grid->GetTransform());
        const engine::Image* picture = view.GetComponent<engine::Image>();
        ASSERT_NE(picture->sprite, nullptr);
        EXPECT_EQ(picture->sprite->Name(), view.Tip->TipImg);
        // Every caption is a real text of the language table.
        const std::string caption =
            view.GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text;
        // A key missing from the table comes back as [NoDefine] followed by the key.
        EXPECT_EQ(caption.find("[NoDefine]"), std::string::npos) << caption;
        EXPECT_FALSE(caption.empty());
    }
    EXPECT_EQ(fixture.world.Log().Contains(engine::LogLevel::Error, "Tip"), false);
}

// The language tables are checked to translate every English key elsewhere.
TEST_F(HintShop, EveryShippedLevelHasATextHintAndAnAnswerPicture_WithTheirTextsInTheTable) {
    fixture.Start();
    for (const game::Level& level : fixture.Facade().GetLevelSystem()->Levels) {
        SCOPED_TRACE(level.Name);
        // Hints name their level by its Id, so the search compares with that and not with the
        // level's place in the list.
        const auto has = [&](const std::vector<game::Tip>& tips) {
            return std::any_of(tips.begin(), tips.end(),
                               [&](const game::Tip& tip) { return tip.Level == level.Id; });
        };
        EXPECT_TRUE(has(Tips().TextTips()));
        EXPECT_TRUE(has(Tips().AnwserTips()));
    }
    // The key of a text hint is the letter t and the hint's id: hint 7 is looked up as t7.
    // Captions of answer pictures use the id alone.
    for (const game::Tip& tip : Tips().TextTips())
        EXPECT_EQ(
            game::LTLocalization::GetText(std::string("t").append(std::to_string(tip.Id))).find("[NoDefine]"),
            std::string::npos)
            << tip.ToString();
}

TEST_F(HintShop, AnAnswerPictureOnlyInAContinuationAtlasIsShown_OneInNoAtlasIsWarnedOf) {
    // The copy's first answer atlas number not shipped yet gets one picture.
    const std::filesystem::path sprites = hints_test::ShippedCatalogues::Root() / "Sprites";
    // Counts up to the first free name. If Tip2 and Tip3 exist, the name becomes Tip3, then Tip4,
    // and the loop ends because that file is missing.
    std::string atlas = "Tip2";
    for (int number = 3; std::filesystem::exists(sprites / (atlas + ".atlas.json")); ++number)
        atlas = "Tip" + std::to_string(number);
    // The new atlas needs a real image, so an existing one is copied and a small 8 x 8 corner of
    // it serves as the sprite.
    std::filesystem::copy_file(sprites / "Tip.png", sprites / (atlas + ".png"));
    game_test::WriteRaw(
        sprites / (atlas + ".atlas.json"),
        json({{"image", atlas + ".png"},
              {"pixelsPerUnit", 100},
              {"sprites",
               {{{"name", "tip_extra"}, {"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}, {"pivot", {0.5, 0.5}}}}}})
            .dump());
    // One picture is found only in the added atlas, the other in none.
    Ship("AnswerTip", {Tip(1, 1, "tip_extra"), Tip(2, 1, "tip_gone")});
    fixture.Start();
    // The copy is shared by the whole process and only the catalogues are restored, so the added
    // files have to go. They are removed before the first ASSERT, which could otherwise leave them
    // behind for later tests.
    std::filesystem::remove(sprites / (atlas + ".png"));
    std::filesystem::remove(sprites / (atlas + ".atlas.json"));

    ASSERT_EQ(Tips().AnwserTipEventList().size(), 2u);
    const engine::Image* found = Tips().AnwserTipEventList()[0]->GetComponent<engine::Image>();
    ASSERT_NE(found->sprite, nullptr);
    EXPECT_EQ(found->sprite->Name(), "tip_extra");
    // The view is still made for the missing picture; it just has no sprite.
    EXPECT_EQ(Tips().AnwserTipEventList()[1]->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_TRUE(fixture.world.Log().Contains(engine::LogLevel::Warning,
                                             "图片名:tip_gone;在图集中找不到 (Sprites/Tip, "));
    // Numbers shipped past the new one are searched too, so it need not be the last named.
    EXPECT_TRUE(fixture.world.Log().Contains(engine::LogLevel::Warning, "Sprites/" + atlas));
}

TEST_F(HintShop, AHintWithoutText_ShowsItsMissingKey) {
    // The hint is unlocked from the start, because a locked one would lead to the purchase page
    // and no text.
    Ship("TextTip", json::array({Tip(99, 1, "", true)}));
    Ship("AnswerTip", json::array({Tip(99, 1, "tip_1")}));
    fixture.Start();
    Play(1);
    OpenShop();
    Tips().OnClickTipBtn(false);
    // The text page asks for t99 and the caption below for 99, so the two missing keys look
    // different.
    EXPECT_EQ(Shop().TextTip_Text->text, "[NoDefine]t99");
    const engine::Transform& view = *Tips().AnwserTipEventList().at(0)->GetTransform();
    EXPECT_EQ(view.GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text, "[NoDefine]99");
}

TEST_F(HintShop, UnlockingALevelsTextHint_UnlocksEveryTextHintOfThatLevel_AndRewritesTheFile) {
    // The ids and levels differ on purpose. The call takes a level: 3 unlocks hints 2 and 4, while
    // the hint with id 3 belongs to level 2 and stays locked.
    Ship("TextTip", {Tip(1, 1), Tip(2, 3), Tip(3, 2), Tip(4, 3)});
    fixture.Start();
    Tips().UpdateTextTipInfo(3);
    const json saved = Saved("TextTip.json");
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved, json::array({Tip(1, 1), Tip(2, 3, "", true), Tip(3, 2), Tip(4, 3, "", true)}));
}

TEST_F(HintShop, UnlockingAnswers_RewritesTheFileEvenWhenNoHintMatched) {
    fixture.Start();
    // Deleting the file first proves that the call writes it, although no hint has level 99.
    std::filesystem::remove(fixture.world.DataDir() / "AnswerTip.json");
    Tips().UpdateAnwserTipInfo(99);
    // The content is compared as JSON, so spacing and key order do not matter. Equality also shows
    // that no hint was unlocked by mistake.
    EXPECT_EQ(Saved("AnswerTip.json"),
              json::parse(game_test::ReadRaw(testing_support::AssetsDir() / "Jsons/AnswerTip.json")));
}

TEST_F(HintShop, AnUnlockSurvivesARestart) {
    {
        fixture.Start();
        // Different levels are unlocked for answers and for texts, so a mix-up of the two files
        // would show after the restart.
        Tips().UpdateAnwserTipInfo(3);
        Tips().UpdateTextTipInfo(1);
    }
    // A second run in the same data directory.
    const std::filesystem::path dataDir = fixture.world.DataDir();
    const json text = Saved("TextTip.json");
    const json answers = Saved("AnswerTip.json");
    // The second fixture has its own data directory, so both files are written into it before its
    // Start.
    screens_test::ScreensFixture second;
    game_test::WriteRaw(second.world.DataDir() / "TextTip.json", std::string(kBom) + text.dump());
    game_test::WriteRaw(second.world.DataDir() / "AnswerTip.json", std::string(kBom) + answers.dump());
    second.Start();
    // Instance now belongs to the second run, so it is read again here.
    TipMgr& tips = *TipMgr::Instance.Get();
    // Checked in both directions: the hints of level 1 are unlocked and those of the other levels
    // are not.
    for (const game::Tip& tip : tips.TextTips()) EXPECT_EQ(tip.UnLock, tip.Level == 1) << tip.ToString();
    for (const game::Tip& tip : tips.AnwserTips()) EXPECT_EQ(tip.UnLock, tip.Level == 3) << tip.ToString();
}

TEST_F(HintShop, AGameUpdateWithMoreHints_ReachesAnExistingCopy_WhichKeepsItsUnlocks) {
    // The old copy holds one hint, unlocked. The rest must be added from the shipped catalogue,
    // locked, without touching this one.
    Preset("AnswerTip.json", json::array({Tip(2, 2, "tip_2", true)}));
    fixture.Start();
    const json shipped =
        json::parse(game_test::ReadRaw(testing_support::AssetsDir() / "Jsons/AnswerTip.json"));
    ASSERT_EQ(Tips().AnwserTips().size(), shipped.size());
    EXPECT_EQ(Tips().AnwserTipEventList().size(), shipped.size());
    for (const game::Tip& tip : Tips().AnwserTips()) EXPECT_EQ(tip.UnLock, tip.Id == 2) << tip.ToString();
}

TEST_F(HintShop, DamagedWorkingCopy_IsMovedAside_AndTheShippedHintsShown) {
    // This is valid JSON with a text where the id should be a number, so it is refused by the
    // record check and not by the JSON parser.
    game_test::WriteRaw(fixture.world.DataDir() / "AnswerTip.json", R"([{"Id": "one"}])");
    fixture.Start();
    EXPECT_TRUE(fixture.world.Log().Contains(engine::LogLevel::Error, "AnswerTip.json: entry 0: \"Id\""));
    // The refused text is kept unchanged under the .bad name, while the views are built from the
    // shipped hints.
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "AnswerTip.json.bad"), R"([{"Id": "one"}])");
    EXPECT_EQ(Tips().AnwserTipEventList().size(), Tips().AnwserTips().size());
    EXPECT_FALSE(Tips().AnwserTips().empty());
}

TEST_F(HintShop, LockedTextHint_ShowsThePurchasePageOnly) {
    fixture.Start();
    Play(1);
    OpenShop();
    // The push alone shows no page; the choice is made by the call that follows.
    EXPECT_EQ(Pages(), "");
    Tips().OnClickTipBtn(false);
    EXPECT_EQ(Pages(), "purchase ");
    EXPECT_TRUE(Shop().Xts_yw_Img->GetGameObject()->ActiveSelf());
}

TEST_F(HintShop, UnlockedTextHintWithALockedAnswer_ShowsTheTextAndTheGetAnswerButton) {
    fixture.Start();
    Play(2);
    OpenShop();
    // Unlocked by level, not by hint id, and before the hint is asked for, since the page is
    // chosen at that moment.
    Tips().UpdateTextTipInfo(2);
    Tips().OnClickTipBtn(false);
    EXPECT_EQ(Pages(), "text ");
    EXPECT_EQ(Shop().TextTip_Text->text, "Never wake a sleeping dog empty-handed. What do dogs love most?");
    EXPECT_TRUE(ButtonShown(Shop().GetAnswerTip_Bt));
    // The two buttons exclude each other: one to get the answer while it is locked, the other to
    // look at it once it is unlocked.
    EXPECT_FALSE(ButtonShown(Shop().CheckAnswerTipBt));

    Tips().UpdateAnwserTipInfo(2);
    // Asked again after the answer is unlocked, so that the buttons are set from the new state.
    Tips().OnClickTipBtn(false);
    EXPECT_FALSE(ButtonShown(Shop().GetAnswerTip_Bt));
    EXPECT_TRUE(ButtonShown(Shop().CheckAnswerTipBt));
}

TEST_F(HintShop, UnlockedTextHintWithoutAnswers_ShowsTheText_ButtonsKeepTheirState) {
    // The one answer belongs to level 1, so level 2 has a text hint and no answer at all.
    Ship("AnswerTip", json::array({Tip(1, 1, "tip_1")}));
    fixture.Start();
    Play(2);
    OpenShop();
    Tips().UpdateTextTipInfo(2);
    // Both buttons are switched on by hand, a pair that neither a locked nor an unlocked answer
    // would give. Finding both still on proves that they were left alone.
    game::BasePanel::SetButtonShown(Shop().CheckAnswerTipBt, true);
    game::BasePanel::SetButtonShown(Shop().GetAnswerTip_Bt, true);
    Tips().OnClickTipBtn(false);
    EXPECT_EQ(Pages(), "text ");
    EXPECT_TRUE(ButtonShown(Shop().GetAnswerTip_Bt));
    EXPECT_TRUE(ButtonShown(Shop().CheckAnswerTipBt));
}

TEST_F(HintShop, LevelWithoutTextHint_ShowsNothing) {
    // Level 3 has no entry in this list. That differs from a locked hint, which would show the
    // purchase page.
    Ship("TextTip", json::array({Tip(1, 1)}));
    fixture.Start();
    Play(3);
    OpenShop();
    Tips().OnClickTipBtn(false);
    EXPECT_EQ(Pages(), "");
}

TEST_F(HintShop, CheckAnswer_ShowsOnlyTheCurrentLevelsPictures_OrTheTextPageWhileLocked) {
    fixture.Start();
    Play(3);
    OpenShop();
    // The answers of level 3 are still locked, so this falls back to the text page, and it does so
    // although the text hint has not been unlocked.
    Tips().OnClickCheckAnwserTipBtn();
    EXPECT_EQ(Pages(), "text ");

    Tips().UpdateAnwserTipInfo(3);
    Tips().OnClickCheckAnwserTipBtn();
    EXPECT_EQ(Pages(), "answer ");
    // Level 3 ships with two pictures, so its number appears twice; the views of other levels are
    // inactive.
    EXPECT_EQ(VisibleAnswerLevels(), (std::vector<int>{3, 3}));
    EXPECT_FALSE(Shop().Xts_yw_Img->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shop().MoreGame_Img->GetGameObject()->ActiveSelf());
}

TEST_F(HintShop, CheckAnswerButton_IsWiredToTheHintManager) {
    fixture.Start();
    Play(1);
    OpenShop();
    // Both unlocks are needed: without the text hint the purchase page appears, and without the
    // answer the other button is shown in place of this one.
    Tips().UpdateTextTipInfo(1);
    Tips().UpdateAnwserTipInfo(1);
    Tips().OnClickTipBtn(false);
    // A real tap instead of a direct call, so the link from the button to the manager is what is
    // tested.
    fixture.Tap("CheckAnswerTipBt");
    EXPECT_EQ(Pages(), "answer ");
    EXPECT_EQ(VisibleAnswerLevels(), std::vector<int>{1});
}

TEST_F(HintShop, ThreeAnswerPages_PageRightAndLeftWithinTheirBounds) {
    // Level 3 gets three pictures here and level 1 keeps one, which must not add to the page count
    // of level 3.
    Ship("AnswerTip", {Tip(1, 1, "tip_1"), Tip(2, 3, "tip_3a", true), Tip(3, 3, "tip_3b", true),
                       Tip(4, 3, "tip_2", true)});
    fixture.Start();
    Play(3);
    game::TiShi_Mall_Panel& shop = Shop();
    // The page count and the arrows are set when the level is loaded, before the shop is opened.
    EXPECT_EQ(shop.MaxPageNum, 3);
    EXPECT_FALSE(ActiveSelf(shop.TiShi_Left_Bt));
    EXPECT_TRUE(ActiveSelf(shop.TiShi_Right_Bt));
    // The distance the strip moves for one page. If it were 0, the position checks below would
    // pass without any movement.
    const float step = shop.JianGe + shop.PageWidth;
    ASSERT_GT(step, 0.0f);

    OpenShop();
    Tips().OnClickCheckAnwserTipBtn();
    fixture.Tap("TiShi_Right_Bt");
    fixture.Tap("TiShi_Right_Bt");
    EXPECT_EQ(shop.CurrPageNum, 3);
    EXPECT_FALSE(ActiveSelf(shop.TiShi_Right_Bt));
    EXPECT_TRUE(ActiveSelf(shop.TiShi_Left_Bt));
    // Page n lies at -(n - 1) * step, so page 3 is at -2 * step.
    EXPECT_FLOAT_EQ(shop.ChangTip_Grid->anchoredPosition.x, -2 * step);

    fixture.Tap("TiShi_Left_Bt");
    // Back on page 2 the right arrow has to return, having been hidden on the last page.
    EXPECT_TRUE(ActiveSelf(shop.TiShi_Right_Bt));
    fixture.Tap("TiShi_Left_Bt");
    EXPECT_EQ(shop.CurrPageNum, 1);
    EXPECT_FALSE(ActiveSelf(shop.TiShi_Left_Bt));
    EXPECT_FLOAT_EQ(shop.ChangTip_Grid->anchoredPosition.x, 0.0f);
}

// With a single page the first is also the last, so both arrows stay hidden.
TEST_F(HintShop, OneAnswerPage_ShowsNoArrow) {
    fixture.Start();
    Play(1);
    EXPECT_EQ(Shop().MaxPageNum, 1);
    EXPECT_FALSE(ActiveSelf(Shop().TiShi_Left_Bt));
    EXPECT_FALSE(ActiveSelf(Shop().TiShi_Right_Bt));
}

TEST_F(HintShop, ARetryKeepsThePage_AnotherLevelStartsAgain) {
    fixture.Start();
    Play(3);
    // Level 3 ships with two answer pictures, so there is a second page to turn to once they are
    // unlocked.
    Tips().UpdateAnwserTipInfo(3);
    OpenShop();
    Tips().OnClickCheckAnwserTipBtn();
    fixture.Tap("TiShi_Right_Bt");
    ASSERT_EQ(Shop().CurrPageNum, 2);
    const float x = Shop().ChangTip_Grid->anchoredPosition.x;

    // Restarting the same level must leave the page, the strip position and the arrows as they
    // were.
    fixture.Facade().ResetCurrLevel();
    fixture.Step();
    EXPECT_EQ(Shop().CurrPageNum, 2);
    EXPECT_FLOAT_EQ(Shop().ChangTip_Grid->anchoredPosition.x, x);
    EXPECT_TRUE(ActiveSelf(Shop().TiShi_Left_Bt));

    // Loading a different level goes back to page 1 and puts the strip at 0. Without that, a level
    // with one picture would open on an empty stretch of the strip.
    Play(1);
    EXPECT_EQ(Shop().CurrPageNum, 1);
    EXPECT_EQ(Shop().MaxPageNum, 1);
    EXPECT_FLOAT_EQ(Shop().ChangTip_Grid->anchoredPosition.x, 0.0f);
}

// Among children of one parent, a higher index is drawn later and so on top. Comparing two panels
// makes sense only if they share a parent.
int SiblingIndex(const engine::Component& panel) {
    return panel.GetTransform()->GetSiblingIndex();
}

TEST_F(HintShop, FromTheSettlement_IsDrawnRightAfterIt_DuringPlay_TwoPlacesAfterTheTopBar) {
    fixture.Start();
    Play(1);
    // Set before the push, because the panel takes its place when it is pushed.
    Tips().IsJieSuan = true;
    OpenShop();
    EXPECT_EQ(SiblingIndex(Shop()), SiblingIndex(*fixture.Facade().jieSuanPanel()) + 1);
    // The panel is taken off the stack so that the next OpenShop pushes it anew and places it
    // again.
    game::UIManager::Instance().PopPanel();

    Tips().IsJieSuan = false;
    OpenShop();
    EXPECT_EQ(SiblingIndex(Shop()), SiblingIndex(*fixture.Facade().TopPanel()) + 2);
    game::UIManager::Instance().PopPanel();

    // Moved before the settlement screen by then, it is still drawn over it.
    Tips().IsJieSuan = true;
    OpenShop();
    // Only the order is checked this time, not the exact distance, since the panel starts from a
    // place before the settlement.
    EXPECT_GT(SiblingIndex(Shop()), SiblingIndex(*fixture.Facade().jieSuanPanel()));
}

TEST_F(HintShop, TheWarmUpPushDoesNotMoveThePanel_AndExitHidesEveryPage) {
    fixture.Start();
    // The flag is already false after Start, so the first push has been used up by then and the
    // pushes made in the tests count as later ones.
    EXPECT_FALSE(Shop().firstPush);
    // Where the scene puts it: between the settlement and the item pop-up.
    EXPECT_EQ(SiblingIndex(Shop()) + 1, fixture.Object("GetItem_Panel")->GetTransform()->GetSiblingIndex());
    Play(1);
    OpenShop();
    EXPECT_TRUE(fixture.Facade().ZZ->ActiveSelf());
    // A page has to be open before the pop, or its being hidden afterwards would prove nothing.
    Tips().OnClickTipBtn(false);
    ASSERT_EQ(Pages(), "purchase ");
    game::UIManager::Instance().PopPanel();
    EXPECT_EQ(Pages(), "");
    EXPECT_FALSE(fixture.Facade().ZZ->ActiveSelf());
}

}  // namespace
