/*
 * Checks the size and position AspectRatioFitter gives a 9:16 node when it covers its parent
 * canvas and when it fits inside. Each case sets up a scene for one screen, forces a canvas update
 * and reads the RectTransform in canvas units, not pixels.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::AspectMode;
using engine::Vector2;

struct FitCase {
    Vector2 screen;  // the canvas matches the reference width, so it is 1080 wide
    AspectMode mode;
    Vector2 size;
};

class AspectRatioFitterCase : public ::testing::TestWithParam<FitCase> {};

// A 9:16 background on canvases of other shapes: covering crops, fitting leaves room, neither stretches.
TEST_P(AspectRatioFitterCase, KeepsTheShapeCentredOnTheParent) {
    const FitCase& c = GetParam();
    ui_test::UiTestScene scene({.screenWidth = static_cast<int>(c.screen.x),
                                .screenHeight = static_cast<int>(c.screen.y),
                                .match = 0.0f});
    // Starts small and off centre, so both the expected size and the zero position must come from
    // the fitter.
    engine::GameObject* bg = scene.AddNode("Bg", {120.0f, -40.0f}, {10.0f, 10.0f});
    auto* fitter = bg->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = c.mode;
    fitter->aspectRatio = 1080.0f / 1920.0f;
    engine::Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(bg->GetTransform());
    EXPECT_NEAR(rect->Size().x, c.size.x, 0.05f);
    EXPECT_NEAR(rect->Size().y, c.size.y, 0.05f);
    EXPECT_EQ(rect->anchoredPosition, (Vector2{0.0f, 0.0f}));
}

// A 1536x2048 screen gives a canvas of 1080 by 2048 * 1080 / 1536 = 1440. Fitting takes the
// height, 1440 * 9 / 16 = 810 wide; covering takes the width, 1080 * 16 / 9 = 1920 high.
INSTANTIATE_TEST_SUITE_P(Cases, AspectRatioFitterCase,
                         ::testing::Values(FitCase{{1080, 2400}, AspectMode::EnvelopeParent, {1350, 2400}},
                                           FitCase{{1080, 2400}, AspectMode::FitInParent, {1080, 1920}},
                                           FitCase{{1536, 2048}, AspectMode::EnvelopeParent, {1080, 1920}},
                                           FitCase{{1536, 2048}, AspectMode::FitInParent, {810, 1440}},
                                           FitCase{{720, 1280}, AspectMode::EnvelopeParent, {1080, 1920}}));

}  // namespace
