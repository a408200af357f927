// Draws the desktop advert network's adverts in the game's window: a labelled placeholder for
// each banner and rectangle at the rectangle the game gave it, and over everything the
// interstitial or rewarded video, which covers the screen (and takes every tap) until its
// close button is pressed. A rewarded video counts down the seconds to its reward.
//
// The overlay is a canvas of its own, sorted above every canvas of the game. It follows the
// advert network of the installed plug-in system (QBPluginSDKMgr) and draws nothing when
// that is not the desktop one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAdsLook.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace QBPluginSDK::Desktop {

class DesktopAdsOverlay : public engine::Component {
    TB_COMPONENT(DesktopAdsOverlay)
  public:
    static constexpr const char* kObjectName = "DesktopAdsOverlay";
    // Above any canvas the game sorts.
    static constexpr int kSortingOrder = 30000;
    // The box of the reference screen always fits the canvas.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Puts the overlay into the running scene (kept when another scene loads); once: later
    // calls return the same overlay.
    static DesktopAdsOverlay* Install();

    void Awake() override;
    void LateUpdate() override;

  private:
    struct PlacedView {
        engine::Ref<engine::GameObject> root;
        AdsLook::Label badge;
        AdsLook::Label label;
        engine::Ref<engine::RectTransform> badgeRect;
        engine::Ref<engine::RectTransform> labelRect;
        // What the label shows, to rebuild it only when that changes.
        std::string id;
        DesktopAdKind kind = DesktopAdKind::Banner;
        int width = 0;
        int height = 0;
        float scale = 0.0f;
    };
    struct FullScreenView {
        engine::Ref<engine::GameObject> root;
        AdsLook::Face header;
        AdsLook::Face picture;
        AdsLook::Label title;
        AdsLook::Label unit;
        AdsLook::Label pictureText;
        AdsLook::Label status;
        AdsLook::Label note;
        // What is shown, to rewrite the texts only when that changes.
        std::optional<DesktopFullScreenAd> shown;
        int secondsShown = -1;
    };

    void BuildFullScreen();
    PlacedView BuildPlaced(int index);
    void ShowPlaced(const std::vector<DesktopPlacedAd>& placed, float scale);
    void ShowFullScreen(const std::optional<DesktopFullScreenAd>& ad);
    void OnCloseClicked();

    engine::Ref<engine::CanvasScaler> scaler_;
    std::vector<PlacedView> placed_;
    FullScreenView fullScreen_;
};

}  // namespace QBPluginSDK::Desktop
