// A headless game screen with the desktop advert network on game time and its overlay: a
// main camera, a game canvas with a backdrop and one button, and every advert unit loaded.
#pragma once

#include <memory>
#include <string>

#include "../RecordingAdsListener.h"
#include "engine/core/Math.h"
#include "support/TestWorld.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace QBPluginSDK::Desktop {
class DesktopADSPlugin;
class DesktopAdsOverlay;
}  // namespace QBPluginSDK::Desktop

namespace sdk_test {

struct OverlayScreen {
    int width = 1080;
    int height = 1920;
};

class AdsOverlayFixture {
  public:
    explicit AdsOverlayFixture(OverlayScreen screen = {});
    ~AdsOverlayFixture();

    // Steps frames, then waits for the network to answer what came due.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Presses and releases at a screen point (origin bottom left), one frame each.
    void Tap(engine::Vector2 screen);
    // The same on an active object, by path.
    bool TapOn(const std::string& objectPath);
    // Loads every unit of the configuration.
    void LoadAll();

    // Whether the topmost UI hit at a screen point belongs to the overlay.
    bool OverlayTakes(engine::Vector2 screen) const;
    // An active object of the overlay by path below it ("FullScreen/Close"), or null.
    engine::GameObject* OverlayPart(const std::string& path) const;
    // The text of a label of the overlay ("FullScreen/Card/Status"), empty when hidden.
    std::string OverlayText(const std::string& path) const;
    // The screen box of an active object, origin bottom left.
    bool ScreenBox(const std::string& objectPath, engine::Vector2& low, engine::Vector2& high) const;
    // The screen point of the game button's centre.
    engine::Vector2 GameButtonCentre() const;

    testing_support::TestWorld world;
    OverlayScreen screen;
    engine::Canvas* gameCanvas = nullptr;
    engine::Button* gameButton = nullptr;
    int gameClicks = 0;
    RecordingAdsListener listener;
    std::shared_ptr<QBPluginSDK::Desktop::DesktopADSPlugin> ads;
    QBPluginSDK::Desktop::DesktopAdsOverlay* overlay = nullptr;
};

}  // namespace sdk_test
