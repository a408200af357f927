/*
 * Checks the state that Input reports frame by frame for the primary pointer, touches and keys.
 * Input is injected first and becomes readable after the next world step, so the tests alternate
 * between injecting, stepping and asking. Down and up states last a single frame, which makes the
 * number of steps before a query part of what is tested.
 */
#include <gtest/gtest.h>

#include "../ui/UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// The UI scene supplies the world to step, and also the camera and nodes for the test that presses
// objects by name.
class InputFrames : public ::testing::Test {
  protected:
    ui_test::UiTestScene scene;
};

TEST_F(InputFrames, PrimaryPointerWentDownIsHeldWentUp) {
    struct Frame {
        bool down, held, up;
    };
    std::vector<Frame> seen;
    // Steps first and samples afterwards, so an entry shows the frame in which the input injected
    // just before it arrived.
    auto record = [&] {
        scene.world.Step();
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
    };
    Input::InjectPointerDown({100.0f, 200.0f});
    record();
    record();
    Input::InjectPointerUp({100.0f, 200.0f});
    record();
    record();
    ASSERT_EQ(seen.size(), 4u);
    // The four frames are press, hold, release and idle. Held is already true in the press frame
    // and already false in the release frame.
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_TRUE(!seen[1].down && seen[1].held && !seen[1].up);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
    EXPECT_TRUE(!seen[3].down && !seen[3].held && !seen[3].up);
    // The position outlives the release, so code that reads it in the up frame or later still gets
    // the last place touched.
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(100.0f, 200.0f));
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "only button 0 exists on a phone";
}

TEST_F(InputFrames, TouchesCarryTheirPhases) {
    Input::InjectPointerDown({10.0f, 10.0f}, 0);
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::InjectPointerDown({500.0f, 500.0f}, 1);
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 2) << "multi-touch is on by default";
    // A finger without new input turns from Began to Stationary, even when another finger lands in
    // the same frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::InjectPointerMove({15.0f, 30.0f}, 0);
    Input::InjectPointerUp({500.0f, 500.0f}, 1);
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the last frame: 15 - 10 = 5 and 30 - 10 = 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, 20.0f));
    // A lifted finger is still listed for one frame, so that its Ended phase can be read.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    scene.world.Step();
    EXPECT_EQ(Input::TouchCount(), 1) << "a lifted finger is gone the frame after";
}

TEST_F(InputFrames, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectPointerDown({10.0f, 10.0f}, 0);
    Input::InjectPointerDown({500.0f, 500.0f}, 1);
    scene.world.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The ignored finger lifts first. The up state checked below belongs to finger 0, the one that
    // counted.
    Input::InjectPointerUp({500.0f, 500.0f}, 1);
    Input::InjectPointerUp({10.0f, 10.0f}, 0);
    scene.world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Once the first is lifted another finger counts again.
    Input::InjectPointerDown({700.0f, 700.0f}, 3);
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The touch keeps the injected id 3, so an id must not be used as an index into the touches.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST_F(InputFrames, KeyPressIsDownOneFrameThenUp) {
    // One call covers the whole press: the key goes up in the next frame without a release being
    // injected.
    Input::InjectKeyPress(KeyCode::Escape);
    scene.world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    scene.world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    scene.world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(engine::KeyCodeFromName("Escape"), KeyCode::Escape);
    // Names are matched with their case, and an unknown name gives None.
    EXPECT_EQ(engine::KeyCodeFromName("escape"), KeyCode::None);
}

TEST_F(InputFrames, NamedObjectsArePressedAtTheirCentreOnScreen) {
    auto* panel = scene.AddNode("Home_Panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // Pivot at the bottom left: the centre is not the node's position.
    auto* start = scene.AddNode("Start_Bt", {100.0f, -300.0f}, {300.0f, 120.0f}, panel);
    // Changes where the rect lies around the node: with this pivot it extends right and up from
    // (100, -300).
    dynamic_cast<engine::RectTransform*>(start->GetTransform())->pivot = {0.0f, 0.0f};
    scene.AddWorldBox("Door", {2.0f, 1.0f, 0.0f}, {1.0f, 1.0f});

    ASSERT_TRUE(Input::InjectPointerDownOn("Home_Panel/Start_Bt"));
    scene.world.Step();
    // Half of the 300 by 120 size leads from the corner to the centre: (100 + 150, -300 + 60) =
    // (250, -240).
    EXPECT_EQ(Vector2(Input::MousePosition()), scene.ScreenOf({100.0f + 150.0f, -300.0f + 60.0f}));
    // Lifts finger 0 and steps once more, so that the count of 1 below can only mean the new
    // finger 2.
    Input::InjectPointerUp({0.0f, 0.0f});
    scene.world.Step();

    ASSERT_TRUE(Input::InjectPointerDownOn("Door", 2));
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(scene.camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f})));

    // A name that is not found returns false and also logs an error, so a mistyped name in a
    // script shows up.
    EXPECT_FALSE(Input::InjectPointerDownOn("Nobody"));
    EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Error, "no active object \"Nobody\""));
    start->SetActive(false);
    EXPECT_FALSE(Input::InjectPointerDownOn("Home_Panel/Start_Bt")) << "inactive objects are not found";
}

}  // namespace
