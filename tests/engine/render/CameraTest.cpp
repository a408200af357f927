/*
 * Checks an orthographic camera's conversion from world points to screen pixels and back, and then
 * which camera counts as the main one. Each parameterised case sets the screen size and the
 * camera, converts a point, and feeds the result into the reverse conversion. The fixture then
 * resets the screen size, which would otherwise carry over into later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The size is half the visible height in world units, so one unit covers height / (2 * size)
// pixels on both axes. With height 1280 and size 5 that is 128, and a point one unit right of and
// above the camera lands 128 pixels from the centre on each axis.
struct CameraCase {
    int width, height;
    Vector3 cameraPosition;
    float size;
    Vector3 world;
    Vector2 screen;  // expected pixel
};

class CameraProjection : public ::testing::TestWithParam<CameraCase> {
  protected:
    void TearDown() override { engine::Platform::SetScreenSize(1080, 1920); }
    testing_support::TestWorld world;
};

TEST_P(CameraProjection, WorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    engine::Platform::SetScreenSize(c.width, c.height);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->GetTransform()->SetPosition(c.cameraPosition);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = c.size;

    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    // Depth stays in world units: a camera at -10 and a point at 3 give 13. The way back needs
    // this value to recover the 3.
    EXPECT_NEAR(screen.z, c.world.z - c.cameraPosition.z, 1e-4f)
        << "z is the distance in front of the camera";

    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(back.z, c.world.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjection,
    ::testing::Values(
        // Centre of the view is the centre of the screen; origin bottom left.
        CameraCase{1080, 1920, {0, 0, -10}, 9.6f, {0, 0, 0}, {540, 960}},
        CameraCase{1080, 1920, {0, 0, -10}, 9.6f, {5.4f, 9.6f, 0}, {1080, 1920}},
        CameraCase{1080, 1920, {0, 0, -10}, 9.6f, {-5.4f, -9.6f, 0}, {0, 0}},
        // A moved camera (one screen to the right) and a different size and screen.
        CameraCase{1080, 1920, {10.8f, -0.98f, -10}, 9.6f, {10.8f, -0.98f, 3}, {540, 960}},
        CameraCase{720, 1280, {2, 1, -10}, 5.0f, {3, 2, 0}, {360 + 128, 640 + 128}},
        CameraCase{1080, 2340, {0, 0, -10}, 11.7f, {1, -1, 0}, {540 + 100, 1170 - 100}}));

TEST(CameraMain, IsTheEnabledCameraTaggedMainCamera) {
    testing_support::TestWorld world;
    // Stays enabled throughout, so each null below also shows that Main does not fall back to an
    // untagged camera.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), nullptr) << "an untagged camera is not the main one";
    auto* tagged = engine::GameObject::Create("Main Camera");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // Enabled again first, so that the last null can only come from the inactive object.
    main->SetEnabled(true);
    tagged->SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    (void)other;
}

}  // namespace
