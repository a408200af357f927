// The main-thread queue for work arriving from native threads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Loom.h"

namespace {

class LoomTest : public ::testing::Test {
  protected:
    // Initialize is called on the test's own thread, the one the tests expect to be the main
    // thread. The extra frame then runs work left queued by an earlier test.
    void SetUp() override {
        game::Loom::Initialize();
        NextFrame();
    }
    static void NextFrame() { engine::FrameLoop::Step(0.1f); }
};

TEST_F(LoomTest, WorkFromAnotherThread_RunsInOrderOnTheMainThreadNextFrame) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread native([&] {
        EXPECT_FALSE(game::Loom::IsMainThread());
        for (int i = 0; i < 3; ++i)
            game::Loom::QueueOnMainThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // Joining first means all three actions are queued before the check, so an empty list proves
    // they wait for a frame.
    native.join();
    EXPECT_TRUE(order.empty());
    NextFrame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(game::Loom::IsMainThread());
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LoomTest, WorkQueuedWhileRunning_WaitsForTheNextFrame) {
    int ran = 0;
    game::Loom::QueueOnMainThread([&] {
        ++ran;
        // Adding 10 instead of 1 tells the two actions apart: 1 after the first frame, 11 after
        // the second.
        game::Loom::QueueOnMainThread([&] { ran += 10; });
    });
    NextFrame();
    EXPECT_EQ(ran, 1);
    NextFrame();
    EXPECT_EQ(ran, 11);
}

TEST_F(LoomTest, DelayedWork_RunsOnceTheGameClockReachesIt) {
    int ran = 0;
    // With frames of 0.1 s the clock advances 0.1, 0.2, 0.3, so the third is the first to pass
    // 0.25. The fourth shows that the action does not repeat.
    game::Loom::QueueOnMainThread([&] { ++ran; }, 0.25f);
    NextFrame();
    NextFrame();
    EXPECT_EQ(ran, 0);
    NextFrame();
    EXPECT_EQ(ran, 1);
    NextFrame();
    EXPECT_EQ(ran, 1);
}

TEST_F(LoomTest, AFailingAction_IsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    int ran = 0;
    // The throwing action is queued first, so the second can run only if the queue survives the
    // exception.
    game::Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    game::Loom::QueueOnMainThread([&] { ++ran; });
    NextFrame();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
