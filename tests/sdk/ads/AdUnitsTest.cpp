// The advert units behind the ads manager, against a recording native plug-in.
#include <gtest/gtest.h>

#include <thread>

#include "../AdsFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/ads/QBAdsUnit.h"
#include "sdk/ads/QBBannerUnit.h"
#include "sdk/ads/QBInterstitialUnit.h"
#include "sdk/ads/QBRewardedvideoUnit.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace {

using game::QBAdsCode;
using Calls = std::vector<std::string>;

// Drives an ads manager with banner, rect, interstitial and rewarded units, and checks both what
// reaches the native plug-in and what the game hears back. A test hands units to the manager, then
// plays the native side by calling the manager's onAd callbacks, and moves time on with
// AdvanceScheduler or NextFrame. Ads().Take() returns the calls recorded since the last Take, so
// an expectation covers just the steps in between. The units share the scheduler for their reload
// timers, the event manager for news about interstitials, and the fake system's log of pauses.
class AdUnits : public sdk_test::AdsFixture {};

TEST_F(AdUnits, Init_StartsThePluginAndCreatesThenLoadsEachUnit) {
    manager_->Init(FourUnits(), "{\"units\":{}}", 0.5f);
    EXPECT_EQ(system_->adsConfig, "{\"units\":{}}");
    EXPECT_FLOAT_EQ(system_->scaleFactor, 0.5f);
    EXPECT_EQ(QBPluginSDK::QBPluginSDKMgr::ADSListener(), manager_.get());
    // The order matters: a unit is created in the plug-in before its first load, and one unit is
    // finished before the next begins, in the order of the vector.
    EXPECT_EQ(Ads().Take(), (Calls{"Create(banner)", "LoadAds(banner)", "Create(rect)", "LoadAds(rect)",
                                   "Create(interstitial)", "LoadAds(interstitial)", "Create(rewardedvideo)",
                                   "LoadAds(rewardedvideo)"}));
    EXPECT_EQ(manager_->UnitCount(), 4u);
}

TEST_F(AdUnits, Init_ADuplicateIdIsRefusedWithAnError) {
    engine::LogCapture log;
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::make_unique<game::QBBannerUnit>("banner"));
    // The second unit is of another type on purpose: the id alone decides what counts as a
    // duplicate. The first unit keeps the id, and the refused one never reaches the plug-in.
    units.push_back(std::make_unique<game::QBInterstitialUnit>("banner"));
    manager_->Init(std::move(units), "cfg", 1.0f);
    EXPECT_EQ(Ads().Take(), (Calls{"Create(banner)", "LoadAds(banner)"}));
    EXPECT_EQ(manager_->UnitCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"banner\" already exists"));
}

TEST_F(AdUnits, Banner_HiddenWhileAnInterstitialIsOpen_ShownWhenItCloses) {
    // InitManager also drops the Create and LoadAds calls of the start, which is why the first
    // Take below holds only the show.
    InitManager(FourUnits());
    EXPECT_EQ(manager_->ShowAds("banner"), QBAdsCode::None);
    EXPECT_EQ(Ads().Take(), Calls{"ShowAds(banner)"});

    // Opening the interstitial pauses the game and hides the banner, but the banner still counts
    // as shown. That remembered wish is what brings it back on closing.
    manager_->onAdOpened("interstitial");
    EXPECT_EQ(Ads().Take(), Calls{"HideAds(banner)"});
    // Asked again while covered: remembered, not shown.
    EXPECT_EQ(manager_->ShowAds("banner"), QBAdsCode::None);
    EXPECT_TRUE(manager_->IsShow("banner"));
    EXPECT_EQ(Ads().Take(), Calls{});

    manager_->onAdClosed("interstitial");
    // Closing does two things in this order: the banner returns, then the interstitial loads its
    // next advert.
    EXPECT_EQ(Ads().Take(), (Calls{"ShowAds(banner)", "LoadAds(interstitial)"}));
    EXPECT_EQ(system_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(AdUnits, Banner_HiddenByTheGameDuringAnInterstitial_StaysHidden) {
    InitManager(FourUnits());
    manager_->ShowAds("banner");
    manager_->onAdOpened("interstitial");
    // The game's own hide clears the remembered wish while the banner is already off screen.
    // Without that, closing the interstitial would bring back a banner the game no longer wants.
    manager_->HideAds("banner");
    Ads().Take();
    manager_->onAdClosed("interstitial");
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(interstitial)"});
    EXPECT_FALSE(manager_->IsShow("banner"));
}

// The return after an interstitial depends on an earlier ShowAds. A banner that was merely loaded
// gets neither a hide nor a show.
TEST_F(AdUnits, Banner_NeverShownStaysOffScreenAroundAnInterstitial) {
    InitManager(FourUnits());
    manager_->onAdOpened("interstitial");
    manager_->onAdClosed("interstitial");
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(interstitial)"});
}

TEST_F(AdUnits, FailedLoads_KeepExactlyOneReloadTimer_ThatALoadStops) {
    InitManager(FourUnits());
    game::QBAdsUnit* banner = manager_->FindUnit("banner");
    // Three failures in a row must not stack three timers, or each interval would send three
    // loads. The scheduler files timers under their owner, so the banner's entry has to hold
    // exactly one.
    for (int i = 0; i < 3; ++i) manager_->onAdFailedToLoad("banner", "no fill");
    EXPECT_TRUE(banner->IsFailed());
    ASSERT_TRUE(Quenby::QBSchedule::SP()->Alls().contains(banner));
    EXPECT_EQ(Quenby::QBSchedule::SP()->Alls().at(banner).size(), 1u);
    EXPECT_EQ(Quenby::QBSchedule::SP()->Lists().size(), 1u);

    // The reload time here is 45 seconds: nothing at 44, one load at 45.
    AdvanceScheduler(44.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{});
    AdvanceScheduler(1.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(banner)"});
    // The timer repeats. Neither success nor failure was reported after the first retry, yet
    // another 45 seconds bring a second load.
    AdvanceScheduler(45.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(banner)"});

    // A successful load clears the failed state and removes the timer, so even 100 seconds, more
    // than two intervals, stay quiet.
    manager_->onAdLoaded("banner");
    EXPECT_FALSE(banner->IsFailed());
    AdvanceScheduler(100.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{});
    EXPECT_FALSE(Quenby::QBSchedule::SP()->Alls().contains(banner));
}

TEST_F(AdUnits, FailedLoad_RetriesAtTheUnitsOwnReloadTime) {
    auto unit = std::make_unique<game::QBRewardedvideoUnit>("rewardedvideo");
    // Set before the unit is moved into the manager. With 10 seconds the retry comes at 9 + 1,
    // long before the 45 seconds seen for the banner above.
    unit->SetReLoadTime(10.0f);
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::move(unit));
    InitManager(std::move(units));
    manager_->onAdFailedToLoad("rewardedvideo", "timeout");
    AdvanceScheduler(9.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{});
    AdvanceScheduler(1.0f, 1.0f);
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(rewardedvideo)"});
}

TEST_F(AdUnits, Reward_OnlyTheExactTypeCompleteCountsAsWatched) {
    InitManager(FourUnits());
    auto& over = Listen("RewardedVideoOverADS");
    // The near misses differ in case, in a trailing space or in being empty, so a comparison that
    // trims or ignores case would fail here. A video that was not watched to the end still raises
    // the event, with false.
    const std::pair<const char*, bool> cases[] = {
        {"complete", true}, {"Complete", false}, {"skipped", false}, {"", false}, {"complete ", false}};
    for (const auto& [type, expected] : cases) {
        // The listener's record grows across the loop, so it is emptied to let each case count its
        // own single event.
        over.clear();
        manager_->onAdRewarded("rewardedvideo", type, 1.0f);
        // Deferred to the main thread's next frame, even when it arrives there.
        EXPECT_TRUE(over.empty()) << type;
        NextFrame();
        ASSERT_EQ(over.size(), 1u) << type;
        ASSERT_EQ(over[0].size(), 1u);
        // get_if checks the argument's type as well as its value: listeners are promised a bool.
        const bool* watched = std::get_if<bool>(&over[0][0]);
        ASSERT_NE(watched, nullptr);
        EXPECT_EQ(*watched, expected) << type;
    }
}

TEST_F(AdUnits, CallbacksFromAnotherThread_ReachTheUnitOnTheMainThreadNextFrame) {
    InitManager(FourUnits());
    auto& opened = Listen("InterstitialOpened");
    std::thread native([&] {
        manager_->onAdFailedToLoad("banner", "no fill");
        manager_->onAdOpened("interstitial");
    });
    // Joining first means both callbacks have been delivered before the main thread looks, so the
    // unchanged state shows that they were queued and not that they were late.
    native.join();
    EXPECT_FALSE(manager_->FindUnit("banner")->IsFailed());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Quenby::QBSchedule::SP()->Lists().empty());

    NextFrame();
    EXPECT_TRUE(manager_->FindUnit("banner")->IsFailed());
    EXPECT_EQ(opened.size(), 1u);
    // The one timer is the banner's reload. It is started on the main thread along with the failed
    // state, never from the native thread.
    EXPECT_EQ(Quenby::QBSchedule::SP()->Lists().size(), 1u);
}

TEST_F(AdUnits, QueuedCallbacks_ForADestroyedManagerAreDropped) {
    InitManager(FourUnits());
    manager_->onAdRewarded("rewardedvideo", "complete", 1.0f);
    auto& over = Listen("RewardedVideoOverADS");
    // The reward is still queued when the manager goes. Running it in the next frame must not
    // touch the dead manager or its units, and the game hears nothing.
    manager_.reset();
    NextFrame();
    EXPECT_TRUE(over.empty());
}

TEST_F(AdUnits, Rewarded_ShowAnswersPermissionThenReadinessThenOK) {
    InitManager(FourUnits());
    struct Case {
        bool permission;
        bool ready;
        QBAdsCode expected;
        Calls calls;
    };
    // The first case is ready but not permitted and still answers NoPermission, which shows that
    // permission is asked before readiness. The plug-in is told to show only when both hold.
    const Case cases[] = {
        {false, true, QBAdsCode::NoPermission, {}},
        {true, false, QBAdsCode::NoReady, {}},
        {true, true, QBAdsCode::OK, {"ShowAds(rewardedvideo)"}},
    };
    for (const Case& c : cases) {
        Ads().permission["rewardedvideo"] = c.permission;
        Ads().ready["rewardedvideo"] = c.ready;
        EXPECT_EQ(manager_->ShowAds("rewardedvideo"), c.expected);
        EXPECT_EQ(Ads().Take(), c.calls);
    }
}

TEST_F(AdUnits, Rewarded_PausesWhilePlaying_AndLoadsTheNextAfterClosing) {
    InitManager(FourUnits());
    // For a rewarded video the pause begins with onAdStarted, while the interstitial above pauses
    // on onAdOpened. Both resume on onAdClosed.
    manager_->onAdStarted("rewardedvideo");
    manager_->onAdClosed("rewardedvideo");
    EXPECT_EQ(system_->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(Ads().Take(), Calls{"LoadAds(rewardedvideo)"});
}

TEST_F(AdUnits, Interstitial_WithoutPacingShowsWhenLoaded) {
    InitManager(FourUnits());
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::NoReady);
    Ads().ready["interstitial"] = true;
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::OK);
    // Without pacing a second request straight after the first is also granted, since no interval
    // is kept.
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::OK);
    EXPECT_EQ(Ads().Take(), (Calls{"ShowAds(interstitial)", "ShowAds(interstitial)"}));
}

TEST_F(AdUnits, Interstitial_PacedEvery30Seconds_ShowsOnePerInterval) {
    auto unit = std::make_unique<game::QBInterstitialUnit>("interstitial");
    // The first argument turns automatic showing off, the second is the interval in seconds.
    unit->Init(false, 30.0f);
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::move(unit));
    InitManager(std::move(units));
    Ads().ready["interstitial"] = true;

    // The interval already runs from the start, so the first request is turned down although an
    // advert is loaded. 29.5 seconds are still too few, and 29.5 + 0.5 = 30 is enough.
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::None);
    AdvanceScheduler(29.5f);
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::None);
    EXPECT_EQ(Ads().Take(), Calls{});

    AdvanceScheduler(0.5f);
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::OK);
    EXPECT_EQ(Ads().Take(), Calls{"ShowAds(interstitial)"});
    // The next interval starts counting from the advert just shown.
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::None);
    AdvanceScheduler(29.5f);
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::None);
    AdvanceScheduler(0.5f);
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::OK);
}

TEST_F(AdUnits, Interstitial_PacedButNotLoaded_KeepsTheIntervalUpForTheNextRequest) {
    auto unit = std::make_unique<game::QBInterstitialUnit>("interstitial");
    unit->Init(false, 30.0f);
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::move(unit));
    InitManager(std::move(units));
    AdvanceScheduler(30.0f);
    // The interval is over but no advert is loaded. The answer is NoReady rather than None, and
    // the elapsed time is kept, so the next request succeeds without another 30 seconds of
    // waiting.
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::NoReady);
    Ads().ready["interstitial"] = true;
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::OK);
}

TEST_F(AdUnits, Interstitial_AutomaticPacingShowsByItselfOnceLoaded) {
    auto unit = std::make_unique<game::QBInterstitialUnit>("interstitial");
    unit->Init(true, 10.0f);
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::move(unit));
    InitManager(std::move(units));
    Ads().ready["interstitial"] = true;
    // Asking does not speed up an automatic unit: before its 10 seconds are over the answer is
    // None.
    EXPECT_EQ(manager_->ShowAds("interstitial"), QBAdsCode::None);
    EXPECT_EQ(Ads().Take(), Calls{});

    // A failed last load holds the automatic advert back, frame after frame.
    manager_->onAdFailedToLoad("interstitial", "no fill");
    AdvanceScheduler(12.0f);
    EXPECT_EQ(Ads().Take(), Calls{});
    // The load alone shows nothing. The advert comes with the next scheduler step, because the
    // interval ran out during the 12 seconds of waiting, and from there a new 10 seconds begin:
    // 9.5 + 0.5.
    manager_->onAdLoaded("interstitial");
    AdvanceScheduler(0.5f);
    EXPECT_EQ(Ads().Take(), Calls{"ShowAds(interstitial)"});
    AdvanceScheduler(9.5f);
    EXPECT_EQ(Ads().Take(), Calls{});
    AdvanceScheduler(0.5f);
    EXPECT_EQ(Ads().Take(), Calls{"ShowAds(interstitial)"});
}

TEST_F(AdUnits, RemoveADS_LeavesOnlyRewardedUnits_AlsoForLaterInits) {
    InitManager(FourUnits());
    Quenby::QBEventManager::SP()->ExecuteEvent("RemoveADS", {});
    Calls destroyed = Ads().Take();
    // The order in which the units are destroyed is not part of the rule, so the calls are sorted
    // before comparing.
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (Calls{"Destory(banner)", "Destory(interstitial)", "Destory(rect)"}));
    EXPECT_EQ(manager_->UnitCount(), 1u);
    EXPECT_NE(manager_->FindUnit("rewardedvideo"), nullptr);
    EXPECT_EQ(manager_->ShowAds("banner"), QBAdsCode::Null);

    // The manager remembers the removal: a banner handed over later is not taken in, while a
    // rewarded unit is.
    std::vector<std::unique_ptr<game::QBAdsUnit>> later;
    later.push_back(std::make_unique<game::QBBannerUnit>("banner2"));
    later.push_back(std::make_unique<game::QBRewardedvideoUnit>("rewardedvideo2"));
    InitManager(std::move(later));
    EXPECT_EQ(manager_->FindUnit("banner2"), nullptr);
    EXPECT_NE(manager_->FindUnit("rewardedvideo2"), nullptr);
}

TEST_F(AdUnits, RemovedBanner_NoLongerReloadsNorReactsToInterstitials) {
    InitManager(FourUnits());
    manager_->onAdFailedToLoad("banner", "no fill");
    Quenby::QBEventManager::SP()->ExecuteEvent("RemoveADS", {});
    Ads().Take();
    // 50 seconds is past the banner's 45-second reload, so a timer that outlived its unit would
    // show up as a load. The event after it would likewise wake a banner that was still listening.
    AdvanceScheduler(50.0f, 1.0f);
    Quenby::QBEventManager::SP()->ExecuteEvent("InterstitialClosed", {});
    EXPECT_EQ(Ads().Take(), Calls{});
}

TEST_F(AdUnits, UnknownIds_AnswerNullOrFalseAndDoNothing) {
    InitManager(FourUnits());
    // The plug-in would answer true for this id, so the false answers below must come from the
    // manager not finding a unit.
    Ads().ready["nosuch"] = true;
    Ads().permission["nosuch"] = true;
    EXPECT_EQ(manager_->ShowAds("nosuch"), QBAdsCode::Null);
    EXPECT_EQ(static_cast<int>(manager_->ShowAds("nosuch", {10.0f, 20.0f}, nullptr)), 1);
    EXPECT_FALSE(manager_->AdsIsReady("nosuch"));
    EXPECT_FALSE(manager_->AdsIsPermission("nosuch"));
    EXPECT_FALSE(manager_->IsShow("nosuch"));
    manager_->HideAds("nosuch");
    manager_->ForceUpdatePosition("nosuch", 1, 2);
    manager_->onAdLoaded("nosuch");
    manager_->onAdFailedToLoad("nosuch", "x");
    manager_->onAdClosed("nosuch");
    manager_->onAdRewarded("nosuch", "complete", 1.0f);
    // The reward callback is deferred, so a frame has to pass before the empty record says
    // anything about it.
    NextFrame();
    EXPECT_EQ(Ads().Take(), Calls{});
    EXPECT_TRUE(Quenby::QBSchedule::SP()->Lists().empty());
}

TEST_F(AdUnits, ShowAtAPosition_ShowsThenPlacesInNativeCoordinates) {
    engine::Platform::SetScreenSize(1080, 1920);
    InitManager(FourUnits());
    EXPECT_EQ(manager_->ShowAds("rect", {100.7f, 50.2f}, nullptr), QBAdsCode::None);
    // The fraction is cut off and y is counted from the opposite edge of the 1920-high screen:
    // 1920 - 50.2 = 1869.8 becomes 1869, and 100.7 becomes 100.
    EXPECT_EQ(Ads().Take(), (Calls{"ShowAds(rect)", "ForceUpdatePosition(rect,100,1869)"}));
}

TEST_F(AdUnits, KnownIds_AnswerFromTheUnitsPlugin) {
    InitManager(FourUnits());
    Ads().ready["rect"] = true;
    Ads().permission["rect"] = true;
    EXPECT_TRUE(manager_->AdsIsReady("rect"));
    EXPECT_TRUE(manager_->AdsIsPermission("rect"));
    // Only rect was marked ready, so this shows that the answer belongs to the id asked about and
    // is not shared between units.
    EXPECT_FALSE(manager_->AdsIsReady("banner"));
    manager_->ForceUpdatePosition("rect", 12, 34);
    EXPECT_EQ(Ads().Take(), Calls{"ForceUpdatePosition(rect,12,34)"});
}

}  // namespace
