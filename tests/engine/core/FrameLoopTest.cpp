#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "support/TestWorld.h"

namespace frame_loop_test {

using engine::FrameLoop;
using engine::FramePhase;

// Removes the hooks it added when the test ends, whatever happened.
class Hooks {
  public:
    ~Hooks() {
        for (int id : ids_) FrameLoop::RemoveHook(id);
    }
    int Add(FramePhase phase, FrameLoop::Hook hook, int order) {
        ids_.push_back(FrameLoop::AddHook(phase, std::move(hook), order));
        return ids_.back();
    }

  private:
    std::vector<int> ids_;
};

// Services add their hooks lazily, often from inside another hook (a click that loads a scene,
// a native answer that starts the main-thread queue): the running hook must not run again.
TEST(FrameLoop, HookAddedBeforeTheRunningOne_DoesNotRepeatIt) {
    testing_support::TestWorld world;
    Hooks hooks;
    int runs = 0;
    int earlyRuns = 0;
    hooks.Add(
        FramePhase::EndOfFrame,
        [&] {
            if (++runs == 1)
                hooks.Add(
                    FramePhase::EndOfFrame, [&] { ++earlyRuns; }, -10);
        },
        0);
    world.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(earlyRuns, 0) << "its turn in this frame has passed";
    world.Step();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(earlyRuns, 1);
}

TEST(FrameLoop, HooksRemovedByARunningOne_SkipNoOther) {
    testing_support::TestWorld world;
    Hooks hooks;
    std::vector<char> order;
    int before = 0;
    int after = 0;
    before = hooks.Add(
        FramePhase::EndOfFrame, [&] { order.push_back('a'); }, 0);
    hooks.Add(
        FramePhase::EndOfFrame,
        [&] {
            order.push_back('b');
            FrameLoop::RemoveHook(before);
            FrameLoop::RemoveHook(after);
        },
        1);
    hooks.Add(
        FramePhase::EndOfFrame, [&] { order.push_back('c'); }, 2);
    after = hooks.Add(
        FramePhase::EndOfFrame, [&] { order.push_back('d'); }, 3);
    world.Step(2);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'b', 'c'}));
}

// A hook that removes itself is still running: what it captured must outlive the call.
struct Probe {
    const bool* running = nullptr;
    bool* destroyedWhileRunning = nullptr;
    ~Probe() {
        if (running && *running) *destroyedWhileRunning = true;
    }
};

TEST(FrameLoop, HookRemovingItself_KeepsItsCapturesUntilItReturns) {
    testing_support::TestWorld world;
    Hooks hooks;
    bool running = false;
    bool destroyedWhileRunning = false;
    int self = 0;
    int runs = 0;
    self = hooks.Add(
        FramePhase::EndOfFrame,
        [&, probe = Probe{&running, &destroyedWhileRunning}] {
            running = true;
            FrameLoop::RemoveHook(self);
            running = false;
            ++runs;
        },
        0);
    world.Step(2);
    EXPECT_FALSE(destroyedWhileRunning);
    EXPECT_EQ(runs, 1) << "removed in its first run, never called again";
}

}  // namespace frame_loop_test
