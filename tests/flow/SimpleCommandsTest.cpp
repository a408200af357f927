/*
 * Runs small commands in a block and checks their effect on objects, on the log and on other
 * blocks and flowcharts. The fixture supplies a flowchart and an empty block; a test fills the
 * block, executes it and reads the recorded labels, where a label placed after a command shows
 * that the block got past it. A Hold command keeps another block busy, so that there is something
 * to stop.
 */
#include "FlowFixture.h"

#include "flow/commands/Call.h"
#include "flow/commands/Log.h"
#include "flow/commands/SetActive.h"
#include "flow/commands/Stop.h"
#include "flow/commands/StopBlock.h"
#include "flow/commands/StopFlowchart.h"
#include "flow/commands/Wait.h"

namespace flow_test {
namespace {

using Labels = std::vector<std::string>;

class SimpleCommands : public FlowTest {
  protected:
    flow::Flowchart* flowchart = MakeFlowchart("Level");
    // Members are initialised in declaration order, so flowchart has to stay above block.
    flow::Block* block = flowchart->AddBlock("Main");
};

TEST_F(SimpleCommands, WaitHoldsForItsSeconds) {
    block->AddCommand<flow::Wait>()->duration = flow::FloatSlot(0.5f);
    AddRecord(block, "after");
    flowchart->ExecuteBlock(block);
    // The frame count ties the wait to the test clock: 0.5 seconds in 30 frames means 60 frames a
    // second.
    EXPECT_EQ(FramesUntil([&] { return !Seen().empty(); }), 30);
}

TEST_F(SimpleCommands, SetActiveSwitchesAnObject) {
    engine::GameObject* door = engine::GameObject::Create("Door");
    auto* set = block->AddCommand<flow::SetActive>();
    set->targetGameObject = engine::Ref<engine::GameObject>(door);
    set->activeState = flow::BooleanSlot(false);
    flowchart->ExecuteBlock(block);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_EQ(set->GetSummary(), "Door = false");
}

TEST_F(SimpleCommands, LogWritesAtItsLevel) {
    auto* log = block->AddCommand<flow::Log>();
    log->message = flow::StringSlot("没找到Block");
    log->logType = engine::LogLevel::Warning;
    flowchart->ExecuteBlock(block);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "没找到Block"));
}

TEST_F(SimpleCommands, StopEndsItsBlockAndStopBlockAnother) {
    flow::Block* other = flowchart->AddBlock("Other");
    Hold* hold = other->AddCommand<Hold>();
    flowchart->ExecuteBlock(other);
    block->AddCommand<flow::StopBlock>()->blockName = "Other";
    AddRecord(block, "a");
    block->AddCommand<flow::Stop>();
    AddRecord(block, "never");
    flowchart->ExecuteBlock(block);
    // The first entry comes from Hold in the other block, which ran first; "never" is missing
    // because Stop ended the block before it.
    EXPECT_EQ(Seen(), (Labels{"", "a"}));
    EXPECT_EQ(hold->stops, 1);
    EXPECT_FALSE(flowchart->HasExecutingBlocks());
}

TEST_F(SimpleCommands, StopFlowchartStopsTheListedOnesAndItsOwnWhenAsked) {
    flow::Flowchart* other = MakeFlowchart("Other");
    other->AddBlock("Busy")->AddCommand<Hold>();
    other->ExecuteBlock("Busy");
    flow::Block* own = flowchart->AddBlock("Own");
    own->AddCommand<Hold>();
    flowchart->ExecuteBlock(own);

    auto* stop = block->AddCommand<flow::StopFlowchart>();
    stop->targetFlowcharts.emplace_back(other);
    AddRecord(block, "went on");
    flowchart->ExecuteBlock(block);
    EXPECT_FALSE(other->HasExecutingBlocks());
    // Without stopParentFlowchart the command leaves its own flowchart alone, so the held block
    // runs on and the label after the command is recorded.
    EXPECT_TRUE(own->IsExecuting());
    EXPECT_EQ(Seen(), (Labels{"", "", "went on"}));

    // Emptied so that the last check sees the second run alone; own is still executing from the
    // first.
    Trace().clear();
    stop->stopParentFlowchart = true;
    flowchart->ExecuteBlock(block);
    EXPECT_FALSE(flowchart->HasExecutingBlocks());
    EXPECT_TRUE(Seen().empty()) << "stopping its own flowchart ends the command's block too";
}

// These commands are configured but not executed; a summary is built without running the block.
TEST_F(SimpleCommands, Summaries) {
    auto* wait = block->AddCommand<flow::Wait>();
    wait->duration = flow::FloatSlot(1.5f);
    EXPECT_EQ(wait->GetSummary(), "1.5 seconds");
    auto* call = block->AddCommand<flow::Call>();
    EXPECT_EQ(call->GetSummary(), "Error: No target block selected");
    call->targetBlock = "win";
    call->callMode = flow::CallMode::WaitUntilFinished;
    EXPECT_EQ(call->GetSummary(), "win : Wait");
    EXPECT_EQ(block->AddCommand<flow::SetActive>()->GetSummary(), "Error: No game object selected");
    EXPECT_EQ(block->AddCommand<flow::StopBlock>()->GetSummary(), "Error: No block selected");
    EXPECT_EQ(block->AddCommand<flow::StopFlowchart>()->GetSummary(), "Error: No flowchart selected");
    EXPECT_EQ(wait->GetButtonColor(), (flow::Color32{235, 191, 217, 255}));
}

}  // namespace
}  // namespace flow_test
