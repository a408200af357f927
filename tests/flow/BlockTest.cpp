/*
 * Checks how a flowchart block steps through its commands: continuing, jumping, holding, stopping
 * and being started again. Commands write labels into a shared trace, and a case compares that
 * trace with the expected order. A block runs synchronously inside ExecuteBlock until a command
 * holds it or it ends, so most cases need no frames; only waiting and proving that nothing moves
 * do. Refused starts and bad jumps are checked through the return value, the world's log or both.
 */
#include "FlowFixture.h"

#include "engine/reflect/CallbackList.h"
#include "flow/commands/Wait.h"

namespace flow_test {
namespace {

using Labels = std::vector<std::string>;

class Blocks : public FlowTest {
  protected:
    flow::Flowchart* flowchart = MakeFlowchart();
    flow::Block* block = flowchart->AddBlock("Main");
};

TEST_F(Blocks, ACommandThatDoesNotContinueHoldsTheBlockAtItself) {
    AddRecord(block, "a");
    Hold* hold = block->AddCommand<Hold>();
    hold->label = "hold";
    AddRecord(block, "b");

    // The call returns as soon as the hold is reached, with both labels already in the trace.
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    EXPECT_EQ(Seen(), (Labels{"a", "hold"}));
    Frames(30);
    EXPECT_EQ(Seen(), (Labels{"a", "hold"}));
    EXPECT_TRUE(block->IsExecuting());
    EXPECT_EQ(block->ActiveCommand(), hold);
    EXPECT_EQ(block->ActiveCommandIndex(), 1);

    // Release resumes the block inside this very call, so "b" is recorded and the block is
    // finished without a frame passing.
    hold->Release();
    EXPECT_EQ(Seen(), (Labels{"a", "hold", "b"}));
    EXPECT_FALSE(block->IsExecuting());
    EXPECT_FALSE(flowchart->HasExecutingBlocks());
}

TEST_F(Blocks, ContinueAtAnIndexJumpsWithinTheBlock) {
    struct Case {
        int target;
        Labels expected;
    };
    // The jump itself is command 0, so a, b and c are 1, 2 and 3. Index 4 equals the number of
    // commands and ends the block normally, without running anything.
    const Case cases[] = {
        {3, {"c"}},            // forwards over two commands
        {1, {"a", "b", "c"}},  // to the next one: the same as Continue()
        {4, {}},               // past the end: the block finishes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("jump to " + std::to_string(c.target));
        // The trace is shared by the cases, so labels of the previous one have to go first.
        Trace().clear();
        flow::Flowchart* chart = MakeFlowchart("Jumper");
        flow::Block* main = chart->AddBlock("Main");
        main->AddCommand<JumpTo>()->target = c.target;
        AddRecord(main, "a");
        AddRecord(main, "b");
        AddRecord(main, "c");
        ASSERT_TRUE(chart->ExecuteBlock(main));
        EXPECT_EQ(Seen(), c.expected);
        EXPECT_FALSE(main->IsExecuting());
    }
}

TEST_F(Blocks, ContinueBackwardsLoopsAndANegativeIndexEndsTheBlockWithAWarning) {
    // 0: record, 1: hold, 2: jump back to 0.
    AddRecord(block, "loop");
    Hold* hold = block->AddCommand<Hold>();
    block->AddCommand<JumpTo>()->target = 0;
    flowchart->ExecuteBlock(block);
    hold->Release();
    hold->Release();
    // The hold has no label and records an empty one. The first run and the two releases make
    // three passes, and the third is left waiting at the hold.
    EXPECT_EQ(Seen(), (Labels{"loop", "", "loop", "", "loop", ""}));
    EXPECT_EQ(block->ActiveCommand(), hold);

    flow::Block* broken = flowchart->AddBlock("Broken");
    // Unlike an index past the end, a negative one is reported, but it too ends the block instead
    // of leaving it running.
    broken->AddCommand<JumpTo>()->target = -1;
    AddRecord(broken, "never");
    flowchart->ExecuteBlock(broken);
    EXPECT_FALSE(broken->IsExecuting());
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "there is no command -1"));
}

TEST_F(Blocks, ARunningBlockIsNotStartedTwice) {
    AddRecord(block, "start");
    Hold* hold = block->AddCommand<Hold>();
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    // Starting by name and by pointer are both refused, and the trace stays as it was, so the run
    // in progress is not disturbed.
    EXPECT_FALSE(flowchart->ExecuteBlock("Main"));
    EXPECT_FALSE(flowchart->ExecuteBlock(block));
    EXPECT_EQ(Seen(), (Labels{"start", ""}));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning,
                                     "\"Main\" of flowchart \"Flowchart\" is already running"));

    hold->Release();
    EXPECT_TRUE(flowchart->ExecuteBlock("Main")) << "once finished it can run again";
    EXPECT_EQ(Seen(), (Labels{"start", "", "start", ""}));
}

TEST_F(Blocks, AThousandCommandsThatContinueAtOnceRunInOneCall) {
    // No frame is stepped, so all 5000 records must be there when ExecuteBlock returns. An
    // implementation that nested a call per command would go thousands of calls deep here.
    for (int i = 0; i < 5000; ++i) AddRecord(block, "r");
    flowchart->ExecuteBlock(block);
    EXPECT_EQ(Seen().size(), 5000u);
    EXPECT_FALSE(block->IsExecuting());
}

TEST_F(Blocks, ADataBoundCallStartsABlockByName) {
    AddRecord(block, "a");
    engine::CallbackList calls;
    // A bound call names its target object, the method and the argument as data. The second one
    // asks for an unknown block, which logs an error while the first still takes effect.
    calls.persistentCalls.push_back(
        {flowchart->GetGameObject(), "ExecuteBlock", engine::Arg(std::string("Main"))});
    calls.persistentCalls.push_back(
        {flowchart->GetGameObject(), "ExecuteBlock", engine::Arg(std::string("Nope"))});
    calls.Invoke();
    EXPECT_EQ(Seen(), Labels{"a"});
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "has no block \"Nope\""));
}

TEST_F(Blocks, DisabledCommandsAreSkipped) {
    AddRecord(block, "a");
    AddRecord(block, "off")->SetEnabled(false);
    AddRecord(block, "b");
    flowchart->ExecuteBlock(block);
    EXPECT_EQ(Seen(), (Labels{"a", "b"}));
}

TEST_F(Blocks, StoppingTellsTheActiveCommandAndCallsTheCompletion) {
    Hold* hold = block->AddCommand<Hold>();
    AddRecord(block, "after");
    int completions = 0;
    flowchart->ExecuteBlock(block, 0, [&] { ++completions; });
    flowchart->StopBlock("Main");
    // The command is told once that it was stopped, and the completion runs once although the
    // block never reached its end.
    EXPECT_EQ(hold->stops, 1);
    EXPECT_EQ(completions, 1) << "whoever waits for the block goes on";
    // The hold tries to continue after the stop. "after" must not appear, so the trace keeps only
    // the hold's empty label.
    hold->Release();
    EXPECT_EQ(Seen(), Labels{""}) << "a stopped command's continue is ignored";
}

TEST_F(Blocks, AStoppedWaitDoesNotEndALaterRunEarly) {
    auto* wait = block->AddCommand<flow::Wait>();
    wait->duration = flow::FloatSlot(1.0f);
    AddRecord(block, "done");
    flowchart->ExecuteBlock(block);
    Frames(30);
    flowchart->StopBlock("Main");
    flowchart->ExecuteBlock(block);
    // The first run's wait would have ended 30 frames into the second run, so a leftover call
    // would show up within these 45. The second run ends at its own 60 frames, after the 15 below.
    Frames(45);
    EXPECT_TRUE(Seen().empty()) << "the first run's delayed call was cancelled";
    Frames(15);
    EXPECT_EQ(Seen(), Labels{"done"});
}

TEST_F(Blocks, AnInactiveFlowchartStartsNothingAndDeactivatingStopsItsBlocks) {
    Hold* hold = block->AddCommand<Hold>();
    flowchart->ExecuteBlock(block);
    // Deactivating the object counts as a stop, so the held command is told about it just as with
    // StopBlock.
    flowchart->GetGameObject()->SetActive(false);
    EXPECT_FALSE(block->IsExecuting());
    EXPECT_EQ(hold->stops, 1);
    EXPECT_FALSE(flowchart->ExecuteBlock(block));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "is not active"));
}

TEST_F(Blocks, MissingBlocksAreLogged) {
    EXPECT_FALSE(flowchart->ExecuteBlock("Nowhere"));
    EXPECT_TRUE(
        world.Log().Contains(engine::LogLevel::Error, "flowchart \"Flowchart\" has no block \"Nowhere\""));
    EXPECT_EQ(flowchart->FindBlock("Nowhere"), nullptr);
    // The fixture already added "Main"; a duplicate name yields null instead of a second block.
    EXPECT_EQ(flowchart->AddBlock("Main"), nullptr) << "names are unique";
}

TEST_F(Blocks, AFinishingBlockMayBeStartedAgainFromItsCompletion) {
    AddRecord(block, "run");
    int runs = 0;
    std::function<void()> again = [&] {
        // The completion must run when the block no longer counts as executing, or this restart
        // would be refused. The counter goes 1, 2, 3 and the third call starts nothing, which
        // gives three runs. The function refers to itself by reference, which holds because the
        // runs finish within the outer call.
        if (++runs < 3) flowchart->ExecuteBlock(block, 0, again);
    };
    flowchart->ExecuteBlock(block, 0, again);
    EXPECT_EQ(Seen(), (Labels{"run", "run", "run"}));
}

}  // namespace
}  // namespace flow_test
