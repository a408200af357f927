// The rewarded road in the shipped main scene: the hint shop's buttons ask the SDK facade for a
// video, the reward unlocks the current level's hints, and the roads where no video can play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/event/QBEventManager.h"
#include "game/GameFacade.h"
#include "game/RecordingSdk.h"
#include "game/hints/CatalogueAssets.h"
#include "game/screens/ScreensFixture.h"
#include "hints/TiShi_Mall_Panel.h"
#include "hints/TipMgr.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopDialogPlugin.h"
#include "sdk/desktop/DesktopGameClock.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#include "sdk/facade/AdsUtils.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/facade/QbSdk.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/LTLocalization.h"
#include "ui/UIManager.h"

namespace {

using game::QbSdk;
using game::RewardType;
using game::TipMgr;
using nlohmann::json;
using QBPluginSDK::Desktop::DesktopADSPlugin;
using QBPluginSDK::Desktop::DesktopDialogPlugin;

// An advert back end whose answers a test sets, recording the reason pending at each request.
class ScriptedAds : public game_test::RecordingAds {
  public:
    // What the back end answers for any advert id; a test changes these between requests.
    bool permission = true;
    bool ready = true;
    std::vector<RewardType> reasonsAtRequest;

    bool AdsIsPermission(const std::string&) override { return permission; }
    bool AdsIsReady(const std::string&) override { return ready; }
    int ShowRewardedVideo() override {
        // Reads the pending reason at the very moment of the request. A reason set only afterwards
        // would show here as the old value, which is how the tests prove the order.
        reasonsAtRequest.push_back(QbSdk::Instance()->mcuRewardType);
        return RecordingAds::ShowRewardedVideo();
    }
};

class RewardedRoad : public ::testing::Test {
  protected:
    // Clears the state that outlives a single test: the first-level tutorial, dialogs still open
    // and the advert helper's choice of texts. The scene is not started here, because a test may
    // first change catalogues or choose an SDK.
    RewardedRoad() {
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        game::LTLocalization::Init();
        DesktopDialogPlugin::CloseAll();
        // A process-wide singleton: every test starts from its first call.
        game::AdsUtils::SP().m_IsInit = false;
        // A callback left by an earlier test would point into a scene that is gone.
        game::AdsUtils::SP().m_Handler = {};
    }
    // Takes the back end out of the manager while the fixture still exists, and leaves no dialog
    // open for the next test.
    ~RewardedRoad() override {
        game::EXADSManager::Init(nullptr);
        DesktopDialogPlugin::CloseAll();
    }

    // One row of a hint catalogue in its JSON form. By default it is locked and has no picture, as
    // a text hint would be.
    static json Tip(int id, int level, const char* picture = "", bool unlocked = false) {
        return {{"Id", id}, {"Level", level}, {"TipImg", picture}, {"UnLock", unlocked}};
    }

    // The scene with the advert back end a test controls, level 1 being played.
    ScriptedAds& StartWithScriptedAds() {
        fixture.Start();
        // After the start-up's own adapter, 0.1 s in.
        fixture.StepSeconds(0.2f);
        // The reference is taken before the pointer is moved into the manager, which owns the
        // object from then on. It is good until the manager gets another back end, at the latest
        // in the destructor.
        auto ads = std::make_unique<ScriptedAds>();
        ScriptedAds& installed = *ads;
        game::EXADSManager::Init(std::move(ads));
        PlayLevel1();
        // The level's banner and rectangle.
        installed.calls.clear();
        return installed;
    }
    // The scene on the desktop SDK running on game time, level 1 being played and a video loaded.
    DesktopADSPlugin& StartOnTheDesktopSdk() {
        // Chosen before Start, so the scene's own start-up builds this system. It runs on game
        // time, so StepSeconds also moves loading and playback on.
        game::EXPluginSDKUtil::UseSystem([] {
            return std::make_unique<QBPluginSDK::Desktop::QBPluginSDKDesktop>(
                QBPluginSDK::Desktop::DesktopGameClock::Clock());
        });
        fixture.Start();
        PlayLevel1();
        // Gives the network time to load a video; the check below confirms that one is ready, so a
        // failure later in a test is not due to an empty network.
        fixture.StepSeconds(3.0f);
        auto ads = std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDK::QBPluginSDKMgr::QBADSPlugin());
        EXPECT_NE(ads, nullptr);
        // The network answers from its own thread.
        ads->Worker().WaitIdle();
        EXPECT_TRUE(game::EXADSManager::AdsIsReady(game::EXADSManager::RewardedvideoAdsID));
        return *ads;
    }
    // Hints belong to the level being played, so the tests need a current level before any reward
    // can unlock something.
    void PlayLevel1() {
        game::Level& level = fixture.LevelAt(0);
        fixture.Facade().LoadLevel(&level);
        fixture.Step();
    }

    TipMgr& Tips() const { return *TipMgr::Instance.Get(); }
    QbSdk& Sdk() const { return *QbSdk::Instance(); }
    // True when at least one hint of the level is unlocked; hints of other levels do not count.
    bool Unlocked(const std::vector<game::Tip>& tips, int level) const {
        return std::any_of(tips.begin(), tips.end(),
                           [&](const game::Tip& t) { return t.Level == level && t.UnLock; });
    }
    // Names the shop pages that are fully visible, with a space after each: "text " for the text
    // page alone, nothing when none is shown. A page in the middle of a fade has an alpha below 1
    // and counts as hidden.
    std::string Pages() const {
        const game::TiShi_Mall_Panel& shop = *Tips().tiShi_Mall_Panel.Get();
        const auto shown = [](const engine::Ref<engine::CanvasGroup>& page) { return page->alpha == 1.0f; };
        std::string pages;
        if (shown(shop.Mall_Panel)) pages += "purchase ";
        if (shown(shop.TextTip_Panel)) pages += "text ";
        if (shown(shop.AnwserTip_Panel)) pages += "answer ";
        return pages;
    }
    std::string TopPanel() const {
        const std::vector<std::string> stack = fixture.StackNames();
        return stack.empty() ? "" : stack.back();
    }
    // Tells whether someone still waits for the end of the video. An entry marked dirty does not
    // count, so a list that holds only such entries gives false, as does a missing tag.
    bool SubscribedToTheVideosEnd() const {
        const auto& tags = Quenby::QBEventManager::SP()->TagMaps();
        auto it = tags.find("RewardedVideoOverADS");
        if (it == tags.end()) return false;
        return std::any_of(it->second.begin(), it->second.end(),
                           [](const auto& entry) { return !entry->isDirty; });
    }

    // Must stand before the fixture: members are built in this order, and the fixture reads its
    // data from the catalogue root. It is also destroyed after the fixture.
    hints_test::ShippedCatalogues shipped_;
    screens_test::ScreensFixture fixture{hints_test::ShippedCatalogues::Root(), "English"};
};

// The test switch goes ahead of the advert switch: with adverts off the reward still comes, inside
// the same call and with no request to the back end. The reason is recorded all the same, and it
// decides that only the answer hint is unlocked.
TEST_F(RewardedRoad, TestSwitch_GrantsTheAnswerAtOnceWithoutAnAdvert_EvenWithAdvertsOff) {
    ScriptedAds& ads = StartWithScriptedAds();
    Sdk().IsInitAd = false;
    Sdk().OpenTestMode_RewardeAd = true;
    fixture.Facade().OnWatchAd_ByGetAnswerTipBtn();
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_EQ(Sdk().mcuRewardType, RewardType::AnwserTip);
    EXPECT_TRUE(Unlocked(Tips().AnwserTips(), 1));
    EXPECT_FALSE(Unlocked(Tips().TextTips(), 1));
    EXPECT_EQ(Pages(), "answer ");
}

// With both switches off the button has no effect at all, not even the dialog that a missing video
// would bring up.
TEST_F(RewardedRoad, AdvertsOffAndNoTestSwitch_AskForNothingAndGrantNothing) {
    ScriptedAds& ads = StartWithScriptedAds();
    Sdk().IsInitAd = false;
    fixture.Facade().OnWatchAd_ByGetTextTipBtn();
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(Unlocked(Tips().TextTips(), 1));
    EXPECT_FALSE(DesktopDialogPlugin::Top());
}

// The three requests come one after another with no video ending between them. The recorded list
// shows that each request already saw its own reason and not the one before.
TEST_F(RewardedRoad, EachButtonRecordsItsReasonBeforeAskingForTheVideo) {
    ScriptedAds& ads = StartWithScriptedAds();
    fixture.Facade().OnWatchAd_ByGetAnswerTipBtn();
    fixture.Facade().OnWatchAd_ByOpenTishiPanel();
    fixture.Facade().OnWatchAd_ByGetTextTipBtn();
    EXPECT_EQ(
        ads.reasonsAtRequest,
        (std::vector<RewardType>{RewardType::AnwserTip, RewardType::OpenTishiPanel, RewardType::TextTip}));
    EXPECT_TRUE(SubscribedToTheVideosEnd());
    // Nothing is granted until the video ends.
    EXPECT_FALSE(Unlocked(Tips().TextTips(), 1));
    EXPECT_FALSE(Unlocked(Tips().AnwserTips(), 1));
}

// Three ways for a request to fail. In the last case both answers are no and the permission text
// must win, so permission is checked before readiness.
TEST_F(RewardedRoad, NoPermissionOrNoVideo_ShowsTheOneButtonDialogAndWaitsForNothing) {
    struct Case {
        bool permission;
        bool ready;
        const char* message;
    };
    ScriptedAds& ads = StartWithScriptedAds();
    for (const Case& c : {Case{false, true, "No Permission!"}, Case{true, false, "No RewardedVideo!"},
                          Case{false, false, "No Permission!"}}) {
        SCOPED_TRACE(c.message);
        ads.permission = c.permission;
        ads.ready = c.ready;
        fixture.Facade().OnWatchAd_ByGetTextTipBtn();
        // The list is not cleared between cases, so it also shows that none of the earlier rounds
        // asked for a video.
        EXPECT_TRUE(ads.reasonsAtRequest.empty());
        EXPECT_FALSE(SubscribedToTheVideosEnd());
        const auto dialog = DesktopDialogPlugin::Top();
        // Has to stop the test on failure, since the dialog is read right after.
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, "");
        EXPECT_EQ(dialog->msg, c.message);
        EXPECT_EQ(dialog->close, "close");
        EXPECT_EQ(dialog->ok, "");
        // Closing it answers the game's dialog manager and grants nothing.
        DesktopDialogPlugin::Answer(dialog->id, false);
        fixture.Step();
        EXPECT_FALSE(DesktopDialogPlugin::Top());
        EXPECT_FALSE(Unlocked(Tips().TextTips(), 1));
    }
    // Each closed dialog was still registered when its answer came in; otherwise the manager would
    // have logged this warning.
    EXPECT_FALSE(fixture.world.Log().Contains("undefined id:"));
}

// "Chinese" counts as simplified, while the traditional form gets the English texts like any other
// language.
TEST_F(RewardedRoad, DialogTexts_AreChineseForSimplifiedChineseOnly) {
    struct Case {
        const char* language;
        const char* noPermission;
        const char* noReady;
        const char* close;
    };
    const Case cases[] = {
        {"ChineseSimplified", "没有权限，无法获得广告!", "视频广告未填充!", "关闭"},
        {"Chinese", "没有权限，无法获得广告!", "视频广告未填充!", "关闭"},
        {"ChineseTraditional", "No Permission!", "No RewardedVideo!", "close"},
        {"Japanese", "No Permission!", "No RewardedVideo!", "close"},
    };
    for (const Case& c : cases) {
        engine::Platform::SetLanguageOverride(c.language);
        game::AdsUtils& utils = game::AdsUtils::SP();
        // The texts are chosen on the first Init only, so the flag is cleared to make every row
        // choose again.
        utils.m_IsInit = false;
        utils.Init();
        EXPECT_EQ(utils.m_NoPermission, c.noPermission) << c.language;
        EXPECT_EQ(utils.m_NoReady, c.noReady) << c.language;
        EXPECT_EQ(utils.m_CloseBtn, c.close) << c.language;
        // Only the first call chooses.
        engine::Platform::SetLanguageOverride("English");
        utils.Init();
        EXPECT_EQ(utils.m_NoReady, c.noReady) << c.language;
    }
}

// Follows a reward across two threads. The network reports it on its own thread, the report waits,
// and the next frame of the game unlocks the hint, shows the page, saves the catalogue and ends
// the subscription.
TEST_F(RewardedRoad, AVideoWatchedToTheEnd_IsGrantedOnTheMainThreadInTheNextFrame) {
    DesktopADSPlugin& network = StartOnTheDesktopSdk();
    // The shop is opened first so that its pages can be checked once the reward has been granted.
    game::UIManager::Instance().PushPanel(game::UIPanelType::TiShi_Mall_Panel);
    fixture.Facade().OnWatchAd_ByGetTextTipBtn();
    fixture.Step();
    ASSERT_TRUE(network.Screen().fullScreen);
    // Long enough for the video to count as watched, which the check on rewardEarned confirms
    // before it is closed.
    fixture.StepSeconds(16.0f);
    network.Worker().WaitIdle();
    ASSERT_TRUE(network.Screen().fullScreen->rewardEarned);
    network.Close();
    // The network's thread has reported the reward; the game has not acted on it yet.
    network.Worker().WaitIdle();
    EXPECT_FALSE(Unlocked(Tips().TextTips(), 1));
    fixture.Step();
    EXPECT_TRUE(Unlocked(Tips().TextTips(), 1));
    EXPECT_FALSE(Unlocked(Tips().AnwserTips(), 1));
    EXPECT_EQ(Pages(), "text ");
    EXPECT_FALSE(SubscribedToTheVideosEnd());
    // The first three bytes of the saved file come before the JSON text and are cut off.
    const json saved = json::parse(game_test::ReadRaw(fixture.world.DataDir() / "TextTip.json").substr(3));
    // Goes through the whole saved catalogue: level 1 is unlocked and the hints of all other
    // levels are still locked, so the reward did not spill over.
    for (const json& tip : saved) EXPECT_EQ(tip["UnLock"].get<bool>(), tip["Level"].get<int>() == 1) << tip;
}

// Closed after 5 s, before the reward is earned. The saved file is compared byte for byte, so even
// a rewrite with other contents would be noticed.
TEST_F(RewardedRoad, AVideoClosedEarly_GrantsNothing) {
    DesktopADSPlugin& network = StartOnTheDesktopSdk();
    const std::string before = game_test::ReadRaw(fixture.world.DataDir() / "AnswerTip.json");
    fixture.Facade().OnWatchAd_ByGetAnswerTipBtn();
    fixture.StepSeconds(5.0f);
    network.Close();
    network.Worker().WaitIdle();
    // Several frames pass so that a reward reported late would still reach the game before the
    // checks.
    fixture.Step(3);
    EXPECT_FALSE(network.Screen().fullScreen);
    EXPECT_FALSE(Unlocked(Tips().AnwserTips(), 1));
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "AnswerTip.json"), before);
}

// Hands the result straight to the facade, with no video involved. Of two locked hints the text
// one goes first, and the answer stays locked for another reward.
TEST_F(RewardedRoad, OpeningTheShop_UnlocksTheTextHintFirst) {
    StartWithScriptedAds();
    Sdk().RewardAdResultCallBack(RewardType::OpenTishiPanel);
    fixture.Step();
    EXPECT_EQ(TopPanel(), "TiShi_Mall_Panel");
    EXPECT_TRUE(Unlocked(Tips().TextTips(), 1));
    EXPECT_FALSE(Unlocked(Tips().AnwserTips(), 1));
    EXPECT_EQ(Pages(), "text ");
}

TEST_F(RewardedRoad, OpeningTheShop_WithTheTextHintUnlocked_UnlocksAndShowsTheAnswer) {
    StartWithScriptedAds();
    // Unlocks the text hint of level 1 beforehand, so the same reward has to move on to the answer
    // hint.
    Tips().UpdateTextTipInfo(1);
    Sdk().RewardAdResultCallBack(RewardType::OpenTishiPanel);
    fixture.Step();
    EXPECT_TRUE(Unlocked(Tips().AnwserTips(), 1));
    EXPECT_EQ(Pages(), "answer ");
}

TEST_F(RewardedRoad, OpeningTheShop_WithTheTextUnlockedAndNoAnswerHint_OnlyOpensTheShop) {
    // The catalogues are replaced before the scene starts. Level 1 has its text hint already
    // unlocked and no answer hint, as the only answer row belongs to level 2, so the reward finds
    // nothing to unlock.
    hints_test::ShippedCatalogues::Replace("TextTip", json::array({Tip(1, 1, "", true), Tip(2, 2)}));
    hints_test::ShippedCatalogues::Replace("AnswerTip", json::array({Tip(5, 2, "tip_2")}));
    StartWithScriptedAds();
    // Both files are read after the start and before the reward, so any difference later would
    // come from the reward alone.
    const std::string text = game_test::ReadRaw(fixture.world.DataDir() / "TextTip.json");
    const std::string answers = game_test::ReadRaw(fixture.world.DataDir() / "AnswerTip.json");
    Sdk().RewardAdResultCallBack(RewardType::OpenTishiPanel);
    fixture.Step();
    EXPECT_EQ(TopPanel(), "TiShi_Mall_Panel");
    EXPECT_EQ(Pages(), "");
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "TextTip.json"), text);
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "AnswerTip.json"), answers);
    // The only answer hint is that of level 2; it must not be unlocked in place of the one level 1
    // lacks.
    EXPECT_FALSE(Tips().AnwserTips().front().UnLock);
}

}  // namespace
