// World and screen positions to the native SDK's banner coordinates.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "sdk/plugin/QBPluginSDKUtils.h"

namespace {

using QBPluginSDK::QBPluginSDKUtils;
using Point = std::pair<int, int>;

class BannerPosition : public ::testing::Test {
  protected:
    void SetUp() override { engine::Platform::SetScreenSize(1080, 1920); }
    // Removes the objects a test has created, so that no camera is carried over into the next one.
    void TearDown() override { engine::Scene::Reset(); }

    // The camera belongs to its game object, so callers must not delete the pointer.
    static engine::Camera* MakeCamera(engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->GetTransform()->SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        return camera;
    }
};

TEST_F(BannerPosition, WithoutCamera_FlipsYAndTruncatesTowardZero) {
    // The flip is 1920 - y, and the fraction is cut off afterwards: 1920 - 50.2 = 1869.8 gives
    // 1869. Below zero this differs from rounding down: -3.7 gives -3, and 1920 - 1920.5 = -0.5
    // gives 0.
    const std::pair<engine::Vector2, Point> cases[] = {
        {{100.7f, 50.2f}, {100, 1869}},
        {{0.0f, 0.0f}, {0, 1920}},
        {{-3.7f, 10.0f}, {-3, 1910}},
        {{5.0f, 1920.5f}, {5, 0}},
    };
    for (const auto& [screen, expected] : cases)
        EXPECT_EQ(QBPluginSDKUtils::GetCustomBannerPosition(screen, nullptr), expected)
            << screen.x << "," << screen.y;
}

TEST_F(BannerPosition, WithCamera_ProjectsTheWorldPointFirst) {
    // Size 5 over 1920 pixels: 192 pixels per world unit, the camera's position at the centre.
    engine::Camera* camera = MakeCamera({0.0f, 0.0f, -10.0f});
    // One unit right is 540 + 192 = 732. Two units up is 960 + 384 = 1344 from the bottom, which
    // flips to 1920 - 1344 = 576.
    EXPECT_EQ(QBPluginSDKUtils::GetCustomBannerPosition({1.0f, 2.0f}, camera), (Point{732, 576}));
    camera->GetTransform()->SetPosition({1.0f, 0.0f, -10.0f});
    // The camera has moved one unit right as well, so the point is back on the centre column at
    // 540.
    EXPECT_EQ(QBPluginSDKUtils::GetCustomBannerPosition({1.0f, 2.0f}, camera), (Point{540, 576}));
}

}  // namespace
