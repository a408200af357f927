// The desktop adverts as drawn: each state rendered offscreen and checked by its colours.
// With TRICKBOX_AD_PICTURES set to a folder, each state is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "AdsOverlayFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAdsLook.h"

namespace {

namespace look = QBPluginSDK::Desktop::AdsLook;
using engine::Vector2;

// The colour at a screen point (origin bottom left) of the last frame drawn.
engine::Color PixelAt(Vector2 screen) {
    SDL_Surface* surface = engine::Graphics::Surface();
    const int x = static_cast<int>(screen.x);
    const int y = engine::Platform::ScreenHeight() - 1 - static_cast<int>(screen.y);
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0.0f, 0.0f, 0.0f, 0.0f};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Within two steps of eight bits on every channel.
testing::AssertionResult Looks(const engine::Color& expected, Vector2 screen) {
    const engine::Color seen = PixelAt(screen);
    constexpr float kTolerance = 2.5f / 255.0f;
    if (std::abs(seen.r - expected.r) <= kTolerance && std::abs(seen.g - expected.g) <= kTolerance &&
        std::abs(seen.b - expected.b) <= kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "at (" << screen.x << ", " << screen.y << ") seen rgb(" << seen.r * 255 << ", " << seen.g * 255
           << ", " << seen.b * 255 << "), expected rgb(" << expected.r * 255 << ", " << expected.g * 255
           << ", " << expected.b * 255 << ")";
}

void Save(const char* name) {
    const char* folder = std::getenv("TRICKBOX_AD_PICTURES");
    if (!folder || !*folder) return;
    EXPECT_TRUE(engine::Graphics::SavePng((std::filesystem::path(folder) / name).string()));
}

constexpr engine::Color kWall = look::Hex(0xCDEFE3);

class DesktopAdsPictures : public ::testing::Test {
  protected:
    // Frames are drawn only when looked at: a full frame in software takes tens of milliseconds.
    DesktopAdsPictures() {
        engine::Graphics::CreateTarget(f.screen.width, f.screen.height);
        engine::RenderSystem::SetEnabled(false);
        f.LoadAll();
    }
    ~DesktopAdsPictures() override {
        engine::RenderSystem::SetEnabled(true);
        engine::Graphics::DestroyTarget();
    }

    // Steps one frame, drawn.
    void Draw() {
        engine::RenderSystem::SetEnabled(true);
        f.Step();
        engine::RenderSystem::SetEnabled(false);
    }

    sdk_test::AdsOverlayFixture f;
};

TEST_F(DesktopAdsPictures, PlacedAdvertsAreCreamBoxesOverTheGame) {
    f.ads->ShowAds("banner");
    f.ads->ForceUpdatePosition("banner", 540, 1860);
    f.ads->ShowAds("rect");
    f.ads->ForceUpdatePosition("rect", 540, 800);
    Draw();
    Save("placed.png");
    // Right ends of the faces, clear of the labels; y from the bottom.
    EXPECT_TRUE(Looks(look::kCream.face, {540 + 300, 60}));
    EXPECT_TRUE(Looks(look::kCream.face, {540 + 270, 1920 - 800}));
    // The outline lies inside the advert's rectangle.
    EXPECT_TRUE(Looks(look::kInk, {540 + 318, 60}));
    EXPECT_TRUE(Looks(kWall, {540 + 322, 60}));
    EXPECT_TRUE(Looks(kWall, {540, 1920 - 800 - 260}));
}

TEST_F(DesktopAdsPictures, InterstitialCoversTheScreen) {
    f.ads->ShowAds("banner");
    f.ads->ShowAds("interstitial");
    Draw();
    Save("interstitial.png");
    for (Vector2 point : {Vector2{20, 20}, Vector2{540, 60}, Vector2{1060, 1000}})
        EXPECT_TRUE(Looks(look::kNight, point)) << "over the game and its banner";
    EXPECT_TRUE(Looks(look::kBerry.face, {1040 - 75, 1920 - 52 - 50}));
    EXPECT_TRUE(Looks(look::kGrape.face, {540 - 400, 960 + 500}));
}

TEST_F(DesktopAdsPictures, RewardedVideoTurnsFromCountdownToReward) {
    f.ads->ShowAds("rewardedvideo");
    f.StepSeconds(1.2f);
    Draw();
    Save("rewarded-counting.png");
    // Inside the picture box, left of its number.
    const Vector2 box{540 - 330, 960 - 30};
    EXPECT_TRUE(Looks(look::kTeal.face, box));
    EXPECT_TRUE(Looks(look::kOrange.face, {540 - 400, 960 + 500}));

    f.StepSeconds(4.0f);
    Draw();
    Save("rewarded-earned.png");
    EXPECT_TRUE(Looks(look::kLeaf.face, box));
}

}  // namespace
