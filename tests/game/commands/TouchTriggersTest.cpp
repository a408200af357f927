/*
 * Drives the touch triggers with simulated fingers and counts what they raise. A test puts a
 * finger down through Press, lets frames pass with Hold and lifts it through Release, while a
 * receiver in the same scene records the calls that the triggers' events make. Time is counted in
 * frames, sixty to the second, with the press landing in frame 0, so each expected count follows
 * from frame numbers. The input and event systems are static state shared by the tests, which is
 * why the fixture resets them on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/ContinueClickDownEventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/GameTestWorld.h"
#include "game/TestComponents.h"

namespace {

using Names = std::vector<std::string>;

// Two UI pads, each with a trigger whose events call a receiver, and a world object with a
// collider that also holds a trigger (as level props do).
constexpr const char* kStage = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 9.6}]},
  {"name": "Ear", "id": "ear", "components": [{"type": "Receiver"}]},
  {"name": "Canvas", "rect": {"size": [1080, 1920]},
   "components": [{"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}, {"type": "Canvas"}],
   "children": [
    {"name": "HoldPad", "rect": {"anchoredPosition": [-300, 0], "size": [200, 200]},
     "components": [{"type": "Image"},
                    {"type": "ContinueClickDownEventTrigger", "onContinuePress": [{"target": {"ref": "ear"}, "method": "Ping"}]}]},
    {"name": "PressPad", "rect": {"anchoredPosition": [300, 0], "size": [200, 200]},
     "components": [{"type": "Image"},
                    {"type": "LongPressOrClickEventTrigger",
                     "onLongPress": [{"target": {"ref": "ear"}, "method": "Hear", "arg": "long"}],
                     "onClick": [{"target": {"ref": "ear"}, "method": "Hear", "arg": "click"}]}]}
  ]},
  {"name": "Crank", "transform": {"position": [0, -6, 0]},
   "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                  {"type": "ContinueClickDownEventTrigger", "onContinuePress": [{"target": {"ref": "ear"}, "method": "Ping"}]}]}
]})";

// The scene is built in SetUp, so the receiver pointer is null until then and belongs to the world
// held beside it.
class TouchTriggers : public ::testing::Test {
  protected:
    // The pads and the camera are laid out for this screen size; at 1080 x 1920 the canvas matches
    // its reference resolution, so one canvas unit is one pixel.
    TouchTriggers() {
        engine::Platform::SetScreenSize(1080, 1920);
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    // This body runs before the world member is destroyed, so a finger still down at the end of a
    // test does not carry over to the next one.
    ~TouchTriggers() override {
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    void SetUp() override {
        game.AddObjects(kStage);
        ear = engine::GameObject::Find("Ear")->GetComponent<game_test::Receiver>();
        // One frame passes before a press, so the objects are running when the finger comes down.
        game.Step();
    }
    // Puts a finger down on the object; the press lands in the next frame, which is stepped.
    void Press(const char* object) {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on without
        // a press.
        ASSERT_TRUE(engine::Input::InjectPointerDownOn(object));
        game.Step();
    }
    void Release(const char* object) {
        ASSERT_TRUE(engine::Input::InjectPointerUpOn(object));
        game.Step();
    }
    // Frames after the press frame.
    void Hold(int frames) { game.Step(frames); }

    game_test::GameTestWorld game;
    game_test::Receiver* ear = nullptr;
};

// Frame 6 is 6/60 = 0.1 s after the press and the limit is strict, so frame 7 is the first to
// count; three more frames make 4.
TEST_F(TouchTriggers, HoldToRepeatStartsInTheFirstFrameMoreThanATenthOfASecondAfterThePress) {
    Press("HoldPad");
    Hold(6);
    EXPECT_EQ(ear->pings, 0) << "exactly 0.1 s is not more than 0.1 s";
    Hold(1);
    EXPECT_EQ(ear->pings, 1);
    Hold(3);
    EXPECT_EQ(ear->pings, 4) << "then once every frame";
}

TEST_F(TouchTriggers, HoldToRepeatFiresEveryFrameOfAOneSecondHoldAfterTheFirstTenth) {
    // Down at frame 0 and up at frame 60: frames 7 to 59 lie more than 0.1 s after the press.
    Press("HoldPad");
    // These are frames 1 to 59, and the release lands in frame 60 without a call of its own: 59 -
    // 7 + 1 = 53.
    Hold(59);
    Release("HoldPad");
    EXPECT_EQ(ear->pings, 53);
    Hold(30);
    EXPECT_EQ(ear->pings, 53) << "nothing after the release";
}

// The finger is up in frame 5, before the limit is passed, and the 30 frames after it show that no
// late call is pending.
TEST_F(TouchTriggers, AShortTapOnAHoldTriggerRaisesNothing) {
    Press("HoldPad");
    Hold(4);
    Release("HoldPad");
    Hold(30);
    EXPECT_EQ(ear->pings, 0);
}

TEST_F(TouchTriggers, HoldToRepeatStopsWhenTheFingerSlidesOff) {
    Press("HoldPad");
    Hold(10);
    const int before = ear->pings;
    // This point is outside both pads. HoldPad covers x from 140 to 340, so the finger leaves it
    // while still down.
    engine::Input::InjectPointerMove({540, 1700});
    game.Step();
    Hold(20);
    EXPECT_EQ(ear->pings, before);
}

// With the flag off, leaving the pad no longer ends the hold: the frame of the move and the 20
// after it add 21 calls. A release away from the pad must still end it.
TEST_F(TouchTriggers, HoldToRepeatWithoutPointerExitGoesOnUntilRelease) {
    engine::GameObject::Find("HoldPad")
        ->GetComponent<game::ContinueClickDownEventTrigger>()
        ->EnablePointerExit = false;
    Press("HoldPad");
    Hold(10);
    const int before = ear->pings;
    engine::Input::InjectPointerMove({540, 1700});
    game.Step();
    Hold(20);
    EXPECT_EQ(ear->pings, before + 21);
    engine::Input::InjectPointerUp({540, 1700});
    game.Step();
    Hold(10);
    EXPECT_EQ(ear->pings, before + 21);
}

// The press reaches the object through the camera and its collider instead of the canvas. Frames 7
// to 16 give 10 calls.
TEST_F(TouchTriggers, HoldToRepeatWorksOnAWorldObjectWithACollider) {
    Press("Crank");
    Hold(16);
    EXPECT_EQ(ear->pings, 10);
}

TEST_F(TouchTriggers, AHoldTriggerSwitchedOffMidHoldDoesNotRepeatWhenSwitchedOnAgain) {
    Press("HoldPad");
    Hold(10);
    // The pointer is taken while the pad is active and kept, since the pad has to be switched on
    // again through it.
    engine::GameObject* pad = engine::GameObject::Find("HoldPad");
    pad->SetActive(false);
    game.Step();
    const int before = ear->pings;
    // The finger was not lifted, so a trigger that kept its pressed state would start calling
    // again here.
    pad->SetActive(true);
    Hold(10);
    EXPECT_EQ(ear->pings, before);
}

// The release lands in frame 30, half a second after the press and below the long press limit.
TEST_F(TouchTriggers, AHalfSecondPressIsAClick) {
    Press("PressPad");
    Hold(29);
    Release("PressPad");
    EXPECT_EQ(ear->heard, Names{"click"});
}

// Frame 60 is exactly 1 s and raises nothing; frame 61 raises the long press. The release in frame
// 90 must then not add a click.
TEST_F(TouchTriggers, APressOfOneAndAHalfSecondsIsOneLongPressAtOneSecondAndNoClick) {
    Press("PressPad");
    Hold(60);
    EXPECT_TRUE(ear->heard.empty()) << "exactly 1 s is not more than 1 s";
    Hold(1);
    EXPECT_EQ(ear->heard, Names{"long"});
    Hold(28);
    Release("PressPad");
    Hold(5);
    EXPECT_EQ(ear->heard, Names{"long"});
}

TEST_F(TouchTriggers, EachPressCanBeALongPressAgain) {
    for (int press = 0; press < 2; ++press) {
        Press("PressPad");
        Hold(70);
        Release("PressPad");
    }
    // Down in one frame and up in the next: a click here shows that the long presses before it
    // left no state behind.
    Press("PressPad");
    Release("PressPad");
    EXPECT_EQ(ear->heard, (Names{"long", "long", "click"}));
}

// The finger leaves in frame 11 and is lifted elsewhere in frame 92, long after the one second
// limit, so time alone is not enough for a long press.
TEST_F(TouchTriggers, ALongPressNeedsTheFingerToStayOnTheObject) {
    Press("PressPad");
    Hold(10);
    engine::Input::InjectPointerMove({540, 1700});
    game.Step();
    Hold(80);
    engine::Input::InjectPointerUp({540, 1700});
    game.Step();
    EXPECT_TRUE(ear->heard.empty()) << "neither a long press nor a click";
}

}  // namespace
