// The desktop SDK's advert network, analytics and vendor calls, on a manual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <limits>
#include <thread>

#include "../AdsFixture.h"
#include "../RecordingAdsListener.h"
#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/ads/QBBannerUnit.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAdsConfig.h"
#include "sdk/desktop/DesktopDialogPlugin.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "support/TestPaths.h"

namespace {

using QBPluginSDK::QBPluginSDKMgr;
using QBPluginSDK::Desktop::DesktopAdKind;
using QBPluginSDK::Desktop::DesktopAdsConfig;
using QBPluginSDK::Desktop::DesktopDialogPlugin;
using QBPluginSDK::Desktop::QBPluginSDKDesktop;
using Calls = std::vector<std::string>;

// Parse_ReadsEveryFieldWithDefaults counts these six units, so adding one here changes that test
// too. Fields left out fall back to defaults: "banner" gives no size and comes out as 640 x 100.
// "flaky" fails two loads and then succeeds, while "refused" loads normally but denies permission.
constexpr const char* kConfig = R"({
  "units": {
    "banner":        { "type": "banner", "loadSeconds": 1.0 },
    "rect":          { "type": "rectangle", "loadSeconds": 1.0, "width": 300, "height": 250 },
    "interstitial":  { "type": "interstitial", "loadSeconds": 2.0 },
    "rewardedvideo": { "type": "rewardedvideo", "loadSeconds": 2.0, "videoSeconds": 15, "rewardAmount": 2 },
    "flaky":         { "type": "banner", "loadSeconds": 1.0, "failLoads": 2, "failReason": "timeout" },
    "refused":       { "type": "rewardedvideo", "loadSeconds": 0.5, "permission": false }
  }
})";

// The desktop system on a clock the test moves.
class DesktopSdk : public ::testing::Test {
  protected:
    // The raw pointer is taken before the move, because the manager owns the system from then on.
    // Ads() is read after InitADS, and a test that calls InitADS again has to fetch the plug-in
    // again as well.
    void SetUp() override {
        auto system = std::make_unique<QBPluginSDKDesktop>([now = now_] { return now->load(); });
        system_ = system.get();
        QBPluginSDKMgr::Init(std::move(system));
        QBPluginSDKMgr::InitADS(kConfig, 1.0f);
        QBPluginSDKMgr::SetADSListener(&listener_);
        ads_ = system_->Ads();
    }
    // The manager and the system live on after the fixture, but listener_ does not, so it is
    // detached here. The override file is a static setting and would otherwise decide the
    // configuration of the next test.
    void TearDown() override {
        QBPluginSDKMgr::SetADSListener(nullptr);
        QBPluginSDK::Desktop::QBPluginSDKDesktop::SetAdsConfigOverrideFile({});
    }
    // Moves the clock and waits until the network has answered everything due.
    void Advance(double seconds) {
        *now_ = now_->load() + seconds;
        // Answers come from the worker's own thread, so an expectation checked without this wait
        // would race with them. Advance(0.0) moves no time and serves only to let calls that are
        // already due arrive.
        ads_->Worker().WaitIdle();
    }
    // This only starts the load. The answer comes once Advance has moved the clock by the unit's
    // loadSeconds.
    void CreateAndLoad(const std::string& id) {
        ads_->Create(id);
        ads_->LoadAds(id);
    }

    // Shared with the system, which outlives the test in the plug-in manager.
    std::shared_ptr<std::atomic<double>> now_ = std::make_shared<std::atomic<double>>(100.0);
    // Borrowed from the manager, which owns the system.
    QBPluginSDKDesktop* system_ = nullptr;
    std::shared_ptr<QBPluginSDK::Desktop::DesktopADSPlugin> ads_;
    sdk_test::RecordingAdsListener listener_;
};

// The clock starts at 100.0, so the one-second load is due at 101.0: at 100.9 nothing may have
// been reported, and the last tenth brings the answer.
TEST_F(DesktopSdk, Load_AnswersAfterItsDelayFromTheWorkerThread) {
    CreateAndLoad("banner");
    Advance(0.9);
    EXPECT_EQ(listener_.Take(), Calls{});
    EXPECT_FALSE(ads_->AdsIsReady("banner"));
    Advance(0.1);
    EXPECT_EQ(listener_.Take(), Calls{"onAdLoaded(banner)"});
    EXPECT_TRUE(ads_->AdsIsReady("banner"));
    // A single answer leaves a single recorded thread, and it is not the test's own. Listeners
    // therefore have to expect calls from outside the main thread.
    ASSERT_EQ(listener_.Threads().size(), 1u);
    EXPECT_NE(listener_.Threads()[0], std::this_thread::get_id());
}

TEST_F(DesktopSdk, FailLoads_FailsTheFirstLoadsWithItsReason) {
    // The count of failures belongs to the unit's id and survives a repeated Create. With
    // failLoads at 2, attempts one and two fail and the third loads; if Create reset the count,
    // every attempt would fail.
    for (int attempt = 0; attempt < 3; ++attempt) {
        CreateAndLoad("flaky");
        Advance(1.0);
    }
    EXPECT_EQ(listener_.Take(), (Calls{"onAdFailedToLoad(flaky,timeout)", "onAdFailedToLoad(flaky,timeout)",
                                       "onAdLoaded(flaky)"}));
}

// An id missing from the configuration does not throw. It is logged as a warning, its load is
// answered with a failure so that the caller is not left waiting, and permission is denied.
TEST_F(DesktopSdk, UnknownUnit_WarnsAndEveryLoadFails) {
    engine::LogCapture log;
    CreateAndLoad("nosuch");
    Advance(1.0);
    EXPECT_EQ(listener_.Take(), Calls{"onAdFailedToLoad(nosuch,unknown unit)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no unit \"nosuch\""));
    EXPECT_FALSE(ads_->IsPermission("nosuch"));
}

TEST_F(DesktopSdk, Banner_IsPlacedWhereAskedOnceWantedAndLoaded) {
    engine::Platform::SetScreenSize(1080, 1920);
    CreateAndLoad("rect");
    // For a banner or rectangle, both the wish to show and the position may come before the load
    // has finished. They are remembered, and the advert appears by itself when the load succeeds,
    // with no second ShowAds.
    ads_->ShowAds("rect");
    ads_->ForceUpdatePosition("rect", 540, 1500);
    EXPECT_TRUE(ads_->Screen().placed.empty());
    Advance(1.0);
    auto placed = ads_->Screen().placed;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].id, "rect");
    EXPECT_EQ(placed[0].kind, DesktopAdKind::Rectangle);
    EXPECT_EQ(std::tuple(placed[0].x, placed[0].y, placed[0].width, placed[0].height),
              std::tuple(540, 1500, 300, 250));
    ads_->HideAds("rect");
    EXPECT_TRUE(ads_->Screen().placed.empty());
}

// The reported x and y are the centre of the advert: 540 is half of 1080, and 1870 is 1920 less
// half the height of 100, so the banner rests on the lower edge.
TEST_F(DesktopSdk, Banner_NeverPositioned_SitsAtTheBottomCentre) {
    engine::Platform::SetScreenSize(1080, 1920);
    CreateAndLoad("banner");
    Advance(1.0);
    ads_->ShowAds("banner");
    auto placed = ads_->Screen().placed;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(std::tuple(placed[0].x, placed[0].y, placed[0].width, placed[0].height),
              std::tuple(540, 1870, 640, 100));
}

// The game passes 1 / its UI scale: a placed advert keeps its share of any screen size.
TEST_F(DesktopSdk, PlacedAdverts_AreSizedByTheScaleFactorOfTheirInit) {
    // Expected size in pixels after the default 640 x 100 has been multiplied by the scale factor.
    struct Case {
        float scaleFactor;
        int width, height;
    };
    engine::Platform::SetScreenSize(720, 1280);
    // Sizes are rounded to the nearest pixel: two thirds of 640 is 426.67 and gives 427, and two
    // thirds of 100 is 66.67 and gives 67. Zero and NaN cannot scale anything, so both act as a
    // factor of 1 and leave 640 x 100.
    for (const Case& c : {Case{2.0f / 3.0f, 427, 67}, Case{0.5f, 320, 50}, Case{0.0f, 640, 100},
                          Case{std::numeric_limits<float>::quiet_NaN(), 640, 100}}) {
        // The factor is applied by InitADS, so each case initialises again and then works on the
        // plug-in that results.
        QBPluginSDKMgr::InitADS(kConfig, c.scaleFactor);
        ads_ = system_->Ads();
        CreateAndLoad("banner");
        Advance(1.0);
        ads_->ShowAds("banner");
        const auto placed = ads_->Screen().placed;
        ASSERT_EQ(placed.size(), 1u) << c.scaleFactor;
        // The centre lies half a height above the lower edge, in integer division: for a height of
        // 67 that is 1280 - 33 = 1247.
        EXPECT_EQ(std::tuple(placed[0].x, placed[0].y, placed[0].width, placed[0].height),
                  std::tuple(360, 1280 - c.height / 2, c.width, c.height))
            << c.scaleFactor;
    }
    // The screen size is static state shared between tests, so it goes back to the 1080 x 1920
    // used by the other placement tests.
    engine::Platform::SetScreenSize(1080, 1920);
}

TEST_F(DesktopSdk, Interstitial_CoversTheScreenUntilClosed) {
    CreateAndLoad("interstitial");
    // Unlike a banner, an interstitial asked for before its load has ended covers nothing; the
    // test asks again once it is loaded.
    ads_->ShowAds("interstitial");
    EXPECT_FALSE(ads_->Screen().fullScreen);
    Advance(2.0);
    // Discards the onAdLoaded call, so that the comparisons below see only what showing and
    // closing cause.
    listener_.Take();
    ads_->ShowAds("interstitial");
    Advance(0.0);
    EXPECT_EQ(listener_.Take(), Calls{"onAdOpened(interstitial)"});
    ASSERT_TRUE(ads_->Screen().fullScreen);
    EXPECT_EQ(ads_->Screen().fullScreen->kind, DesktopAdKind::Interstitial);
    // An advert on screen is already used up and no longer counts as ready.
    EXPECT_FALSE(ads_->AdsIsReady("interstitial"));
    // An interstitial has no time limit: a minute later it still covers the screen, and it takes
    // Close to remove it.
    Advance(60.0);
    EXPECT_TRUE(ads_->Screen().fullScreen);
    ads_->Close();
    Advance(0.0);
    EXPECT_EQ(listener_.Take(), Calls{"onAdClosed(interstitial)"});
    EXPECT_FALSE(ads_->Screen().fullScreen);
}

TEST_F(DesktopSdk, RewardedVideo_ClosedEarly_ReportsSkipped) {
    CreateAndLoad("rewardedvideo");
    Advance(2.0);
    listener_.Take();
    ads_->ShowAds("rewardedvideo");
    // Five of the fifteen seconds have been watched, which leaves 10.0 and no reward yet.
    Advance(5.0);
    EXPECT_EQ(listener_.Take(), (Calls{"onAdStarted(rewardedvideo)", "onAdOpened(rewardedvideo)"}));
    ASSERT_TRUE(ads_->Screen().fullScreen);
    EXPECT_DOUBLE_EQ(ads_->Screen().fullScreen->secondsLeft, 10.0);
    EXPECT_FALSE(ads_->Screen().fullScreen->rewardEarned);
    ads_->Close();
    // Together with the five seconds watched, these twenty go well past the video's length. The
    // result must still be "skipped" with an amount of 0, because closing fixes the outcome. It is
    // reported before onAdClosed, so a listener knows the result by the time the advert is gone.
    Advance(20.0);
    EXPECT_EQ(listener_.Take(),
              (Calls{"onAdRewarded(rewardedvideo,skipped,0.000000)", "onAdClosed(rewardedvideo)"}));
}

TEST_F(DesktopSdk, RewardedVideo_WatchedToTheEnd_ReportsComplete) {
    CreateAndLoad("rewardedvideo");
    Advance(2.0);
    ads_->ShowAds("rewardedvideo");
    // Exactly the video's length: at the boundary nothing is left and the reward counts as earned.
    // The video nevertheless stays on screen until it is closed.
    Advance(15.0);
    ASSERT_TRUE(ads_->Screen().fullScreen);
    EXPECT_TRUE(ads_->Screen().fullScreen->rewardEarned);
    EXPECT_DOUBLE_EQ(ads_->Screen().fullScreen->secondsLeft, 0.0);
    // Drops the load and opening calls. The reward turning up in the next Take shows that it is
    // reported on closing, not at the moment it is earned.
    listener_.Take();
    ads_->Close();
    Advance(0.0);
    EXPECT_EQ(listener_.Take(),
              (Calls{"onAdRewarded(rewardedvideo,complete,2.000000)", "onAdClosed(rewardedvideo)"}));
}

// Readiness and permission are separate answers: the unit loads after half a second and is ready,
// yet ShowAds has no effect because permission is refused.
TEST_F(DesktopSdk, RefusedPermission_AnswersFalseAndShowsNothing) {
    CreateAndLoad("refused");
    Advance(0.5);
    EXPECT_TRUE(ads_->AdsIsReady("refused"));
    EXPECT_FALSE(ads_->IsPermission("refused"));
    EXPECT_TRUE(ads_->IsPermission("rewardedvideo"));
    ads_->ShowAds("refused");
    Advance(0.0);
    EXPECT_FALSE(ads_->Screen().fullScreen);
}

TEST_F(DesktopSdk, Destory_DropsALoadUnderWay) {
    CreateAndLoad("banner");
    ads_->Destory("banner");
    // Five seconds is far beyond the one-second load, so silence here means that the load was
    // dropped and is not merely late.
    Advance(5.0);
    EXPECT_EQ(listener_.Take(), Calls{});
}

TEST_F(DesktopSdk, SystemCalls_ChannelQuitAndConsent) {
    engine::LogCapture log;
    EXPECT_EQ(QBPluginSDKMgr::ChannelName(), build::kDesktopChannel);
    QBPluginSDKMgr::AgreeUserAgreement();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AgreeUserAgreement"));
    QBPluginSDKMgr::SetAppPauseOnBackground(true);
    EXPECT_TRUE(system_->PausesOnBackground());
    EXPECT_FALSE(engine::Platform::QuitRequested());
    // The back key asks first; only a confirmed answer ends the run.
    QBPluginSDKMgr::ExiteGame();
    EXPECT_FALSE(engine::Platform::QuitRequested());
    const auto question = DesktopDialogPlugin::Top();
    // The question is dereferenced next, so the test has to stop here if no dialog is open. Its id
    // ties the answer to this very dialog.
    ASSERT_TRUE(question);
    DesktopDialogPlugin::Answer(question->id, true);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The quit request is static platform state. Left standing, it would break any later check
    // that expects no request.
    engine::Platform::CancelQuit();
}

TEST_F(DesktopSdk, Analytics_LogsEventIdsAndParameterNamesOnly) {
    QBPluginSDKMgr::InitAnalysis(R"({"log": true})");
    engine::LogCapture log;
    // Parameter values can identify a player, so the log line for "settle" carries the names
    // "level player" and must not contain the text "p-secret".
    const QBPluginSDK::AnalyticsParameters parameters{{"level", std::int64_t{12}},
                                                      {"player", std::string("p-secret")}};
    QBPluginSDKMgr::QBAnalysisPlugin()->CustomEvent("解锁关卡 12", nullptr);
    QBPluginSDKMgr::QBAnalysisPlugin()->CustomEvent("settle", &parameters);
    QBPluginSDKMgr::QBAnalysisPlugin()->onFaild("3", "timeout");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "analytics: event \"解锁关卡 12\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "analytics: event \"settle\" with level player"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "analytics: failed \"3\": timeout"));
    EXPECT_FALSE(log.Contains("p-secret"));
}

TEST_F(DesktopSdk, Analytics_CanBeSilenced) {
    QBPluginSDKMgr::InitAnalysis(R"({"log": false})");
    // Capturing starts after InitAnalysis, so the check for an empty log covers the event call
    // alone.
    engine::LogCapture log;
    QBPluginSDKMgr::QBAnalysisPlugin()->CustomEvent("解锁关卡 12", nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopSdk, CustomMethod_LogsTheCallWithoutItsData) {
    // This list decides which names CustomMethod accepts; a name outside it, such as "Nobody",
    // gets a warning and no exception. For an accepted call the log gives the number of values but
    // not their content, and nullopt counts as 0 values.
    QBPluginSDKMgr::InitOtherSDK(R"({"sdks": ["Tap", "OppoGameCenter"]})");
    engine::LogCapture log;
    auto other = QBPluginSDKMgr::QBOtherSDKPlugin();
    other->CustomMethod("Tap", "CheckRealNameInfoByUUID", std::vector<std::string>{"uuid-0042"});
    other->CustomMethod("OppoGameCenter", "DoGetVerifiedInfo", std::nullopt);
    other->CustomMethod("Nobody", "Call", std::nullopt);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "CustomMethod Tap.CheckRealNameInfoByUUID with 1 value"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "CustomMethod OppoGameCenter.DoGetVerifiedInfo with 0 values"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no SDK \"Nobody\""));
    EXPECT_FALSE(log.Contains("uuid-0042"));
}

TEST_F(DesktopSdk, OverrideFile_ReplacesTheAdsConfiguration) {
    testing_support::TempDir dir;
    const auto file = dir / "ads.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before InitADS reads it. With failLoads at -1 both loads below fail, and without a
    // failReason the reason is "no fill".
    std::ofstream(file) << R"({"units": {"banner": {"type": "banner", "failLoads": -1}}})";
    // The path has to be set before InitADS, which is the call that reads the configuration.
    QBPluginSDKDesktop::SetAdsConfigOverrideFile(file);
    QBPluginSDKMgr::InitADS(kConfig, 1.0f);
    ads_ = system_->Ads();
    for (int attempt = 0; attempt < 2; ++attempt) {
        CreateAndLoad("banner");
        Advance(1.0);
    }
    EXPECT_EQ(listener_.Take(),
              (Calls{"onAdFailedToLoad(banner,no fill)", "onAdFailedToLoad(banner,no fill)"}));
    // The file replaces the whole configuration and is not merged with it: "rewardedvideo" exists
    // only in kConfig, so it is now an unknown unit.
    EXPECT_FALSE(ads_->IsPermission("rewardedvideo"));
}

TEST_F(DesktopSdk, OverrideFile_MissingFallsBackToTheAssetWithAnError) {
    engine::LogCapture log;
    QBPluginSDKDesktop::SetAdsConfigOverrideFile("/nonexistent/ads.json");
    QBPluginSDKMgr::InitADS(kConfig, 1.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "/nonexistent/ads.json: cannot read the ads configuration"));
    // Permission for a unit that only kConfig defines shows that the configuration passed to
    // InitADS was used after the error.
    EXPECT_TRUE(system_->Ads()->IsPermission("rewardedvideo"));
}

TEST(DesktopAdsConfig, Parse_ReadsEveryFieldWithDefaults) {
    const DesktopAdsConfig config = DesktopAdsConfig::Parse(kConfig, "QBADSCfg");
    ASSERT_EQ(config.units.size(), 6u);
    const auto& banner = config.units.at("banner");
    EXPECT_EQ(banner.kind, DesktopAdKind::Banner);
    EXPECT_EQ(std::tuple(banner.width, banner.height, banner.failLoads, banner.permission),
              std::tuple(640, 100, 0, true));
    const auto& video = config.units.at("rewardedvideo");
    EXPECT_EQ(video.kind, DesktopAdKind::RewardedVideo);
    EXPECT_DOUBLE_EQ(video.videoSeconds, 15.0);
    EXPECT_FLOAT_EQ(video.rewardAmount, 2.0f);
    EXPECT_EQ(config.units.at("flaky").failReason, "timeout");
    EXPECT_FALSE(config.units.at("refused").permission);
}

TEST(DesktopAdsConfig, Parse_ErrorsNameTheSourceAndPlace) {
    struct Case {
        const char* text;
        const char* error;
        // Number of units that remain after the error. A bad unit is dropped by itself: when "a"
        // is not an object, "b" is still read, which makes 1.
        std::size_t units;
    };
    // Each expected error is only part of the logged text. The big numbers probe narrowing:
    // 4294967297 is 2^32 + 1 and would wrap to a width of 1, and 1e39 is beyond the largest float.
    // 1e999 is too large even for a double, so the text already fails as JSON and no unit is
    // named.
    const Case cases[] = {
        {"not json", "QBADSCfg: not a JSON object", 0},
        {R"({"unit": {}})", "QBADSCfg: \"units\" is missing or not an object", 0},
        {R"({"units": {"a": 3, "b": {"type": "banner"}}})", "QBADSCfg: units.a is not an object", 1},
        {R"({"units": {"a": {"type": "popup"}}})", "QBADSCfg: units.a.type: unknown \"popup\"", 0},
        {R"({"units": {"a": {}}})", "QBADSCfg: units.a.type: missing", 0},
        {R"({"units": {"a": {"type": "banner", "loadSeconds": -1}}})",
         "QBADSCfg: units.a.loadSeconds: must be", 0},
        {R"({"units": {"a": {"type": "banner", "width": 0}}})", "QBADSCfg: units.a.width: must be", 0},
        {R"({"units": {"a": {"type": "banner", "colour": "red"}}})",
         "QBADSCfg: units.a.colour: unknown field", 0},
        {R"({"units": {"a": {"type": "rewardedvideo", "videoSeconds": 0}}})", "units.a.videoSeconds: must be",
         0},
        {R"({"units": {"a": {"type": "banner", "width": 4294967297}}})",
         "units.a.width: must be an integer > 0 that fits 32 bits", 0},
        {R"({"units": {"a": {"type": "banner", "failLoads": 99999999999}}})",
         "units.a.failLoads: must be an integer that fits 32 bits", 0},
        {R"({"units": {"a": {"type": "rewardedvideo", "rewardAmount": 1e39}}})",
         "units.a.rewardAmount: must be a finite number", 0},
        {R"({"units": {"a": {"type": "rewardedvideo", "videoSeconds": 1e999}}})",
         "QBADSCfg: not a JSON object", 0},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const DesktopAdsConfig config = DesktopAdsConfig::Parse(c.text, "QBADSCfg");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.text;
        EXPECT_EQ(config.units.size(), c.units) << c.text;
    }
}

// The whole road on a desktop: adapter-built units, the network's worker thread, Loom.
class DesktopRoad : public sdk_test::AdsFixture {
  protected:
    // A new event manager and scheduler keep handlers and timers of earlier tests out. The ads
    // manager starts loading its units during Init, which is why the tests below only move the
    // clock and never ask for a load.
    void SetUp() override {
        Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
        Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
        auto system = std::make_unique<QBPluginSDKDesktop>([now = now_] { return now->load(); });
        desktop_ = system.get();
        QBPluginSDKMgr::Init(std::move(system));
        manager_ = std::make_unique<game::QBAdsManager>();
        manager_->Init(FourUnits(), kConfig, 1.0f);
        NextFrame();
    }
    // Moves the clock, lets the network answer, then runs one frame.
    void Advance(double seconds) {
        *now_ = now_->load() + seconds;
        // The wait has to precede the frame: a frame run before the worker had answered would have
        // nothing to pass on to the game's units.
        desktop_->Ads()->Worker().WaitIdle();
        NextFrame();
    }

    std::shared_ptr<std::atomic<double>> now_ = std::make_shared<std::atomic<double>>(0.0);
    QBPluginSDKDesktop* desktop_ = nullptr;
};

TEST_F(DesktopRoad, RewardedVideo_WatchedToTheEnd_RaisesTheEventWithTrue) {
    // The reference is taken before anything happens and fills up as the event is raised.
    auto& over = Listen("RewardedVideoOverADS");
    Advance(2.0);
    EXPECT_TRUE(manager_->AdsIsReady("rewardedvideo"));
    EXPECT_EQ(manager_->ShowAds("rewardedvideo"), game::QBAdsCode::OK);
    Advance(15.0);
    desktop_->Ads()->Close();
    Advance(0.0);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(std::get<bool>(over[0][0]), true);
    // Closing loaded the next video.
    EXPECT_FALSE(manager_->AdsIsReady("rewardedvideo"));
    Advance(2.0);
    EXPECT_TRUE(manager_->AdsIsReady("rewardedvideo"));
}

TEST_F(DesktopRoad, Interstitial_HidesTheBannerUntilClosed) {
    Advance(2.0);
    manager_->ShowAds("banner");
    ASSERT_EQ(desktop_->Ads()->Screen().placed.size(), 1u);
    EXPECT_EQ(manager_->ShowAds("interstitial"), game::QBAdsCode::OK);
    // No time passes, but the opening reaches the manager in this frame. It then takes the banner
    // down and turns on pausing in the background; the same step after Close undoes both.
    Advance(0.0);
    EXPECT_TRUE(desktop_->Ads()->Screen().placed.empty());
    EXPECT_TRUE(desktop_->PausesOnBackground());
    desktop_->Ads()->Close();
    Advance(0.0);
    EXPECT_EQ(desktop_->Ads()->Screen().placed.size(), 1u);
    EXPECT_FALSE(desktop_->PausesOnBackground());
}

TEST_F(DesktopRoad, FailingUnit_ReloadsEvery45SecondsUntilItLoads) {
    // Destroying the old manager before the new one is built means that two are never alive at
    // once.
    manager_.reset();
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::make_unique<game::QBBannerUnit>("flaky"));
    manager_ = std::make_unique<game::QBAdsManager>();
    manager_->Init(std::move(units), kConfig, 1.0f);
    // Two clocks are at work: Advance moves the network's time and AdvanceScheduler the reload
    // timer's. The first load fails here, the reload after 45 seconds fails as the second of
    // failLoads, and the one after another 45 seconds succeeds.
    Advance(1.0);
    EXPECT_TRUE(manager_->FindUnit("flaky")->IsFailed());
    // The scheduler advances only with the game's frames.
    AdvanceScheduler(45.0f, 1.0f);
    Advance(1.0);
    EXPECT_TRUE(manager_->FindUnit("flaky")->IsFailed());
    AdvanceScheduler(45.0f, 1.0f);
    Advance(1.0);
    EXPECT_FALSE(manager_->FindUnit("flaky")->IsFailed());
    EXPECT_TRUE(manager_->AdsIsReady("flaky"));
    // The stopped timer leaves the scheduler at its next advance.
    AdvanceScheduler(1.0f, 1.0f);
    EXPECT_TRUE(Quenby::QBSchedule::SP()->Lists().empty());
}

}  // namespace
