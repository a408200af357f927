// The in-level top bar of the shipped main scene: the level label by language, the clock of
// timed levels, and the camera-move buttons driven by the data flowchart's move blocks.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "tween/Tween.h"
#include "ui/Top_Panel.h"

namespace screens_test {
namespace {

// One language and the whole label expected for level 12. The pure-function suite and the in-scene
// suite share this row type, so the same expected text is checked with and without a scene.
struct LabelCase {
    const char* language;
    const char* expected;
};

class TopBarLabel : public ::testing::TestWithParam<LabelCase> {};

// Calls the label function directly with the level already as text, so no scene or fixture is
// needed.
TEST_P(TopBarLabel, ReadsTheLevelInTheDeviceLanguage) {
    EXPECT_EQ(game::Top_Panel::LevelNumLabel(GetParam().language, "12"), GetParam().expected);
}

// "Chinese" and "ChineseSimplified" must read alike, while the traditional form ends in a
// different character. French stands for a language without wording of its own and gets the
// English text, "12 Order".
const LabelCase kLabels[] = {{"Chinese", "第 12 单"},
                             {"ChineseSimplified", "第 12 单"},
                             {"ChineseTraditional", "第 12 單"},
                             {"Japanese", "第 12 食"},
                             {"Korean", "제 12 찬"},
                             {"English", "12 Order"},
                             {"French", "12 Order"}};
INSTANTIATE_TEST_SUITE_P(Languages, TopBarLabel, ::testing::ValuesIn(kLabels));

// The label in the scene, laid out by the facade for level 12.
class TopBarInScene : public ::testing::TestWithParam<LabelCase> {};

// The language goes to the fixture's constructor, before Start, so the scene comes up in it.
// NeedTime is left untouched on the level, so the bar has to choose the number: the text object is
// active and the clock image is not.
TEST_P(TopBarInScene, LayingOutALevel_ShowsItsNumber) {
    ScreensFixture fixture(GetParam().language);
    fixture.Start();
    game::Level level;
    level.Id = 12;
    fixture.Facade().SetLevelInitData(level);
    EXPECT_EQ(fixture.Object("LevelNum_Text")->GetComponent<engine::Text>()->text, GetParam().expected);
    EXPECT_TRUE(fixture.Object("LevelNum_Text")->ActiveSelf());
    EXPECT_FALSE(fixture.Object("Zhong_Img")->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, TopBarInScene,
                         ::testing::Values(LabelCase{"Korean", "제 12 찬"}, LabelCase{"English", "12 Order"},
                                           LabelCase{"ChineseTraditional", "第 12 單"}));

class TopBar : public ::testing::Test {
  protected:
    // Unlocks the levels, loads the first one and steps a frame so that the bar is on the panel
    // stack before its pointer is taken. A failed ASSERT in SetUp keeps the test body from
    // running, so the tests can use top without a null check.
    void SetUp() override {
        // The tutorial of the first level load would cover the bar.
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        fixture.Start();
        fixture.Facade().UnlockAllLevel();
        fixture.Facade().LoadLevel(&fixture.LevelAt(0));
        fixture.Step();
        ASSERT_EQ(fixture.StackNames().back(), "Top_Panel");
        top = fixture.Facade().TopPanel();
        ASSERT_NE(top, nullptr);
    }

    // Lays the bar and camera out for a level of that arrangement.
    void LayOut(int sizeType, int initScreen) {
        // The size type decides the spacing of the screens and the initial screen decides where
        // the camera starts: (1, 1) puts it at x -3.75 and (4, 2) at 4.275.
        game::Level level;
        level.Id = 2;
        level.SizeType = sizeType;
        level.InitScreen = initScreen;
        fixture.Facade().SetLevelInitData(level);
    }
    float CameraX() { return engine::Camera::Main()->GetTransform()->Position().x; }
    // Counts from 1, and is read from the flowchart because the move blocks work with that
    // variable.
    int Screen() { return fixture.Data().GetIntegerVariable("CurrScreen"); }
    bool Left() { return top->LMove_Bt->GetGameObject()->ActiveSelf(); }
    bool Right() { return top->RMove_Bt->GetGameObject()->ActiveSelf(); }
    // Taps a move button and waits for the camera to arrive.
    void Move(const char* button) {
        fixture.Tap(button);
        // Has to outlast the camera's move; the move buttons stay hidden until it has ended.
        fixture.StepSeconds(0.6f);
    }

    ScreensFixture fixture;
    game::Top_Panel* top = nullptr;
};

// A level with NeedTime shows the clock in place of the number, and laying one out must also clear
// any motion left on the hand.
TEST_F(TopBar, TimedLevel_ShowsTheStillClock) {
    game::Level timed;
    timed.Id = 4;
    timed.NeedTime = true;
    fixture.Facade().SetLevelInitData(timed);
    EXPECT_TRUE(fixture.Object("Zhong_Img")->ActiveSelf());
    EXPECT_FALSE(fixture.Object("LevelNum_Text")->ActiveSelf());

    // Scene data sets the hand going; laying out the next timed level stops it at twelve.
    engine::GameObject* hand = top->Zhen_Img->GetGameObject();
    // A restarting loop does not end by itself, so a tween count of 0 further down can only come
    // from the new layout. After 0.3 s of a 2 s cycle the hand is visibly off zero, which the
    // ASSERT confirms before the reset is tested.
    tween::RotateBy(hand, {.amount = {0.0f, 0.0f, 1.0f}, .time = 2.0f, .loopType = tween::Loop::Restart});
    fixture.StepSeconds(0.3f);
    ASSERT_NE(hand->GetTransform()->LocalEulerAngles().z, 0.0f);
    fixture.Facade().SetLevelInitData(timed);
    EXPECT_EQ(tween::Count(hand), 0);
    // Time passes before the angle is read, so a tween that was still alive would show up as a
    // turned hand.
    fixture.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalEulerAngles().z, 0.0f);
}

// Unlike laying out a timed level, switching to the number only sets the angle back to zero; the
// loop stays registered, hence the count of 1. The angle is read with no frame in between, so that
// loop has no chance to turn the hand first.
TEST_F(TopBar, LevelNumber_ResetsTheHandButLeavesItsTweens) {
    top->ShowZhong_Img();
    engine::GameObject* hand = top->Zhen_Img->GetGameObject();
    tween::RotateBy(hand, {.amount = {0.0f, 0.0f, 1.0f}, .time = 2.0f, .loopType = tween::Loop::Restart});
    fixture.StepSeconds(0.3f);
    ASSERT_NE(hand->GetTransform()->LocalEulerAngles().z, 0.0f);
    top->ShowLevelNum_Text("3");
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(tween::Count(hand), 1);
    EXPECT_FALSE(fixture.Object("Zhong_Img")->ActiveSelf());
    EXPECT_EQ(fixture.Object("LevelNum_Text")->GetComponent<engine::Text>()->text, "3 Order");
}

// Two screens lie 7.5 apart around the origin, at -3.75 and 3.75. At either end only the button
// leading back is shown.
TEST_F(TopBar, TwoScreens_MoveRightThenBack) {
    LayOut(1, 1);
    EXPECT_FLOAT_EQ(CameraX(), -3.75f);
    ASSERT_TRUE(Right());
    ASSERT_FALSE(Left());

    // Taps without waiting, unlike Move, to catch the moment when the camera is still under way.
    fixture.Tap("RMove_Bt");
    EXPECT_FALSE(Left()) << "both buttons wait while the camera moves";
    EXPECT_FALSE(Right());
    fixture.StepSeconds(0.6f);
    EXPECT_NEAR(CameraX(), 3.75f, 1e-4f);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->GetTransform()->Position().y, -0.98f);
    EXPECT_EQ(Screen(), 2);
    EXPECT_TRUE(Left());
    EXPECT_FALSE(Right());

    Move("LMove_Bt");
    EXPECT_NEAR(CameraX(), -3.75f, 1e-4f);
    EXPECT_EQ(Screen(), 1);
    EXPECT_FALSE(Left());
    EXPECT_TRUE(Right());
}

TEST_F(TopBar, ThreeScreens_WalkToTheFarRightAndBack) {
    LayOut(3, 1);
    struct Step {
        const char* button;
        float x;
        int screen;
        bool left, right;
    };
    // Every step adds or takes 7.5: -3.75, 3.75, 11.25 and back again. Only the middle screen
    // offers both directions.
    const Step steps[] = {{"RMove_Bt", 3.75f, 2, true, true},
                          {"RMove_Bt", 11.25f, 3, true, false},
                          {"LMove_Bt", 3.75f, 2, true, true},
                          {"LMove_Bt", -3.75f, 1, false, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to screen " + std::to_string(step.screen));
        Move(step.button);
        EXPECT_NEAR(CameraX(), step.x, 1e-4f);
        EXPECT_EQ(Screen(), step.screen);
        EXPECT_EQ(Left(), step.left);
        EXPECT_EQ(Right(), step.right);
    }
}

// Size type 4 spaces its two screens 8.55 apart instead of 7.5, so the camera goes from 4.275 to
// -4.275.
TEST_F(TopBar, FullSpacing_MovesByTheWiderStep) {
    LayOut(4, 2);
    EXPECT_FLOAT_EQ(CameraX(), 4.275f);
    Move("LMove_Bt");
    EXPECT_NEAR(CameraX(), -4.275f, 1e-4f);
    EXPECT_EQ(Screen(), 1);
}

// Starts the flowchart block without a tap, so the move and the change of buttons have to come
// from the block itself.
TEST_F(TopBar, LeftMoveBlockStartedByName_MovesLikeTheButton) {
    LayOut(1, 2);
    fixture.Facade().BlockStartExecution("LMoveBtn");
    fixture.StepSeconds(0.6f);
    EXPECT_NEAR(CameraX(), -3.75f, 1e-4f);
    EXPECT_TRUE(Right());
    EXPECT_FALSE(Left());
}

}  // namespace
}  // namespace screens_test
