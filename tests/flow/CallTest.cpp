/*
 * Checks what a Call command does to the calling block and the called one, in each call mode and
 * for a target that is busy, stopped, missing, the same block or in another flowchart. Blocks are
 * built in code, run with ExecuteBlock and judged by the order of labels in the shared trace. A
 * Hold keeps its block running until Release; its label is not set here, so entering it adds an
 * empty string.
 */
#include "FlowFixture.h"

#include "flow/commands/Call.h"

namespace flow_test {
namespace {

using Labels = std::vector<std::string>;

class Calls : public FlowTest {
  protected:
    // Caller: record "before", call, record "after". Callee: record "in", hold, record "out".
    void SetUp() override {
        caller = flowchart->AddBlock("Caller");
        AddRecord(caller, "before");
        call = caller->AddCommand<flow::Call>();
        call->targetBlock = "Callee";
        AddRecord(caller, "after");
        callee = flowchart->AddBlock("Callee");
        AddRecord(callee, "in");
        hold = callee->AddCommand<Hold>();
        AddRecord(callee, "out");
    }

    flow::Flowchart* flowchart = MakeFlowchart();
    flow::Block* caller = nullptr;
    flow::Block* callee = nullptr;
    flow::Call* call = nullptr;
    Hold* hold = nullptr;
};

TEST_F(Calls, ContinueStartsTheOtherBlockAndGoesOn) {
    call->callMode = flow::CallMode::Continue;
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"before", "in", "", "after"}));
    EXPECT_TRUE(callee->IsExecuting());
    EXPECT_FALSE(caller->IsExecuting());
}

TEST_F(Calls, StopEndsTheCaller) {
    call->callMode = flow::CallMode::Stop;
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"before", "in", ""}));
    hold->Release();
    EXPECT_EQ(Seen(), (Labels{"before", "in", "", "out"}));
    EXPECT_FALSE(caller->IsExecuting());
}

TEST_F(Calls, WaitUntilFinishedGoesOnWhenTheOtherBlockEnds) {
    call->callMode = flow::CallMode::WaitUntilFinished;
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"before", "in", ""}));
    EXPECT_TRUE(caller->IsExecuting());
    // Passing frames alone must not resume the caller; "after" may only come behind "out".
    Frames(10);
    hold->Release();
    EXPECT_EQ(Seen(), (Labels{"before", "in", "", "out", "after"}));
}

TEST_F(Calls, WaitUntilFinishedAlsoGoesOnWhenTheOtherBlockIsStopped) {
    call->callMode = flow::CallMode::WaitUntilFinished;
    flowchart->ExecuteBlock(caller);
    // The callee is stopped inside its hold, so "out" is never recorded, yet the caller's wait
    // ends.
    flowchart->StopBlock("Callee");
    EXPECT_EQ(Seen(), (Labels{"before", "in", "", "after"}));
}

TEST_F(Calls, ABlockAlreadyRunningIsNotStartedAgainAndTheCallerGoesOn) {
    call->callMode = flow::CallMode::WaitUntilFinished;
    // Started first, the callee already sits in its hold when the call comes. "in" therefore
    // appears once, and the caller does not wait in spite of its mode.
    flowchart->ExecuteBlock(callee);
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"in", "", "before", "after"}));
}

TEST_F(Calls, CallingItsOwnBlockJumpsToTheStartIndex) {
    flow::Block* loop = flowchart->AddBlock("Loop");
    AddRecord(loop, "skipped");
    Hold* wait = loop->AddCommand<Hold>();
    flow::Call* again = loop->AddCommand<flow::Call>();
    again->targetBlock = "Loop";
    again->startIndex = 1;
    flowchart->ExecuteBlock(loop);
    wait->Release();
    wait->Release();
    // Index 1 is the hold. The first run gives "skipped" and one empty label, then each of the two
    // releases passes through the call back to the hold and adds one more.
    EXPECT_EQ(Seen(), (Labels{"skipped", "", "", ""}));
    EXPECT_EQ(loop->ActiveCommand(), wait);
}

TEST_F(Calls, AnotherFlowchartsBlock) {
    flow::Flowchart* other = MakeFlowchart("Other");
    AddRecord(other->AddBlock("Remote"), "remote");
    call->targetFlowchart = other;
    call->targetBlock = "Remote";
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"before", "remote", "after"}));
    EXPECT_EQ(call->GetSummary(), "Remote (Other)");
}

TEST_F(Calls, AMissingBlockIsLoggedAndTheCallerGoesOn) {
    call->targetBlock = "Nowhere";
    flowchart->ExecuteBlock(caller);
    EXPECT_EQ(Seen(), (Labels{"before", "after"}));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Call: no block \"Nowhere\""));
}

}  // namespace
}  // namespace flow_test
