/*
 * Tests the motion commands by running them inside a real flowchart and looking at the objects
 * they move. Each block holds the command under test followed by a MarkCommand, so the mark
 * "after" tells that the command let the block go on. A test starts a block with Run, steps the
 * world frame by frame, and checks both when the mark appears and where the target ended up. The
 * expected frame counts rest on 60 frames to the second. Other tests read summaries, colours and
 * menu entries, which need no frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "commands/CircleMove.h"
#include "commands/GetPosValue.h"
#include "commands/MoveToByCustom.h"
#include "commands/MoveToBySpeed.h"
#include "commands/RadomPosToUI.h"
#include "commands/RandomMove.h"
#include "commands/RotateBy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "flow/Menu.h"
#include "game/GameTestWorld.h"
#include "game/TestComponents.h"
#include "tween/Tween.h"

namespace {

using engine::Vector3;
using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Objects the commands move, and a flowchart "Script" whose blocks each hold one command
// followed by a mark.
constexpr const char* kStage = R"({"objects": [
  {"name": "Box", "id": "box", "transform": {"position": [1, 2, 5]}},
  {"name": "Goal", "id": "goal", "transform": {"position": [4, 6, 0]}},
  {"name": "Holder", "transform": {"position": [10, 0, 0]},
   "children": [{"name": "Child", "id": "child", "transform": {"position": [1, 1, 0]}}]},
  {"name": "Route", "components": [{"type": "TweenPath", "pathName": "Route", "nodes": [[0, 0, 0], [3, 0, 0], [3, 3, 0]]}]},
  {"name": "Hub", "id": "hub", "transform": {"position": [2, -1, 0]}},
  {"name": "Moon", "id": "moon", "transform": {"position": [0, 0, 7]}},
  {"name": "Card", "id": "card", "rect": {"anchoredPosition": [40, 50], "size": [100, 100]}},
  {"name": "Script", "components": [{"type": "Flowchart",
    "variables": [{"type": "Float", "key": "Read", "value": -1},
                  {"type": "Float", "key": "Speed", "value": 6},
                  {"type": "Boolean", "key": "Circling", "value": true}],
    "blocks": [
    {"name": "BySpeed", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "_spped": {"variable": "Speed"},
                                      "_toPosition": [1, 5, 5], "_duration": 99}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PathOverGoal", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "_spped": 20,
                                           "PathName": "Route", "_toTransform": {"ref": "goal"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PathReversed", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "_spped": 20,
                                           "PathName": "Route", "GetPathReversed": true}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ToGoal", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "_spped": 50,
                                     "_toTransform": {"ref": "goal"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Legacy", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "_spped": 60,
                                     "toPositionOLD": [1, 8, 5], "toTransformOLD": {"ref": "goal"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ByName", "commands": [{"type": "MoveToBySpeed", "TargetObjectByName": "Box", "_spped": 60, "_toPosition": [7, 2, 5]},
                                    {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Nobody", "commands": [{"type": "MoveToBySpeed", "_targetObject": {"ref": "box"}, "TargetObjectByName": "Nobody",
                                     "_spped": 60, "_toPosition": [7, 2, 5]}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "NoWait", "commands": [{"type": "MoveToByCustom", "_targetObject": {"ref": "box"}, "X": 5, "Y": 2,
                                     "waitUntilFinished": false}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "KeepX", "commands": [{"type": "MoveToByCustom", "_targetObject": {"ref": "box"}, "X": 0, "Y": 7, "_duration": 0.5},
                                   {"type": "MarkCommand", "mark": "after"}]},
    {"name": "KeepBoth", "commands": [{"type": "MoveToByCustom", "_targetObject": {"ref": "box"}, "_duration": 0.5},
                                      {"type": "MarkCommand", "mark": "after"}]},
    {"name": "CustomBySpeed", "commands": [{"type": "MoveToByCustom", "_targetObject": {"ref": "box"}, "X": 4, "Y": 6,
                                            "durationEnum": "SPEED", "_duration": 10}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "KeepLocalX", "commands": [{"type": "MoveToByCustom", "_targetObject": {"ref": "child"}, "Y": 3, "isLocal": true,
                                         "_duration": 0.5}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "HalfTurn", "commands": [{"type": "RotateBy", "_targetObject": {"ref": "box"}, "_offset": [0, 0, 0.5], "_duration": 0.5},
                                      {"type": "MarkCommand", "mark": "after"}]},
    {"name": "LegacyTurn", "commands": [{"type": "RotateBy", "_targetObject": {"ref": "box"}, "offsetOLD": [0, 0, 0.25],
                                        "space": "World", "_duration": 0.5}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Random", "commands": [{"type": "RandomMove", "_targetObject": {"ref": "box"}, "Speed": 100, "_tweenName": "jiggle",
                                     "X_Min": -1, "X_Max": 1, "Y_Min": 2, "Y_Max": 3}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "RandomUI", "commands": [{"type": "RadomPosToUI", "mTransform": {"ref": "card"},
                                       "X_Min": -300, "X_Max": 300, "Y_Min": 10, "Y_Max": 20}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Circle", "commands": [{"type": "CircleMove", "TargetTransform": {"ref": "moon"}, "CenterGO": {"ref": "hub"},
                                     "CenterOffset": [0, 1, 0], "R": 2, "Speed": 2, "isCanMove": {"variable": "Circling"}},
                                    {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Read", "commands": [{"type": "GetPosValue", "TargetObject": {"ref": "box"}, "Pos": "x",
                                   "TargetVariable": {"variable": "Read"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ReadLiteral", "commands": [{"type": "GetPosValue", "TargetObject": {"ref": "box"}, "Pos": "x", "TargetVariable": 3},
                                         {"type": "MarkCommand", "mark": "after"}]}
  ]}]}
]})";

// Every test gets its own world with the stage loaded afresh, so tests may overwrite command
// fields, variables and transforms without putting them back.
class MotionCommands : public ::testing::Test {
  protected:
    // The stage has to be loaded before the look-ups by name. Loading also switches the commands
    // on: legacy fields are already moved over, and CircleMove moves Moon in any test that steps,
    // because "Circling" starts as true.
    void SetUp() override {
        game.AddObjects(kStage);
        script = engine::GameObject::Find("Script")->GetComponent<flow::Flowchart>();
        box = engine::GameObject::Find("Box")->GetTransform();
        // The list is static and outlives the fixture, so marks left by an earlier test would
        // still be in it.
        MarkCommand::Marks().clear();
    }
    // Runs a block; true when it went past its first command at once.
    bool Run(const char* block) {
        // A test may run blocks several times; an old mark would make Passed true before the new
        // run got anywhere.
        MarkCommand::Marks().clear();
        EXPECT_TRUE(script->ExecuteBlock(block)) << block;
        // No frame is stepped here, so the mark can be present only if the first command went on
        // inside ExecuteBlock itself.
        return Passed();
    }
    // Compares the whole list, so a block that went on twice would leave two marks and not count
    // as passed.
    static bool Passed() { return MarkCommand::Marks() == Names{"after"}; }
    // Frames until the block went on (at most `limit`).
    int FramesUntilPassed(int limit = 600) {
        // Gives 0 if the block has already gone on, and `limit` if it never does. A test that
        // wants to prove the end was reached must therefore ask for less than the limit.
        int frames = 0;
        while (!Passed() && frames < limit) {
            game.Step();
            ++frames;
        }
        return frames;
    }
    template <class T>
    T* First(const char* block) const {
        // The block must exist and its first command must be a T: a failed cast gives null, and
        // the tests use the result without checking it.
        return dynamic_cast<T*>(script->FindBlock(block)->CommandAt(0));
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    // The two pointers below refer to objects of this world and are filled in by SetUp once the
    // stage is loaded.
    game_test::GameTestWorld game;
    flow::Flowchart* script = nullptr;
    engine::Transform* box = nullptr;
};

TEST_F(MotionCommands, MoveToBySpeedTakesDistanceOverSpeedAndIgnoresTheDuration) {
    // 3 units at the variable's 6 units per second: 30 frames, not the 99 s of the duration.
    EXPECT_FALSE(Run("BySpeed"));
    // 29 frames fall just short of the 0.5 s the move takes, and one more reaches it, so the two
    // checks pin the end to a single frame.
    game.Step(29);
    EXPECT_FALSE(Passed());
    game.Step(1);
    EXPECT_TRUE(Passed());
    ExpectNear(box->Position(), {1, 5, 5});
}

TEST_F(MotionCommands, MoveToBySpeedFollowsANamedPathEvenWithADestinationObject) {
    EXPECT_FALSE(Run("PathOverGoal"));
    EXPECT_LT(FramesUntilPassed(), 600);
    // The last node of "Route" is (3, 3, 0) while Goal stands at (4, 6, 0), so the end position
    // shows which of the two won.
    ExpectNear(box->Position(), {3, 3, 0});
}

TEST_F(MotionCommands, MoveToBySpeedFollowsAPathBackwardsWhenAsked) {
    EXPECT_FALSE(Run("PathReversed"));
    EXPECT_LT(FramesUntilPassed(), 600);
    // Backwards the route is (3, 3, 0), (3, 0, 0), (0, 0, 0), so the box ends on what is otherwise
    // the first node.
    ExpectNear(box->Position(), {0, 0, 0});
}

TEST_F(MotionCommands, MoveToBySpeedAlongAnUnknownPathIsLoggedAndGoesOn) {
    // Changes the loaded command in place before the run, which saves a separate block in the
    // stage.
    First<game::MoveToBySpeed>("PathReversed")->PathName = "Nowhere";
    EXPECT_FALSE(Run("PathReversed"));
    // The command still waits on entry, but with no path to follow it lets the block go on within
    // two frames, and the box stays at its starting place.
    EXPECT_LE(FramesUntilPassed(), 2);
    EXPECT_TRUE(
        game.Log().Contains(engine::LogLevel::Warning, "tween path \"Nowhere\" not found for \"Box\""));
    ExpectNear(box->Position(), {1, 2, 5});
}

TEST_F(MotionCommands, MoveToBySpeedWithoutASpeedTakesOneSecondInsteadOfForever) {
    // Distance over speed would be 3 / 0 here. The command falls back to 1 s, so the block is
    // still waiting at frame 59 and goes on at frame 60.
    script->SetFloatVariable("Speed", 0);
    EXPECT_FALSE(Run("BySpeed"));
    game.Step(59);
    EXPECT_FALSE(Passed());
    game.Step(1);
    EXPECT_TRUE(Passed());
    ExpectNear(box->Position(), {1, 5, 5});
}

TEST_F(MotionCommands, MoveToBySpeedGoesToADestinationObject) {
    EXPECT_FALSE(Run("ToGoal"));
    // From (1, 2, 5) to (4, 6, 0) is the root of 9 + 16 + 25, about 7.07 units; at 50 per second
    // that is some 0.14 s, or 9 frames. Staying under 60 rules out a move that takes the default
    // second.
    EXPECT_LT(FramesUntilPassed(), 60);
    ExpectNear(box->Position(), {4, 6, 0});
}

TEST_F(MotionCommands, MoveToBySpeedMovesLegacyValuesIntoItsSlotsWhenEnabled) {
    // No block is run: the values have moved by the time the stage is loaded. The old fields must
    // end up zero and null, so that they hold nothing to move a second time.
    auto* legacy = First<game::MoveToBySpeed>("Legacy");
    EXPECT_EQ(legacy->_toPosition.Value(), Vector3(1, 8, 5));
    EXPECT_EQ(legacy->toPositionOLD, Vector3(0.0f));
    // Stops the test here on a null target, since the next line reads its name.
    ASSERT_TRUE(legacy->_toTransform.Value());
    EXPECT_EQ(legacy->_toTransform.Value()->Name(), "Goal");
    EXPECT_FALSE(legacy->toTransformOLD);
}

TEST_F(MotionCommands, TheTargetCanBeNamed) {
    EXPECT_FALSE(Run("ByName"));
    // 6 units at 60 per second take 0.1 s, about 6 frames, well below the default second.
    EXPECT_LT(FramesUntilPassed(), 60);
    ExpectNear(box->Position(), {7, 2, 5});
}

TEST_F(MotionCommands, AMissingTargetGoesOnAtOnceAndMovesNothing) {
    // The block gives both a reference to the box and a name that matches no object. The name
    // wins, so the valid reference does not serve as a fallback.
    EXPECT_TRUE(Run("Nobody"));
    EXPECT_FALSE(First<game::MoveToBySpeed>("Nobody")->_targetObject.Value())
        << "the failed look-up replaces the target";
    // Half a second of frames would show a tween that had been started on the box in spite of the
    // missing target.
    game.Step(30);
    ExpectNear(box->Position(), {1, 2, 5});
}

TEST_F(MotionCommands, WithoutWaitingTheNextCommandRunsInTheSameFrameWhileTheTweenPlays) {
    EXPECT_TRUE(Run("NoWait"));
    // The whole block has finished by now, mark included, so the tween has to play on without a
    // running block behind it.
    EXPECT_FALSE(script->FindBlock("NoWait")->IsExecuting());
    game.Step(30);
    // No duration is given, so the move takes the default 1 s. After 30 frames x is halfway from 1
    // to 5, at 3, which also shows that the motion is linear.
    EXPECT_NEAR(box->Position().x, 3.0f, 1e-3f);
    game.Step(30);
    ExpectNear(box->Position(), {5, 2, 5});
}

TEST_F(MotionCommands, MoveToByCustomKeepsACoordinateGivenAsZero) {
    // A zero means "leave this coordinate alone": x stays at 1 instead of going to 0, y goes from
    // 2 to 7, and z is kept at 5.
    EXPECT_FALSE(Run("KeepX"));
    game.Step(30);
    EXPECT_TRUE(Passed());
    ExpectNear(box->Position(), {1, 7, 5});
}

TEST_F(MotionCommands, MoveToByCustomWithBothZeroTweensOnlyTowardsWhereTheTargetIs) {
    // The goal equals the start, yet the tween still runs for its 0.5 s and holds the block
    // meanwhile, so this command can serve as a plain delay.
    EXPECT_FALSE(Run("KeepBoth"));
    game.Step(30);
    EXPECT_TRUE(Passed());
    ExpectNear(box->Position(), {1, 2, 5});
}

TEST_F(MotionCommands, MoveToByCustomBySpeedTakesDistanceOverSpeed) {
    // From (1, 2) to (4, 6): 5 units at 10 per second.
    EXPECT_FALSE(Run("CustomBySpeed"));
    // With durationEnum set to SPEED the _duration field is read as units per second: 5 / 10 = 0.5
    // s, which is 30 frames.
    game.Step(29);
    EXPECT_FALSE(Passed());
    game.Step(1);
    EXPECT_TRUE(Passed());
    ExpectNear(box->Position(), {4, 6, 5});
}

TEST_F(MotionCommands, MoveToByCustomInLocalCoordinatesKeepsTheLocalCoordinate) {
    // Child sits at local (1, 1, 0) under Holder at (10, 0, 0). The x that is kept must be the
    // local 1; taking the world value 11 as a local one would put the child at world x 21.
    EXPECT_FALSE(Run("KeepLocalX"));
    game.Step(30);
    EXPECT_TRUE(Passed());
    const engine::Transform* child = engine::GameObject::Find("Child")->GetTransform();
    ExpectNear(child->LocalPosition(), {1, 3, 0});
    ExpectNear(child->Position(), {11, 3, 0});
}

TEST_F(MotionCommands, RotateByHalfATurnAboutZTurnsTheTarget180Degrees) {
    // The offset counts whole turns, not degrees: 0.5 is 180 degrees. After 15 of the 30 frames
    // the box has turned 90, so the rotation runs evenly.
    EXPECT_FALSE(Run("HalfTurn"));
    game.Step(15);
    EXPECT_NEAR(box->LocalEulerAngles().z, 90.0f, 0.1f);
    game.Step(15);
    EXPECT_TRUE(Passed());
    EXPECT_NEAR(box->LocalEulerAngles().z, 180.0f, 0.1f);
}

TEST_F(MotionCommands, RotateByMovesALegacyOffsetIntoItsSlot) {
    // Checked before the run, because the move from the old field happens on enabling, not on
    // entering. A quarter turn then gives the 90 degrees below.
    EXPECT_EQ(First<game::RotateBy>("LegacyTurn")->_offset.Value(), Vector3(0, 0, 0.25f));
    EXPECT_FALSE(Run("LegacyTurn"));
    game.Step(30);
    EXPECT_TRUE(Passed());
    EXPECT_NEAR(box->EulerAngles().z, 90.0f, 0.1f);
}

TEST_F(MotionCommands, RandomMoveLandsInsideItsBoundsWithZeroDepthAndDrawsAnewEachRun) {
    // A fixed seed makes the five draws the same on each test run, so the check for distinct
    // places cannot fail by chance from one run to the next.
    engine::Random::Seed(11);
    std::set<std::pair<float, float>> places;
    for (int run = 0; run < 5; ++run) {
        EXPECT_FALSE(Run("Random"));
        EXPECT_LT(FramesUntilPassed(), 120);
        const Vector3 at = box->Position();
        EXPECT_GE(at.x, -1.0f);
        EXPECT_LE(at.x, 1.0f);
        EXPECT_GE(at.y, 2.0f);
        EXPECT_LE(at.y, 3.0f);
        EXPECT_EQ(at.z, 0.0f) << "z goes to 0 whatever it was";
        places.insert({at.x, at.y});
    }
    // The set drops repeated places, so a target drawn only once, or drawn twice alike, would
    // leave fewer than five.
    EXPECT_EQ(places.size(), 5u);
}

TEST_F(MotionCommands, RandomMoveRepeatsWithTheSameSeed) {
    engine::Random::Seed(5);
    Run("Random");
    FramesUntilPassed();
    const Vector3 first = box->Position();
    // Puts the box back where the first run began, so that both runs have the same start as well
    // as the same seed.
    box->SetPosition({1, 2, 5});
    // Seeded straight before the run, with no frame in between that could use up random numbers.
    engine::Random::Seed(5);
    Run("Random");
    FramesUntilPassed();
    ExpectNear(box->Position(), first);
}

TEST_F(MotionCommands, RandomMoveTweenHasNoName) {
    // The name would let StopTweens by name catch it; RandomMove's tween never carries one.
    Run("Random");
    tween::StopByName("jiggle");
    EXPECT_LT(FramesUntilPassed(), 120);
}

TEST_F(MotionCommands, RadomPosToUIPlacesTheNodeInsideItsBoundsAtZeroDepth) {
    engine::Random::Seed(3);
    engine::Transform* card = engine::GameObject::Find("Card")->GetTransform();
    // The depth starts at 9 so that the zero found below must have been written by the command.
    card->SetLocalPosition({40, 50, 9});
    // The node is placed on entry, not tweened, so its position can be read without stepping a
    // frame.
    EXPECT_TRUE(Run("RandomUI"));
    const Vector3 at = card->LocalPosition();
    EXPECT_GE(at.x, -300.0f);
    EXPECT_LE(at.x, 300.0f);
    EXPECT_GE(at.y, 10.0f);
    EXPECT_LE(at.y, 20.0f);
    EXPECT_EQ(at.z, 0.0f);
}

TEST_F(MotionCommands, CircleMoveStepsBetweenSpeedAndSpeedPlusTwoDegreesEachFrameOnItsCircle) {
    engine::Random::Seed(7);
    auto* circle = First<game::CircleMove>("Circle");
    const engine::Transform* moon = engine::GameObject::Find("Moon")->GetTransform();
    // Entering lets the block go on at once. The circling itself happens in the frames stepped
    // below.
    EXPECT_TRUE(Run("Circle"));
    std::set<float> steps;
    for (int frame = 0; frame < 300; ++frame) {
        // Taken before the step, because the frame places the target at the current angle first
        // and advances the angle afterwards.
        const float before = circle->Angle();
        game.Step();
        // 300 frames go round more than twice; the angle stays within one turn.
        EXPECT_GE(circle->Angle(), 0.0f);
        EXPECT_LT(circle->Angle(), 360.0f);
        // Adding 360 before the remainder undoes the wrap: from 359 to 1 gives 1 - 359 + 360 = 2,
        // and from 100 to 103 gives 363, which leaves 3.
        const float step = std::fmod(circle->Angle() - before + 360.0f, 360.0f);
        EXPECT_GE(step, 2.0f);
        EXPECT_LE(step, 4.0f);
        // With a whole Speed and whole jitter the angle stays a whole number, which a float holds
        // exactly, so the comparison needs no tolerance.
        EXPECT_EQ(step, std::round(step));
        steps.insert(step);
        // Placed at the angle it had before the step, round (2, -1) + (0, 1), keeping its depth.
        const float a = before * 3.14159265f / 180.0f;
        ExpectNear(moon->Position(), {2 + 2 * std::cos(a), 0 + 2 * std::sin(a), 7});
    }
    EXPECT_EQ(steps, (std::set<float>{2, 3, 4})) << "every jitter of 0, 1 and 2 degrees shows up";
}

// A speed that is not a whole number of degrees, backwards: every fraction of a degree, on both
// sides of zero, lands on the circle where the cosine and sine put it.
TEST_F(MotionCommands, CircleMovePlacesFractionalAndNegativeAnglesOnItsCircle) {
    engine::Random::Seed(3);
    auto* circle = First<game::CircleMove>("Circle");
    circle->Speed = -3.37f;
    const engine::Transform* moon = engine::GameObject::Find("Moon")->GetTransform();
    for (int frame = 0; frame < 400; ++frame) {
        // Worked out in double so that the test's own rounding stays far below the narrow
        // tolerance of 2e-5 used for the position.
        const double a = circle->Angle() * 3.14159265358979 / 180.0;
        game.Step();
        // Going backwards the angle wraps as a remainder that keeps its sign, so it lies above
        // -360 and at most at 0, where a forward run stays within 0 to 360.
        EXPECT_GT(circle->Angle(), -360.0f);
        EXPECT_LE(circle->Angle(), 0.0f);
        EXPECT_NEAR(moon->Position().x, 2 + 2 * std::cos(a), 2e-5);
        EXPECT_NEAR(moon->Position().y, 2 * std::sin(a), 2e-5);
    }
}

// A centre beyond float range gives no place on the circle: the target stays where it was.
TEST_F(MotionCommands, CircleMoveLeavesTheTargetWhereItIsWhenTheCentreIsNotFinite) {
    const engine::Transform* moon = engine::GameObject::Find("Moon")->GetTransform();
    // One normal frame first puts the target on its circle, so the place compared later is one
    // that CircleMove itself chose.
    game.Step();
    const Vector3 before = moon->Position();
    engine::GameObject::Find("Hub")->GetTransform()->SetLocalPosition({std::numeric_limits<float>::infinity(), 0, 0});
    // Several frames, since a single bad coordinate written in any of them would show in the exact
    // comparison.
    game.Step(3);
    EXPECT_EQ(moon->Position(), before);
}

TEST_F(MotionCommands, CircleMoveRunsWithoutBeingEnteredAndStopsWhenTheFlowchartSaysSo) {
    auto* circle = First<game::CircleMove>("Circle");
    const engine::Transform* moon = engine::GameObject::Find("Moon")->GetTransform();
    game.Step();
    // The angle starts at 0 and the centre is (2, -1) + (0, 1) = (2, 0), so radius 2 puts the
    // target at (4, 0). The angle has already moved on by the time it is read below.
    ExpectNear(moon->Position(), {4, 0, 7});
    const float angle = circle->Angle();
    EXPECT_GT(angle, 0.0f);

    // The command refers to the variable, not to a copy of its value, so the change takes effect
    // from the next frame. Both the place and the angle freeze, and the circle can resume where it
    // stopped.
    script->SetBooleanVariable("Circling", false);
    const Vector3 stopped = moon->Position();
    game.Step(10);
    EXPECT_EQ(moon->Position(), stopped);
    EXPECT_EQ(circle->Angle(), angle);

    // Entering again keeps the angle.
    script->SetBooleanVariable("Circling", true);
    EXPECT_TRUE(Run("Circle"));
    EXPECT_EQ(circle->Angle(), angle);
}

TEST_F(MotionCommands, CircleMoveFollowsAMovingCentre) {
    engine::Random::Seed(1);
    auto* circle = First<game::CircleMove>("Circle");
    // The centre is read anew in the frame: (-5, 5) plus the offset (0, 1) gives (-5, 6), and the
    // target jumps there without any catching up.
    engine::GameObject::Find("Hub")->GetTransform()->SetPosition({-5, 5, 0});
    const float a = circle->Angle() * 3.14159265f / 180.0f;
    game.Step();
    ExpectNear(engine::GameObject::Find("Moon")->GetTransform()->Position(),
               {-5 + 2 * std::cos(a), 6 + 2 * std::sin(a), 7});
}

// A value for Pos and the number that the box set up in the test should give for it.
struct ReadCase {
    const char* pos;
    float expected;
};

TEST_F(MotionCommands, GetPosValueReadsEachKindOfNumberIntoTheVariable) {
    // Each axis gets its own scale, so reading the wrong one would show.
    box->SetLocalScale({2, 3, 4});
    box->SetLocalEulerAngles({0, 0, 45});
    auto* read = First<game::GetPosValue>("Read");
    const ReadCase cases[] = {{"x", 1},       {"y", 2},       {"scale_x", 2},
                              {"scale_y", 3}, {"scale_z", 4}, {"rotation_z", 45}};
    for (const ReadCase& c : cases) {
        // None of the cases expects -1, so a variable that was not written fails the check instead
        // of keeping the previous case's number.
        script->SetFloatVariable("Read", -1);
        read->Pos = c.pos;
        EXPECT_TRUE(Run("Read")) << c.pos;
        EXPECT_NEAR(script->GetFloatVariable("Read"), c.expected, 1e-3f) << c.pos;
    }
}

TEST_F(MotionCommands, GetPosValueWithAnotherPosWritesNothingAndGoesOn) {
    auto* read = First<game::GetPosValue>("Read");
    // The names must match exactly, including case, and there is no reading for the depth or for a
    // rotation about x. The variable keeps the -1 it has in the stage.
    for (const char* pos : {"z", "X", "", "rotation_x"}) {
        read->Pos = pos;
        EXPECT_TRUE(Run("Read")) << pos;
        EXPECT_EQ(script->GetFloatVariable("Read"), -1.0f) << pos;
    }
}

TEST_F(MotionCommands, GetPosValueLooksTheNameUpAndTheLookUpReplacesTheTarget) {
    auto* read = First<game::GetPosValue>("Read");
    // The command also holds a reference to the box at x 1, so the 4 read below can only come from
    // Goal.
    read->TargetObjectName = "Goal";
    EXPECT_TRUE(Run("Read"));
    EXPECT_EQ(script->GetFloatVariable("Read"), 4.0f);
    EXPECT_EQ(read->TargetObject->Name(), "Goal");

    read->TargetObjectName = "Nobody";
    // The 4 from the first run is still in the variable and has to go before the check that
    // nothing is written.
    script->SetFloatVariable("Read", -1);
    EXPECT_TRUE(Run("Read"));
    EXPECT_FALSE(read->TargetObject);
    EXPECT_EQ(script->GetFloatVariable("Read"), -1.0f);
}

TEST_F(MotionCommands, GetPosValueWithoutAVariableLogsAndGoesOn) {
    // The stage gives a plain 3 where a variable reference is needed, so there is nowhere to put
    // the result. The log line names the block so that a designer can find it.
    EXPECT_TRUE(Run("ReadLiteral"));
    EXPECT_TRUE(game.Log().Contains("TargetVariable is not a variable (block \"ReadLiteral\")"));
    EXPECT_EQ(script->GetFloatVariable("Read"), -1.0f);
}

TEST_F(MotionCommands, TweenCommandsShowTheBaseSummaryAndColour) {
    auto* speed = First<game::MoveToBySpeed>("BySpeed");
    // The summary prints the duration field as it stands, 99 here, although a move by speed does
    // not use it.
    EXPECT_EQ(speed->GetSummary(), "Box over 99 seconds IsWait: True");
    EXPECT_EQ(First<game::MoveToByCustom>("NoWait")->GetSummary(), "Box over 1 seconds IsWait: False");
    // This block has no target reference, so "Box" comes from TargetObjectByName, and the 1 second
    // is the default duration.
    EXPECT_EQ(First<game::MoveToBySpeed>("ByName")->GetSummary(), "Box over 1 seconds IsWait: True");
    // Neither a reference nor a name is left now, which is what brings up the error text.
    speed->_targetObject.SetLiteral(nullptr);
    EXPECT_EQ(speed->GetSummary(), "Error: No target object selected");
    // One block for each of the four tween commands, which all share one colour.
    for (const char* block : {"BySpeed", "KeepX", "HalfTurn", "Random"})
        EXPECT_EQ(script->FindBlock(block)->CommandAt(0)->GetButtonColor(),
                  (flow::Color32{233, 163, 180, 255}))
            << block;
}

TEST_F(MotionCommands, CircleMoveSummarySaysWhatIsMissing) {
    auto* circle = First<game::CircleMove>("Circle");
    EXPECT_EQ(circle->GetSummary(), "Target: Moon");
    circle->R = 0;
    EXPECT_EQ(circle->GetSummary(), "Error: No 半径");
    // R is still 0 at this point, so the text shows that a missing centre is reported ahead of a
    // missing radius.
    circle->CenterGO = nullptr;
    EXPECT_EQ(circle->GetSummary(), "Error: No 中心点");
}

TEST_F(MotionCommands, GetPosValueSummaryNamesWhatItReads) {
    auto* read = First<game::GetPosValue>("Read");
    EXPECT_EQ(read->GetSummary(), "获取Box (Transform) 的 x");
    read->Pos.clear();
    EXPECT_EQ(read->GetSummary(), "");
    // Pos is still empty here, yet the error appears, so the target is checked before Pos.
    read->TargetObject = nullptr;
    EXPECT_EQ(read->GetSummary(), "Error: No target");
    // The stage has no object called Lamp: the summary shows the name as typed and does not look
    // it up. A referenced object is shown with "(Transform)" after it, a typed name is not.
    read->TargetObjectName = "Lamp";
    read->Pos = "scale_y";
    EXPECT_EQ(read->GetSummary(), "获取Lamp 的 scale_y");
}

TEST_F(MotionCommands, PlainCommandsShowTheirColourAndNoSummaryForTheRandomPlace) {
    EXPECT_EQ(First<game::RadomPosToUI>("RandomUI")->GetSummary(), "");
    // The three commands that are not tweens share a colour different from the tween commands'
    // one.
    for (const char* block : {"RandomUI", "Circle", "Read"})
        EXPECT_EQ(script->FindBlock(block)->CommandAt(0)->GetButtonColor(),
                  (flow::Color32{235, 191, 217, 255}))
            << block;
}

// The type name is the key for the look-up; the other three are the texts the entry must hold.
struct MenuCase {
    const char* type;
    const char* category;
    const char* name;
    const char* help;
};

// Uses no fixture, because the menu is asked by type name alone and needs neither a world nor a
// stage.
TEST(MotionCommandMenu, EveryCommandHasItsMenuEntry) {
    const MenuCase cases[] = {
        {"MoveToBySpeed", "Tween", "Move To BySpeed", flow::kMoveToHelp},
        {"MoveToByCustom", "Tween", "MoveToByCustom", flow::kMoveToHelp},
        {"RotateBy", "Tween", "Rotate by", "Rotates a game object by the specified angles over time."},
        {"RandomMove", "Tween", "RandomMove", "物体在指定范围内随机运动"},
        {"CircleMove", "Tween", "CircleMove", "物体绕某物体运动"},
        {"RadomPosToUI", "UI", "RadomPosToUI", "在UI上随机生成位置"},
        {"GetPosValue", "Transform", "GetPosValue", "获得物体的x、y、scale_x、scale_y值"},
    };
    for (const MenuCase& c : cases) {
        const flow::MenuEntry* entry = flow::Menu::Find(c.type);
        // Ends the test on a missing entry, since the checks after it read through the pointer;
        // the message tells which type was absent.
        ASSERT_NE(entry, nullptr) << c.type;
        EXPECT_EQ(entry->kind, flow::MenuKind::Command) << c.type;
        EXPECT_EQ(entry->category, c.category) << c.type;
        EXPECT_EQ(entry->name, c.name) << c.type;
        EXPECT_EQ(entry->help, c.help) << c.type;
    }
}

}  // namespace
