/*
 * Sets up a small game scene with one button beneath the desktop advert overlay and drives it
 * frame by frame. The constructor builds the camera and the game's interface, then starts the SDK
 * manager, connects the recording listener and installs the overlay. A test then loads the
 * adverts, shows one through ads, advances time with the step methods and asks the query methods
 * what is on screen. Taps go through Step as well, so each one costs two frames. The event system,
 * the screen size and the registered listener are shared by the whole process, which is why the
 * destructor resets them.
 */
#include "AdsOverlayFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAdsOverlay.h"
#include "sdk/desktop/DesktopGameClock.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace sdk_test {
namespace {

using QBPluginSDK::QBPluginSDKMgr;
using QBPluginSDK::Desktop::DesktopAdsOverlay;

// The tests depend on these numbers: videoSeconds 5 gives the first countdown text "Reward in 5
// s", rewardAmount 2 comes back as 2.000000 in the reward callback, and loadSeconds 0.5 is the
// time LoadAll steps over.
constexpr const char* kConfig = R"({
  "units": {
    "banner":        { "type": "banner", "loadSeconds": 0.5 },
    "rect":          { "type": "rectangle", "loadSeconds": 0.5 },
    "interstitial":  { "type": "interstitial", "loadSeconds": 0.5 },
    "rewardedvideo": { "type": "rewardedvideo", "loadSeconds": 0.5, "videoSeconds": 5, "rewardAmount": 2 }
  }
})";

}  // namespace

// The screen size is set before any canvas exists, so the first layout already uses the requested
// size.
AdsOverlayFixture::AdsOverlayFixture(OverlayScreen screenSize) : screen(screenSize) {
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(screen.width, screen.height);

    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;

    // The game's own interface, sorted high to show the overlay still goes above it.
    auto* root = engine::GameObject::Create("UICanvas", nullptr, true);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;
    gameCanvas = root->AddComponent<engine::Canvas>();
    gameCanvas->sortingOrder = 1000;
    auto* backdrop = engine::GameObject::Create("Backdrop", root->GetTransform(), true);
    // Anchors at opposite corners with a zero sizeDelta stretch the backdrop over its whole
    // parent, whatever the screen size.
    auto* backdropRect = dynamic_cast<engine::RectTransform*>(backdrop->GetTransform());
    backdropRect->anchorMin = {0.0f, 0.0f};
    backdropRect->anchorMax = {1.0f, 1.0f};
    backdropRect->sizeDelta = {0.0f, 0.0f};
    auto* wall = backdrop->AddComponent<engine::Image>();
    wall->color = {0xCD / 255.0f, 0xEF / 255.0f, 0xE3 / 255.0f, 1.0f};
    // Keeps the backdrop out of raycasts, so a point on the bare game screen gives no hit on it.
    wall->raycastTarget = false;
    auto* button = engine::GameObject::Create("GameButton", root->GetTransform(), true);
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
    // Below the advert card: only the cover itself stands between it and a tap.
    buttonRect->anchoredPosition = {0.0f, -750.0f};
    buttonRect->sizeDelta = {580.0f, 210.0f};
    button->AddComponent<engine::Image>()->color = {1.0f, 0x9F / 255.0f, 0x1C / 255.0f, 1.0f};
    gameButton = button->AddComponent<engine::Button>();
    // The handler captures this, so the fixture has to stay where it was built; the tests hold it
    // as a member or a local.
    gameButton->onClick.AddListener([this](const engine::Arg&) { ++gameClicks; });

    auto system = std::make_unique<QBPluginSDK::Desktop::QBPluginSDKDesktop>(
        QBPluginSDK::Desktop::DesktopGameClock::Clock());
    // Taken before the move, because system can no longer be used to reach the object afterwards.
    QBPluginSDK::Desktop::QBPluginSDKDesktop* desktop = system.get();
    QBPluginSDKMgr::Init(std::move(system));
    QBPluginSDKMgr::InitADS(kConfig, 1.0f);
    QBPluginSDKMgr::SetADSListener(&listener);
    ads = desktop->Ads();
    overlay = DesktopAdsOverlay::Install();
    // Lays the canvases out at once, so positions can be asked for before the first frame.
    engine::Canvas::ForceUpdateCanvases();
}

AdsOverlayFixture::~AdsOverlayFixture() {
    // The manager was given the address of a member, which is destroyed right after this body.
    QBPluginSDKMgr::SetADSListener(nullptr);
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(1080, 1920);
}

// Waiting after each frame, not once at the end, lets the worker finish one frame's work before
// the next frame begins, so results don't depend on thread timing.
void AdsOverlayFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step();
        ads->Worker().WaitIdle();
    }
}

// Waits once, after the whole span. Tests that need an answer falling due at the very end add a
// Step.
void AdsOverlayFixture::StepSeconds(float seconds) {
    world.StepSeconds(seconds);
    ads->Worker().WaitIdle();
}

// The press and the release need a frame each to be seen as separate events. On return both have
// been processed and the worker is idle.
void AdsOverlayFixture::Tap(engine::Vector2 point) {
    engine::Input::InjectPointerDown(point);
    Step();
    engine::Input::InjectPointerUp(point);
    Step();
}

// Returns false without injecting any input when the path finds nothing or the object has no
// screen point, so callers should assert on the result.
bool AdsOverlayFixture::TapOn(const std::string& objectPath) {
    engine::GameObject* object = engine::Input::FindByPath(objectPath);
    engine::Vector2 point;
    if (!object || !engine::Input::ScreenPointOf(*object, point)) return false;
    Tap(point);
    return true;
}

// The ids must match the units in kConfig.
void AdsOverlayFixture::LoadAll() {
    for (const char* id : {"banner", "rect", "interstitial", "rewardedvideo"}) {
        ads->Create(id);
        ads->LoadAds(id);
    }
    // The load answers are due on the next frame's time.
    Step();
    StepSeconds(0.5f);
    // Empties the recorded load callbacks, so a test's first Take holds just what the test itself
    // caused.
    listener.Take();
}

// The hit is usually a nested graphic such as a label or a face, so the parents are walked up to
// the overlay's root object. Layout is refreshed first, because an advert may have moved since the
// last frame.
bool AdsOverlayFixture::OverlayTakes(engine::Vector2 point) const {
    engine::Canvas::ForceUpdateCanvases();
    const engine::RaycastHit hit = engine::EventSystem::Raycast(point);
    if (!hit.IsUi()) return false;
    for (const engine::GameObject* above = hit.gameObject; above; above = above->Parent())
        if (above == overlay->GetGameObject()) return true;
    return false;
}

engine::GameObject* AdsOverlayFixture::OverlayPart(const std::string& path) const {
    return engine::Input::FindByPath(std::string(DesktopAdsOverlay::kObjectName) + "/" + path);
}

// A missing or hidden part and a part without a Text component both give an empty string, so an
// empty result alone doesn't tell which it was.
std::string AdsOverlayFixture::OverlayText(const std::string& path) const {
    engine::GameObject* part = OverlayPart(path);
    const engine::Text* text = part ? part->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// Returns false when the object isn't found or has no RectTransform; low and high are then left as
// they were.
bool AdsOverlayFixture::ScreenBox(const std::string& objectPath, engine::Vector2& low,
                                  engine::Vector2& high) const {
    engine::GameObject* object = engine::Input::FindByPath(objectPath);
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
    if (!rect) return false;
    engine::Canvas::ForceUpdateCanvases();
    return engine::Graphic::ScreenBox(*rect, engine::Canvas::UiWorldToScreen(), low, high);
}

// Reads through the gameButton pointer, so it may be called only while the scene holding the
// button has not been cleared.
engine::Vector2 AdsOverlayFixture::GameButtonCentre() const {
    engine::Vector2 point;
    engine::Input::ScreenPointOf(*gameButton->GetGameObject(), point);
    return point;
}

}  // namespace sdk_test
