// The desktop adverts drawn over the game: placed where the game asks, covering the screen
// and its taps until closed, counting a rewarded video down with game time.
#include <gtest/gtest.h>

#include "AdsOverlayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAdsOverlay.h"

namespace {

using Calls = std::vector<std::string>;
using engine::Vector2;
using QBPluginSDK::Desktop::DesktopAdsOverlay;

// A full path from the root, as TapOn expects. The two below are relative, because OverlayText
// puts the overlay's name in front.
constexpr const char* kClose = "DesktopAdsOverlay/FullScreen/Close";
constexpr const char* kStatus = "FullScreen/Card/Status/Text";
constexpr const char* kPicture = "FullScreen/Card/Picture/Text";

// Loading in the constructor means each test starts with the four units ready and an empty call
// record.
class DesktopAdsOverlayTest : public ::testing::Test {
  protected:
    DesktopAdsOverlayTest() { f.LoadAll(); }
    sdk_test::AdsOverlayFixture f;
};

// The network counts y from the top and the screen from the bottom. The banner asked for at (540,
// 1870) on a 1920 high screen has its centre at y 50, so its box runs from (220, 0) to (860, 100).
// After the move to (400, 60) the centre is at y 1860 and the box runs from (80, 1810) to (720,
// 1910).
TEST_F(DesktopAdsOverlayTest, PlacedAdverts_DrawnWhereTheGameAsksUntilHidden) {
    struct Case {
        const char* id;
        // Centre in the network's pixels (top left origin), then a second place.
        int x, y, movedX, movedY;
        float width, height;
        const char* title;
    };
    const Case cases[] = {
        {"banner", 540, 1870, 400, 60, 640.0f, 100.0f, "Banner advert"},
        {"rect", 300, 700, 700, 1200, 600.0f, 500.0f, "Rectangle advert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string path = std::string(DesktopAdsOverlay::kObjectName) + "/" + c.id;
        f.ads->ShowAds(c.id);
        f.ads->ForceUpdatePosition(c.id, c.x, c.y);
        f.Step();
        // The first pass repeats the position already set, the second moves the advert while it is
        // showing.
        for (const auto& [x, y] : {std::pair{c.x, c.y}, std::pair{c.movedX, c.movedY}}) {
            f.ads->ForceUpdatePosition(c.id, x, y);
            f.Step();
            Vector2 low, high;
            ASSERT_TRUE(f.ScreenBox(path, low, high));
            const Vector2 centre{static_cast<float>(x), static_cast<float>(f.screen.height - y)};
            // One pixel of tolerance leaves room for rounding in the layout.
            EXPECT_NEAR(low.x, centre.x - c.width / 2, 1.0f);
            EXPECT_NEAR(high.x, centre.x + c.width / 2, 1.0f);
            EXPECT_NEAR(low.y, centre.y - c.height / 2, 1.0f);
            EXPECT_NEAR(high.y, centre.y + c.height / 2, 1.0f);
            EXPECT_TRUE(f.OverlayTakes(centre));
        }
        EXPECT_NE(f.OverlayText(std::string(c.id) + "/Body/Label/Text").find(c.title), std::string::npos);

        // Checked in two ways: the object is no longer found as active, and the spot it last
        // covered no longer gives a hit on the overlay.
        f.ads->HideAds(c.id);
        f.Step();
        EXPECT_EQ(f.OverlayPart(c.id), nullptr);
        EXPECT_FALSE(
            f.OverlayTakes({static_cast<float>(c.movedX), static_cast<float>(f.screen.height - c.movedY)}));
    }
}

// The click count goes 1, 1, 2: the button works before the advert, is blocked during it and works
// again after it.
TEST_F(DesktopAdsOverlayTest, Interstitial_TakesEveryTapUntilItsCloseButton) {
    f.Tap(f.GameButtonCentre());
    // Without this first click, an unchanged count later could just mean that the tap misses the
    // button.
    ASSERT_EQ(f.gameClicks, 1) << "the game's button works without an advert";

    f.ads->ShowAds("interstitial");
    f.Step();
    // Take also empties the record, so each later comparison covers only what happened since the
    // previous one.
    EXPECT_EQ(f.listener.Take(), Calls{"onAdOpened(interstitial)"});
    EXPECT_TRUE(f.OverlayTakes(f.GameButtonCentre()));
    f.Tap(f.GameButtonCentre());
    EXPECT_EQ(f.gameClicks, 1);
    EXPECT_EQ(f.listener.Take(), Calls{}) << "a tap on the cover closes nothing";

    // The tap's two frames are enough for the advert to close and report it, so no further step is
    // needed.
    ASSERT_TRUE(f.TapOn(kClose));
    EXPECT_EQ(f.listener.Take(), Calls{"onAdClosed(interstitial)"});
    EXPECT_EQ(f.OverlayPart("FullScreen"), nullptr);
    f.Tap(f.GameButtonCentre());
    EXPECT_EQ(f.gameClicks, 2);
}

// Shows 5 at the start and 3 after two seconds of stepped time. No real time is waited for.
TEST_F(DesktopAdsOverlayTest, RewardedVideo_CountsDownWithGameTime) {
    f.ads->ShowAds("rewardedvideo");
    f.Step();
    EXPECT_EQ(f.OverlayText(kStatus), "Reward in 5 s");
    EXPECT_EQ(f.OverlayText(kPicture), "5");
    f.StepSeconds(2.0f);
    EXPECT_EQ(f.OverlayText(kStatus), "Reward in 3 s");
    EXPECT_EQ(f.OverlayText(kPicture), "3");
    EXPECT_TRUE(f.OverlayTakes(f.GameButtonCentre()));

    f.StepSeconds(3.0f);
    // After 2 and 3 seconds the 5 second video is just at its end; one more frame carries it past
    // and lets the completion arrive.
    f.Step();
    EXPECT_EQ(f.OverlayText(kStatus), "Reward earned");
    // Nothing was taken earlier in this test, so this is the full order of callbacks since
    // loading. The reward is missing because it is reported on closing.
    EXPECT_EQ(f.listener.Take(), (Calls{"onAdStarted(rewardedvideo)", "onAdOpened(rewardedvideo)",
                                        "onAdCompleted(rewardedvideo)"}));
}

// The video lasts 5 seconds, so closing after 0.5 or 4.5 reports a skipped reward of 0 and closing
// after 5.5 reports the configured 2. In each case the reward comes before the closed callback.
TEST(DesktopAdsOverlayClose, RewardedVideo_CloseReportsTheRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        float watchSeconds;
        const char* reward;
    };
    const Case cases[] = {
        {0.5f, "onAdRewarded(rewardedvideo,skipped,0.000000)"},
        {4.5f, "onAdRewarded(rewardedvideo,skipped,0.000000)"},
        {5.5f, "onAdRewarded(rewardedvideo,complete,2.000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watchSeconds);
        // Built anew inside the loop, so each case has a freshly loaded video and the previous
        // fixture is destroyed before the next one starts.
        sdk_test::AdsOverlayFixture f;
        f.LoadAll();
        f.ads->ShowAds("rewardedvideo");
        f.Step();
        f.StepSeconds(c.watchSeconds);
        // Drops the callbacks from opening and watching, leaving only those caused by closing.
        f.listener.Take();
        ASSERT_TRUE(f.TapOn(kClose));
        EXPECT_EQ(f.listener.Take(), (Calls{c.reward, "onAdClosed(rewardedvideo)"}));
        EXPECT_EQ(f.OverlayPart("FullScreen"), nullptr);
    }
}

// Install gives back the existing overlay both before and after the scene is cleared.
TEST_F(DesktopAdsOverlayTest, Overlay_InstalledOnceAndKeptWhenTheSceneChanges) {
    EXPECT_EQ(DesktopAdsOverlay::Install(), f.overlay);
    engine::Scene::Active().Clear();
    // Proves that the clear really removed the game's objects, so finding the overlay next means
    // it outlived them.
    EXPECT_EQ(engine::GameObject::Find("GameButton"), nullptr);
    EXPECT_EQ(engine::GameObject::Find(DesktopAdsOverlay::kObjectName), f.overlay->GetGameObject());
    EXPECT_EQ(DesktopAdsOverlay::Install(), f.overlay);
}

}  // namespace
