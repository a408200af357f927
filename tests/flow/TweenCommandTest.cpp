/*
 * Checks commands that animate an object and how they hold or release their block. Executing a
 * block starts a tween on the target; a waiting command lets the block go on when the tween ends
 * its first run, a non-waiting one at once. A frame is 1/60 second, so a tween of 0.5 seconds
 * takes 30 frames. Tests look just before the end and at the end, or at the halfway point, where
 * values are easy to work out. tween::Count tells how many tweens are still on an object.
 */
#include "FlowFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/commands/Fade.h"
#include "flow/commands/MoveTo.h"
#include "flow/commands/RotateTo.h"
#include "flow/commands/ScaleTo.h"
#include "flow/commands/StopTweens.h"
#include "tween/Tween.h"

namespace flow_test {
namespace {

using engine::Vector3;
using Labels = std::vector<std::string>;

class TweenCommands : public FlowTest {
  protected:
    // Targets box unless the caller changes the returned command, which has to happen before the
    // block is executed.
    flow::MoveTo* AddMove(flow::Block* on, Vector3 to, float duration) {
        auto* move = on->AddCommand<flow::MoveTo>();
        move->_targetObject = engine::Ref<engine::GameObject>(box);
        move->_toPosition = flow::Vector3Slot(to);
        move->_duration = flow::FloatSlot(duration);
        return move;
    }
    Vector3 BoxAt() const { return box->GetTransform()->Position(); }

    engine::GameObject* box = engine::GameObject::Create("Box");
    flow::Flowchart* flowchart = MakeFlowchart("Level");
    flow::Block* block = flowchart->AddBlock("Main");
};

TEST_F(TweenCommands, WaitingHoldsTheBlockUntilTheTweenCompletes) {
    AddMove(block, {2, 0, 0}, 0.5f);
    AddRecord(block, "arrived");
    flowchart->ExecuteBlock(block);
    // One frame short of 0.5 seconds, so the block must still be held.
    Frames(29);
    EXPECT_TRUE(Seen().empty());
    Frames(1);
    EXPECT_EQ(Seen(), Labels{"arrived"});
    EXPECT_EQ(BoxAt(), Vector3(2, 0, 0));
}

TEST_F(TweenCommands, BySpeedTheDurationIsDistanceOverSpeed) {
    // In SPEED mode the duration slot holds a speed: 3 units at 6 units a second take 0.5 seconds,
    // or 30 frames. Read as seconds, 6.0 would need 360 frames.
    flow::MoveTo* move = AddMove(block, {0, 3, 0}, 6.0f);
    move->durationEnum = flow::DurationEnum::SPEED;
    AddRecord(block, "arrived");
    flowchart->ExecuteBlock(block);
    Frames(29);
    EXPECT_TRUE(Seen().empty());
    Frames(1);
    EXPECT_EQ(Seen(), Labels{"arrived"});
}

TEST_F(TweenCommands, NotWaitingGoesOnInTheSameFrame) {
    AddMove(block, {2, 0, 0}, 1.0f)->waitUntilFinished = false;
    AddRecord(block, "next");
    flowchart->ExecuteBlock(block);
    EXPECT_EQ(Seen(), Labels{"next"});
    EXPECT_FALSE(block->IsExecuting());
    Frames(30);
    // Half of the 1 second has passed, so x is halfway from 0 to 2, although the block ended
    // before the first frame.
    EXPECT_NEAR(BoxAt().x, 1.0f, 1e-3f) << "the tween plays on";
}

TEST_F(TweenCommands, OnlyTheCommandWhoseTweenEndedGoesOn) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    flow::Block* slow = flowchart->AddBlock("Slow");
    AddMove(slow, {5, 0, 0}, 1.0f);
    AddRecord(slow, "slow done");
    flow::MoveTo* fast = AddMove(block, {1, 0, 0}, 0.25f);
    // A different target keeps the two tweens apart: 15 frames end the fast one, and 45 more bring
    // the slow one to its 60.
    fast->_targetObject = engine::Ref<engine::GameObject>(other);
    AddRecord(block, "fast done");
    flowchart->ExecuteBlock(slow);
    flowchart->ExecuteBlock(block);
    Frames(15);
    EXPECT_EQ(Seen(), Labels{"fast done"});
    Frames(45);
    EXPECT_EQ(Seen(), (Labels{"fast done", "slow done"}));
}

TEST_F(TweenCommands, TargetByNameAndAVector3VariableDestination) {
    auto* camera =
        flowchart->AddVariable<flow::Vector3Variable>("CamareRMove", Vector3(3.75f, -0.98f, -10.0f));
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    auto* move = block->AddCommand<flow::MoveTo>();
    move->TargetObjectByName = flow::StringSlot("Main Camera");
    move->_toPosition.SetVariable(camera);
    move->_duration = flow::FloatSlot(0.3f);
    flowchart->ExecuteBlock(block);
    // Written after the command started and before a frame runs, so it shows that the destination
    // is read once, at execution.
    camera->value = {4.275f, -0.98f, -10.0f};
    Frames(18);
    EXPECT_EQ(eye->GetTransform()->Position(), Vector3(3.75f, -0.98f, -10.0f))
        << "the variable's value when the command ran";
    EXPECT_FALSE(block->IsExecuting());
}

TEST_F(TweenCommands, NoTargetGoesOnAtOnce) {
    auto* move = block->AddCommand<flow::MoveTo>();
    move->TargetObjectByName = flow::StringSlot("Nobody");
    AddRecord(block, "next");
    flowchart->ExecuteBlock(block);
    EXPECT_EQ(Seen(), Labels{"next"});
    // The summary uses the name as typed, whether or not an object has it, and shows the default
    // duration of 1.
    EXPECT_EQ(move->GetSummary(), "Nobody over 1 seconds IsWait: True");
    move->TargetObjectByName = flow::StringSlot("");
    EXPECT_EQ(move->GetSummary(), "Error: No target object selected");
}

TEST_F(TweenCommands, StopPreviousTweensFinishesThemFirst) {
    int previousDone = 0;
    tween::ScaleTo(box, {.scale = {3, 3, 3}, .time = 10.0f, .onComplete = [&] { ++previousDone; }});
    flow::MoveTo* move = AddMove(block, {1, 0, 0}, 0.5f);
    move->stopPreviousTweens = true;
    flowchart->ExecuteBlock(block);
    // The ten-second scaling is completed, not dropped: its callback runs and the scale jumps to
    // the end value, before a single frame passes. The one tween left is the move.
    EXPECT_EQ(previousDone, 1);
    EXPECT_EQ(box->GetTransform()->LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(tween::Count(box), 1);
}

TEST_F(TweenCommands, ALoopingTweenLetsAWaitingBlockGoOnAfterItsFirstRun) {
    flow::MoveTo* move = AddMove(block, {1, 0, 0}, 0.5f);
    move->loopType = tween::Loop::PingPong;
    AddRecord(block, "after first leg");
    flowchart->ExecuteBlock(block);
    Frames(30);
    EXPECT_EQ(Seen(), Labels{"after first leg"});
    // Two more legs of 30 frames pass; the block must not be released again, and the tween is
    // still running.
    Frames(60);
    EXPECT_EQ(Seen(), Labels{"after first leg"});
    EXPECT_EQ(tween::Count(box), 1);
}

TEST_F(TweenCommands, RotateScaleFadeAndStop) {
    auto* sprite = box->AddComponent<engine::SpriteRenderer>();
    sprite->color = {1, 0, 0, 1};
    auto* rotate = block->AddCommand<flow::RotateTo>();
    rotate->_targetObject = engine::Ref<engine::GameObject>(box);
    rotate->_toRotation = flow::Vector3Slot(Vector3(0, 0, 90));
    rotate->waitUntilFinished = false;
    auto* scale = block->AddCommand<flow::ScaleTo>();
    scale->_targetObject = engine::Ref<engine::GameObject>(box);
    scale->_toScale = flow::Vector3Slot(Vector3(2, 2, 1));
    scale->waitUntilFinished = false;
    auto* fade = block->AddCommand<flow::Fade>();
    fade->_targetObject = engine::Ref<engine::GameObject>(box);
    fade->_targetAlpha = flow::FloatSlot(0.0f);
    fade->_tweenName = flow::StringSlot("fade");
    fade->waitUntilFinished = false;
    flowchart->ExecuteBlock(block);
    // Halfway through the default duration of 1 second: 0 to 90 degrees gives 45, scale 1 to 2
    // gives 1.5 and alpha 1 to 0 gives 0.5.
    Frames(30);
    EXPECT_NEAR(box->GetTransform()->EulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(box->GetTransform()->LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f) << "fading keeps the colour";

    flow::Block* stop = flowchart->AddBlock("Stop");
    stop->AddCommand<flow::StopTweens>()->tweenName = flow::StringSlot("fade");
    flowchart->ExecuteBlock(stop);
    // Stopping by name takes away the fade alone, 3 tweens down to 2; stopping by object then
    // clears the other two.
    EXPECT_EQ(tween::Count(box), 2);
    flow::Block* stopAll = flowchart->AddBlock("StopAll");
    stopAll->AddCommand<flow::StopTweens>()->targetObject = engine::Ref<engine::GameObject>(box);
    flowchart->ExecuteBlock(stopAll);
    EXPECT_EQ(tween::Count(box), 0);
}

TEST_F(TweenCommands, LegacyValuesMoveIntoTheSlotsWhenEnabled) {
    flow::Flowchart* old = engine::GameObject::Create("Old")->AddComponent<flow::Flowchart>();
    // Switched off before the command is added, so that the old fields can be filled first and
    // their move into the slots happens on activation.
    old->GetGameObject()->SetActive(false);
    auto* move = old->AddBlock("Main")->AddCommand<flow::MoveTo>();
    move->targetObjectOLD = box;
    move->tweenNameOLD = "legacy";
    move->durationOLD = 2.5f;
    old->GetGameObject()->SetActive(true);
    EXPECT_EQ(move->_targetObject.Value().Get(), box);
    EXPECT_EQ(move->_tweenName.Value(), "legacy");
    EXPECT_FLOAT_EQ(move->_duration.Value(), 2.5f);
    EXPECT_FALSE(move->targetObjectOLD);
    EXPECT_TRUE(move->tweenNameOLD.empty());
    EXPECT_EQ(move->GetButtonColor(), (flow::Color32{233, 163, 180, 255}));
}

}  // namespace
}  // namespace flow_test
