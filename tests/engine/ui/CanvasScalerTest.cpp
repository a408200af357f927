#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct ScalerCase {
    Vector2 screen;
    Vector2 reference;
    float match;
    float factor;        // screen pixels per canvas unit
    Vector2 canvasSize;  // canvas units
};

class CanvasScalerMatch : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerMatch, ScaleFactorAndCanvasSize) {
    const ScalerCase& c = GetParam();
    ui_test::UiTestScene scene({.screenWidth = static_cast<int>(c.screen.x),
                                .screenHeight = static_cast<int>(c.screen.y),
                                .reference = c.reference,
                                .match = c.match});
    EXPECT_NEAR(scene.canvas->ScaleFactor(), c.factor, 1e-4f);
    const Vector2 size = scene.CanvasRect()->GetRect().Size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerMatch,
    ::testing::Values(
        // Match height on a shorter screen: the canvas is wider than the reference.
        ScalerCase{{1080, 1800}, {1080, 1920}, 1.0f, 1800.0f / 1920.0f, {1152, 1920}},
        // Match width on a taller screen: the canvas is taller than the reference.
        ScalerCase{{1080, 2340}, {1080, 1920}, 0.0f, 1.0f, {1080, 2340}},
        ScalerCase{{720, 1280}, {1080, 1920}, 0.0f, 720.0f / 1080.0f, {1080, 1920}},
        ScalerCase{{720, 1280}, {1080, 1920}, 1.0f, 1280.0f / 1920.0f, {1080, 1920}},
        // Half way between a screen twice as wide and one as tall: the geometric mean.
        ScalerCase{{2160, 1920}, {1080, 1920}, 0.5f, 1.41421356f, {2160 / 1.41421356f, 1920 / 1.41421356f}}));

TEST(CanvasInCameraSpace, HundredCanvasUnitsAreOneWorldUnit) {
    // The phone layout: match height on 1080x1800 with the camera sized to the reference height.
    ui_test::UiTestScene scene({.screenWidth = 1080, .screenHeight = 1800, .cameraSize = 9.6f});
    scene.camera->GetTransform()->SetPosition({10.8f, -0.98f, -10.0f});
    auto* node = scene.AddNode("Marker", {250.0f, -100.0f}, {10.0f, 10.0f});
    engine::Canvas::ForceUpdateCanvases();

    const Vector3 world = node->GetTransform()->Position();
    EXPECT_NEAR(world.x, 10.8f + 2.5f, 1e-4f) << "the canvas follows the camera";
    EXPECT_NEAR(world.y, -0.98f - 1.0f, 1e-4f);
    EXPECT_NEAR(world.z, -10.0f + scene.canvas->planeDistance, 1e-3f);

    // The main camera projects the node like any sprite, at its canvas place on screen.
    const Vector3 screen = scene.camera->WorldToScreenPoint(world);
    const float factor = 1800.0f / 1920.0f;
    EXPECT_NEAR(screen.x, 540.0f + 250.0f * factor, 1e-2f);
    EXPECT_NEAR(screen.y, 900.0f - 100.0f * factor, 1e-2f);
}

}  // namespace
