/*
 * Tests the settlement that ends a level, from the call to ShowJieSuan_PanelInfo to the result
 * screen, saved progress, sounds, adverts and analytics. The call takes one string of three parts
 * joined by dashes: the outcome, the picture or animation state, and a last part, "ani" where the
 * tests ask for an animation. Masks go up at once; 1.5 seconds of stepped time later the level
 * goes and JieSuan_Panel opens, unless the level was left or replaced meanwhile. Tests of the
 * finished screen therefore step 1.6 seconds, then read the panel, the fixture's recorded calls
 * and Level.json.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FacadeFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "game/JieSuan_Panel.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"
#include "ui/UIManager.h"

namespace {

using game_test::FacadeFixture;
using Names = std::vector<std::string>;

// An image without a sprite gives a readable word, so a failed check prints it instead of the test
// reading through a null pointer. The image itself must not be null.
std::string SpriteName(const engine::Image* image) {
    return image->sprite ? image->sprite->Name() : "(none)";
}
engine::Vector2 Size(const engine::Image* image) {
    return image->GetRectTransform()->sizeDelta;
}

// A level being played: the fixture started (the tutorial seen in an earlier run), the first
// level loaded, the sounds and advert calls of the load cleared.
class Settlement : public ::testing::Test {
  protected:
    // The language is fixed when the game fixture is built. TEST_F uses the default, so the tests
    // on this class expect the banners ending in _en.
    explicit Settlement(std::string_view language = "English") : game(language) {}
    void SetUp() override {
        // Stored before LoadAndStart, so that the value is already there when the game starts.
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        game.LoadAndStart();
        game.Facade().LoadLevel(&game.LevelAt(0));
        game.world.Step();
        // Cleared after the step, when the load has made its calls. The tests compare whole lists,
        // so a leftover entry would fail them.
        game.audio->ClearPlayed();
        game.ads->calls.clear();
    }
    game::JieSuan_Panel& Panel() { return *game.Facade().jieSuanPanel(); }
    std::string CatalogueFile() { return game_test::ReadRaw(game.world.DataDir() / "Level.json"); }
    bool Shown(const engine::Ref<engine::Button>& button) { return button->GetGameObject()->ActiveSelf(); }

    FacadeFixture game;
};

TEST_F(Settlement, FreezesPlayUnderTheMasksForOneAndAHalfSeconds) {
    flow::MusicManager& music = flow::MusicManager::Instance();
    music.PlayMusic(engine::Resources::Load<engine::AudioClip>("Audios/bg"));
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    EXPECT_TRUE(game.Active("ZZ"));
    EXPECT_TRUE(game.Active("UiZZ"));
    // 1.4 seconds is still inside the wait: level, music and top panel are as before. The next
    // 0.15 brings the total to 1.55, just past the end.
    game.world.StepSeconds(1.4f);
    EXPECT_TRUE(game.Active("Alpha"));
    EXPECT_TRUE(music.IsMusicPlaying());
    EXPECT_EQ(game.StackNames().back(), "Top_Panel");
    game.world.StepSeconds(0.15f);
    EXPECT_FALSE(game.Active("Alpha"));
    EXPECT_FALSE(music.IsMusicPlaying());
    // The last name is the top of the stack. Comparing the whole list shows that Top_Panel has
    // left it and is not merely covered.
    EXPECT_EQ(game.StackNames(), (Names{"ItemInventoryTab_Panel", "AD_Panel", "JieSuan_Panel"}));
}

TEST_F(Settlement, AWinShowsTheClearedScreenRecordsProgressAndAsksForAdverts) {
    const std::string before = CatalogueFile();
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    game.world.StepSeconds(1.6f);

    EXPECT_FALSE(game.Facade().isLose);
    // Result_Img1 carries the won or lost banner, Result_Img2 the picture named in the middle part
    // of the string. The sizes are checked too, as a new sprite could otherwise keep the size of
    // another.
    EXPECT_EQ(SpriteName(Panel().Result_Img1.Get()), "yxcg_clear_en");
    EXPECT_EQ(Size(Panel().Result_Img1.Get()), engine::Vector2(41, 11));
    EXPECT_EQ(SpriteName(Panel().Result_Img2.Get()), "door_open");
    EXPECT_EQ(Size(Panel().Result_Img2.Get()), engine::Vector2(30, 20));
    EXPECT_TRUE(Shown(Panel().NextStage_Bt));
    EXPECT_TRUE(Shown(Panel().ResetLevel_Bt));
    EXPECT_TRUE(Shown(Panel().ZhuYe_Bt));
    EXPECT_EQ(game.Sounds(), (Names{"win"}));
    EXPECT_EQ(game.analytics->events, (Names{"解锁关卡 1"}));
    // The comparison includes the order: the banner is hidden before the interstitial is
    // requested.
    EXPECT_EQ(game.ads->calls, (Names{"HideBanner banner", "ShowInterstitial"}));

    // Level 1 is passed and the first locked level, 2, unlocked, in the rewritten file.
    EXPECT_NE(CatalogueFile(), before);
    // The first three bytes come before the JSON text and are cut off, so parsing starts at the
    // array.
    const nlohmann::json saved = nlohmann::json::parse(CatalogueFile().substr(3));
    EXPECT_EQ(saved[0]["Pass"], true);
    EXPECT_EQ(saved[0]["UsedUnLockNewLv"], true);
    EXPECT_EQ(saved[1]["UnLock"], true);
    // A later level is still locked: one win does not open all that follow.
    EXPECT_EQ(saved[3]["UnLock"], false);
    // The button of the unlocked level looks normal, the won level's carries its pass mark.
    EXPECT_EQ(game.Facade().GetlevelGoList()[1]->mImage->material, nullptr);
    EXPECT_TRUE(game.Facade().GetlevelGoList()[0]->pass_Img->ActiveSelf());
    // The current level is not changed by the settlement.
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(0));
}

TEST_F(Settlement, ALossShowsTheGameOverScreenAndLeavesTheCatalogueAlone) {
    const std::string before = CatalogueFile();
    game.Facade().ShowJieSuan_PanelInfo("lose-lamp_ani-ani");
    game.world.StepSeconds(1.6f);

    EXPECT_TRUE(game.Facade().isLose);
    engine::Animator* animator = Panel().ResultAnimator();
    EXPECT_TRUE(animator->Enabled());
    // With "ani" as the last part, the middle part names an animator state instead of a sprite.
    EXPECT_EQ(animator->CurrentState(), "lamp_ani");
    EXPECT_EQ(SpriteName(Panel().Result_Img1.Get()), "yxsb_gameover_en");
    EXPECT_FALSE(Shown(Panel().NextStage_Bt));
    EXPECT_TRUE(Shown(Panel().ResetLevel_Bt));
    EXPECT_TRUE(Shown(Panel().ZhuYe_Bt));
    EXPECT_EQ(game.Sounds(), (Names{"lose"}));
    EXPECT_TRUE(game.analytics->events.empty());
    // The file and the level in memory are both checked, since either could change without the
    // other.
    EXPECT_EQ(CatalogueFile(), before);
    EXPECT_FALSE(game.LevelAt(0).Pass);
}

TEST_F(Settlement, ALostPictureComesFromTheResultAtlas) {
    game.Facade().ShowJieSuan_PanelInfo("lose-lamp_broken-null");
    game.world.StepSeconds(1.6f);
    EXPECT_EQ(SpriteName(Panel().Result_Img2.Get()), "lamp_broken");
    // With "null" as the last part this name is shown as a still sprite, so the animator is off.
    EXPECT_FALSE(Panel().ResultAnimator()->Enabled());
}

TEST_F(Settlement, APictureMissingFromTheResultAtlasComesFromItsContinuation) {
    game.Facade().ShowJieSuan_PanelInfo("lose-vase_broken-null");
    game.world.StepSeconds(1.6f);
    EXPECT_EQ(SpriteName(Panel().Result_Img2.Get()), "vase_broken");
    // A miss in the first atlas is a normal step of the search, so it must not be warned of when
    // the second atlas has the picture.
    EXPECT_FALSE(game.world.Log().Contains(engine::LogLevel::Warning, "vase_broken"));
}

TEST_F(Settlement, APictureInNoResultAtlasIsWarnedOf_NamingTheAtlasesSearched) {
    game.Facade().ShowJieSuan_PanelInfo("win-vase_whole-null");
    game.world.StepSeconds(1.6f);
    EXPECT_EQ(SpriteName(Panel().Result_Img2.Get()), "(none)");
    EXPECT_TRUE(game.world.Log().Contains(
        engine::LogLevel::Warning,
        "图片名:vase_whole;在图集中找不到 (Sprites/Main/JieShuTu, Sprites/Main/JieShuTu2)"));
}

TEST_F(Settlement, OneWonPictureIsPlayedAsAnAnimation) {
    // This name is played as an animator state although the last part is "null". It must not be
    // looked up as a sprite as well, or the atlas warning would appear.
    game.Facade().ShowJieSuan_PanelInfo("win-sw1_cg1_1-null");
    game.world.StepSeconds(1.6f);
    EXPECT_EQ(Panel().ResultAnimator()->CurrentState(), "sw1_cg1_1");
    EXPECT_EQ(SpriteName(Panel().Result_Img2.Get()), "(none)");
    EXPECT_FALSE(game.world.Log().Contains("sw1_cg1_1;在图集中找不到"));
}

TEST_F(Settlement, ALevelThatAlreadyUnlockedASuccessorIsNotSavedAgain) {
    // A win sets this flag on the level once it has unlocked another. With it already set, the win
    // screen still appears but nothing is unlocked or written.
    game.LevelAt(0).UsedUnLockNewLv = true;
    // With the file gone, a save would show itself by creating it again.
    std::filesystem::remove(game.world.DataDir() / "Level.json");
    game.Facade().ShowJieSuan_PanelInfo("win-anything-null");
    game.world.StepSeconds(1.6f);
    EXPECT_TRUE(Shown(Panel().NextStage_Bt));
    EXPECT_EQ(game.Sounds(), (Names{"win"}));
    EXPECT_FALSE(std::filesystem::exists(game.world.DataDir() / "Level.json"));
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Warning, "图片名:anything;在图集中找不到"));
}

TEST_F(Settlement, AnUnknownOutcomeKeepsThePreviousOne) {
    // The flag is false in a fresh game, so it is set to true here; otherwise keeping it could not
    // be told from clearing it.
    game.Facade().isLose = true;
    // "draw" is neither win nor lose, so the flag stays and the sound follows it.
    game.Facade().ShowJieSuan_PanelInfo("draw-x-other");
    game.world.StepSeconds(1.6f);
    EXPECT_TRUE(game.Facade().isLose);
    EXPECT_EQ(game.Sounds(), (Names{"lose"}));
}

TEST_F(Settlement, LeavingTheScreenStopsTheResultAnimation) {
    game.Facade().ShowJieSuan_PanelInfo("lose-lamp_ani-ani");
    game.world.StepSeconds(1.6f);
    // The panel object outlives its place on the stack, so its animator can still be read below.
    game::UIManager::Instance().PopPanel();
    EXPECT_FALSE(Panel().ResultAnimator()->Enabled());
}

TEST_F(Settlement, OfALevelLeftDuringTheWaitIsDropped) {
    const std::string before = CatalogueFile();
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    game.world.StepSeconds(0.5f);
    // What the home screen does on entry.
    game.Facade().RemoveLevelGo();
    // 0.5 + 1.5 = 2 seconds is well past the end of the wait, so the checks see a dropped
    // settlement and not one still pending.
    game.world.StepSeconds(1.5f);

    EXPECT_EQ(game.StackNames().back(), "Top_Panel");
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_TRUE(game.ads->calls.empty());
    EXPECT_TRUE(game.analytics->events.empty());
    EXPECT_FALSE(game.LevelAt(0).Pass);
    EXPECT_EQ(CatalogueFile(), before);
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Info, "the level was left during the wait"));
}

TEST_F(Settlement, OfALevelReplacedDuringTheWaitIsDropped) {
    game.Facade().ShowJieSuan_PanelInfo("lose-door_open-null");
    game.world.StepSeconds(0.5f);
    game.Facade().ResetCurrLevel();
    // Fetched after the reset, so this is the new level object. The wait began for the old one and
    // must not remove its replacement.
    engine::GameObject* replay = game.Facade().GetLevelSystem()->CurrLevel_Go.Get();
    game.world.StepSeconds(1.5f);

    EXPECT_EQ(game.StackNames().back(), "Top_Panel");
    // The string said lose, so a settlement that went through would have set this.
    EXPECT_FALSE(game.Facade().isLose);
    EXPECT_EQ(game.Facade().GetLevelSystem()->CurrLevel_Go.Get(), replay);
    EXPECT_FALSE(replay->DestroyPending());
    // The mask raised for the dropped settlement must not stay over the replayed level.
    EXPECT_FALSE(game.Active("ZZ"));
}

TEST_F(Settlement, WithoutALevelBeingPlayedDoesNothing) {
    game.Facade().RemoveLevelGo();
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    // Checked before any step: the call gives up before it raises the masks.
    EXPECT_FALSE(game.Active("ZZ"));
    EXPECT_FALSE(game.Active("UiZZ"));
    game.world.StepSeconds(1.6f);
    EXPECT_EQ(game.StackNames().back(), "Top_Panel");
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Info, "no level is being played"));
}

TEST_F(Settlement, ASecondOneWhileTheFirstRunsDoesNothing) {
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    game.world.StepSeconds(0.5f);
    game.Facade().ShowJieSuan_PanelInfo("lose-lamp_ani-ani");
    game.world.StepSeconds(1.1f);
    // The first settlement ends within 0.5 + 1.1 = 1.6 seconds. These further 1.6 would let a
    // second one finish too, had it been queued or begun its own wait.
    game.world.StepSeconds(1.6f);
    EXPECT_FALSE(game.Facade().isLose);
    EXPECT_EQ(game.Sounds(), (Names{"win"}));
    EXPECT_EQ(game.StackNames().back(), "JieSuan_Panel");
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Info, "a settlement is already running"));

    // Once it has ended, the next level's settlement runs again.
    game.Facade().LoadNextLevel();
    game.world.Step();
    game.Facade().ShowJieSuan_PanelInfo("lose-lamp_ani-ani");
    game.world.StepSeconds(1.6f);
    EXPECT_TRUE(game.Facade().isLose);
    // The list was not cleared in between, so it holds one sound for each settlement that ran.
    EXPECT_EQ(game.Sounds(), (Names{"win", "lose"}));
}

TEST(SettlementTestMode, SkipsTheRectangleAndBannerCallsButNotTheInterstitial) {
    FacadeFixture game;
    game.Load();
    // Test mode and the object tagged Level are put in place between Load and Start, so the game
    // finds both when it starts. No LoadLevel call is needed here.
    game.Facade().IsTest = true;
    game.world.AddObjects(R"({"objects": [{"name": "Alpha", "tag": "Level"}]})");
    game.Start();
    game.Facade().ShowJieSuan_PanelInfo("win-door_open-null");
    game.world.StepSeconds(1.6f);
    // The calls are not cleared after the start, so a banner call made there would fail this as
    // well.
    EXPECT_EQ(game.ads->calls, (Names{"ShowInterstitial"}));
    EXPECT_FALSE(game.Active("Alpha"));
}

// Pairs a system language name with the banner sprites expected for a win and for a loss.
struct BannerCase {
    const char* language;
    const char* win;
    const char* lose;
};

// Holds no game of its own: the language comes from the parameter, and the test builds a fresh
// game for each outcome, so the progress a win records cannot affect the loss.
class SettlementBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(SettlementBanner, FollowsTheSystemLanguage) {
    for (const bool won : {true, false}) {
        FacadeFixture game(GetParam().language);
        game.LoadAndStart();
        game.Facade().LoadLevel(&game.LevelAt(0));
        game.Facade().ShowJieSuan_PanelInfo(won ? "win-door_open-null" : "lose-door_open-null");
        game.world.StepSeconds(1.6f);
        EXPECT_EQ(SpriteName(game.Facade().jieSuanPanel()->Result_Img1.Get()),
                  won ? GetParam().win : GetParam().lose);
    }
}

// The three Chinese names share the zh banners, and the other languages, Japanese and Korean
// included, get the English ones. The last argument makes the language the test's name, which
// GoogleTest requires to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Languages, SettlementBanner,
    ::testing::Values(BannerCase{"Chinese", "yxcg_clear_zh", "yxsb_gameover_zh"},
                      BannerCase{"ChineseSimplified", "yxcg_clear_zh", "yxsb_gameover_zh"},
                      BannerCase{"ChineseTraditional", "yxcg_clear_zh", "yxsb_gameover_zh"},
                      BannerCase{"Japanese", "yxcg_clear_en", "yxsb_gameover_en"},
                      BannerCase{"Korean", "yxcg_clear_en", "yxsb_gameover_en"},
                      BannerCase{"English", "yxcg_clear_en", "yxsb_gameover_en"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST(SettlementPanel, Level30OffersOnlyTheNextButton) {
    FacadeFixture game;
    game.LoadAndStart();
    game::JieSuan_Panel& panel = *game.Facade().jieSuanPanel();
    // Both buttons are switched on first so that hiding them can be seen. Passing 29 leaves the
    // home button alone; 30 hides both and shows the next button.
    panel.ZhuYe_Bt->GetGameObject()->SetActive(true);
    panel.ResetLevel_Bt->GetGameObject()->SetActive(true);
    panel.ShowLevel30Bt(29);
    EXPECT_TRUE(panel.ZhuYe_Bt->GetGameObject()->ActiveSelf());
    panel.ShowLevel30Bt(30);
    EXPECT_TRUE(panel.NextStage_Bt->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel.ZhuYe_Bt->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel.ResetLevel_Bt->GetGameObject()->ActiveSelf());
}

}  // namespace
