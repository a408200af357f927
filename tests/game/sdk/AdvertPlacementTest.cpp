// Where the desktop network draws the scene's adverts: the banner under the item bar while a
// level is played, the rectangle at the advert panel's anchor under the settlement board, on
// every screen shape the solution scripts are played at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/GameFacade.h"
#include "game/screens/ScreensFixture.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopGameClock.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/AD_Panel.h"

namespace {

using QBPluginSDK::Desktop::DesktopADSPlugin;
using QBPluginSDK::Desktop::DesktopPlacedAd;

// An upright rectangle given by its bottom left and top right corners. The comparisons are strict,
// so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 are clear of one another.
struct Box {
    engine::Vector2 low{0.0f};
    engine::Vector2 high{0.0f};
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

// A placed advert's box in engine screen pixels (origin bottom left).
Box BoxOf(const DesktopPlacedAd& ad) {
    // The network gives the centre of the advert with y counted down from the top, so y is flipped
    // here. On a screen 1920 high, an advert 200 high at y 1820 has its centre at 100 and reaches
    // from 0 to 200.
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    const engine::Vector2 centre{static_cast<float>(ad.x), height - static_cast<float>(ad.y)};
    const engine::Vector2 half{ad.width / 2.0f, ad.height / 2.0f};
    return {centre - half, centre + half};
}

// Layout is brought up to date first, since a box read from an old layout would be wrong after a
// change of screen size. The check is an EXPECT because ASSERT cannot be used in a function that
// returns a value; an object without a RectTransform fails it and is named in the message.
Box BoxOf(engine::GameObject& object) {
    Box box;
    engine::Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.GetTransform());
    EXPECT_TRUE(rect &&
                engine::Graphic::ScreenBox(*rect, engine::Canvas::UiWorldToScreen(), box.low, box.high))
        << object.Name();
    return box;
}

// Hands back a pointer to a static copy of the first advert with that id, or null when there is
// none. The next successful lookup overwrites the copy, so use one result before asking for
// another.
const DesktopPlacedAd* Placed(const DesktopADSPlugin& network, const std::string& id) {
    static DesktopPlacedAd found;
    for (const DesktopPlacedAd& ad : network.Screen().placed)
        if (ad.id == id) return &(found = ad);
    return nullptr;
}

class AdvertPlacement : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    // The SDK factory and the screen size must be set before PlayLevel1 starts the scene. The
    // advert system runs on the game's clock, so stepping the fixture also moves its timers on.
    AdvertPlacement() {
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        game::EXPluginSDKUtil::UseSystem([] {
            return std::make_unique<QBPluginSDK::Desktop::QBPluginSDKDesktop>(
                QBPluginSDK::Desktop::DesktopGameClock::Clock());
        });
        engine::Platform::SetScreenSize(GetParam().first, GetParam().second);
    }
    // The screen size is shared by the whole process, so later tests get the usual portrait size
    // back.
    ~AdvertPlacement() override { engine::Platform::SetScreenSize(1080, 1920); }

    // The cast relies on the desktop system chosen in the constructor; the adverts need time to
    // load before a level asks for the banner.
    DesktopADSPlugin& PlayLevel1() {
        fixture.Start();
        // The adverts start 0.1 s in and load within 2 s; a player takes longer to reach a level.
        fixture.StepSeconds(2.0f);
        fixture.Facade().LoadLevel(&fixture.LevelAt(0));
        fixture.Step(2);
        return *std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDK::QBPluginSDKMgr::QBADSPlugin());
    }

    screens_test::ScreensFixture fixture;
};

TEST_P(AdvertPlacement, TheBannerSitsAtTheBottom_ClearOfTheItemBar) {
    DesktopADSPlugin& network = PlayLevel1();
    const DesktopPlacedAd* banner = Placed(network, "banner");
    ASSERT_NE(banner, nullptr);
    const Box bannerBox = BoxOf(*banner);
    // Positions are compared to within one pixel.
    EXPECT_NEAR(bannerBox.low.y, 0.0f, 1.0f);
    EXPECT_GE(bannerBox.low.x, 0.0f);
    EXPECT_LE(bannerBox.high.x, static_cast<float>(engine::Platform::ScreenWidth()));
    // The tray and two of its slots are measured as laid out for the current screen shape, so a
    // banner that fits one shape but covers the bar on another is caught.
    for (const char* part : {"Tray", "Slot1", "Slot4"})
        EXPECT_FALSE(bannerBox.Overlaps(BoxOf(*fixture.Object(part)))) << part;
}

TEST_P(AdvertPlacement, TheRectangleIsCentredOnTheAnchor_UnderTheSettlementBoard) {
    DesktopADSPlugin& network = PlayLevel1();
    fixture.Facade().ShowCubeAd();
    // Placed at the end of the frame, drawn once the frame after has run.
    fixture.Step(2);
    const DesktopPlacedAd* rect = Placed(network, "rect");
    ASSERT_NE(rect, nullptr);
    auto* panel = dynamic_cast<game::AD_Panel*>(fixture.Facade().AdPanel());
    ASSERT_NE(panel, nullptr);
    // The anchor is a world position; the main camera turns it into screen pixels with the same
    // bottom left origin that BoxOf uses, so both can be compared directly.
    const engine::Vector3 anchor = engine::Camera::Main()->WorldToScreenPoint(panel->RectAd_Tran->Position());
    const Box rectBox = BoxOf(*rect);
    EXPECT_NEAR((rectBox.low.x + rectBox.high.x) / 2.0f, anchor.x, 1.0f);
    EXPECT_NEAR((rectBox.low.y + rectBox.high.y) / 2.0f, anchor.y, 1.0f);
    EXPECT_GE(rectBox.low.y, 0.0f);
    // The level is not finished here: the board's parts are found by name and measured where the
    // layout puts them.
    EXPECT_FALSE(rectBox.Overlaps(BoxOf(*fixture.Object("JieSuan_ChaKanTiShi"))));
    EXPECT_FALSE(rectBox.Overlaps(BoxOf(*fixture.Object("NextStage_Bt"))));
}

// The screens the solution scripts are played at.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, AdvertPlacement,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{1080, 2400},
                                           std::pair{1536, 2048}, std::pair{480, 1280},
                                           std::pair{1920, 1080}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a pair becomes "1080x1920".
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
