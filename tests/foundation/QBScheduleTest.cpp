/*
 * Drives the scheduler by hand with fixed time steps and pins which callbacks run, in which frame
 * and order, and with which argument. The fixture's Advance() raises the frame number before each
 * Update(), and owners append it to a common call list, so timing can be read as frames starting
 * at 1. Per-frame entries, timers and render schedules share one list sorted by priority and one
 * index by target. A removal marks a schedule, and the next advance takes it out of both. Entries
 * and render schedules receive the time step, timers receive 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/schedule/QBSchedule.h"
#include "foundation/schedule/QBScheduleRender.h"

namespace {

using Quenby::QBLoopHandler;
using Quenby::QBSchedule;

// Records every call as (name, frame, argument).
struct Call {
    std::string name;
    int frame = 0;
    float dlt = 0.0f;
    // Compares the argument exactly, which works because the time step is handed through without
    // arithmetic.
    bool operator==(const Call&) const = default;
};

struct Owner {
    std::string name;
    std::vector<Call>* calls = nullptr;
    // Points at the fixture's counter, so a call records the frame it runs in and not the one its
    // owner was made in.
    const int* frame = nullptr;

    void Tick(float dlt) { calls->push_back({name, *frame, dlt}); }
    void Other(float dlt) { calls->push_back({name + "-other", *frame, dlt}); }
    // Each call builds a new handler, but equal owner and method make them equal, so one can
    // register and another can remove.
    QBLoopHandler Handler() { return {this, &Owner::Tick}; }
};

class QBScheduleTest : public ::testing::Test {
  protected:
    Owner Make(std::string name) { return Owner{std::move(name), &calls, &frame}; }
    void Advance(int frames, float dlt) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            schedule.Update(dlt);
        }
    }
    std::vector<int> FramesOf(const std::string& name) const {
        std::vector<int> frames;
        for (const Call& call : calls) {
            // Matches the whole name, so "counted" leaves out the calls logged as "counted-other".
            if (call.name == name) frames.push_back(call.frame);
        }
        return frames;
    }

    QBSchedule schedule;
    std::vector<Call> calls;
    int frame = 0;
};

TEST_F(QBScheduleTest, LowerPriorityRunsFirstWhateverTheRegistrationOrder) {
    for (bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst);
        QBSchedule local;
        std::vector<std::string> order;
        int low = 0;
        int high = 0;
        const QBLoopHandler lowHandler(&low, "low", [&](float) { order.push_back("500"); });
        const QBLoopHandler highHandler(&high, "high", [&](float) { order.push_back("1000"); });
        if (lowFirst) local.AddScheduleEntry(lowHandler, &low, 500, false);
        local.AddScheduleEntry(highHandler, &high, 1000, false);
        if (!lowFirst) local.AddScheduleEntry(lowHandler, &low, 500, false);
        local.Update(0.1f);
        // The second update shows that the order is kept, not just right once.
        local.Update(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"500", "1000", "500", "1000"}));
    }
}

TEST_F(QBScheduleTest, EntriesThenTimersThenRenderSchedules) {
    Owner render = Make("render");
    Owner timer = Make("timer");
    Owner entry = Make("entry");
    // Registered in the reverse of the expected order, so only the default priorities can produce
    // it. The timer's interval of 0 makes it due in the first frame.
    schedule.AddScheduleRender(render.Handler(), &render, false);
    schedule.AddScheduleTimer(timer.Handler(), &timer, 0.0f, false);
    schedule.AddScheduleEntry(entry.Handler(), &entry, false);
    Advance(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<Call>{{"entry", 1, 0.25f}, {"timer", 1, 0.0f}, {"render", 1, 0.25f}}));

    // A render schedule keeps its priority even when registered again.
    schedule.AddScheduleRender(render.Handler(), &render, false);
    for (const auto& s : schedule.Lists()) {
        if (s->target() == &render) {
            EXPECT_EQ(s->priority(), Quenby::QBScheduleRender::RENDER_PRIORITY);
        }
    }
}

TEST_F(QBScheduleTest, EndlessTimerFiresOncePerIntervalLosingTheOvershoot) {
    Owner owner = Make("t");
    schedule.AddScheduleTimer(owner.Handler(), &owner, 1.0f, false);
    // Elapsed time reaches 0.4, 0.8 and 1.2, so frame 3 fires. The count then restarts from 0,
    // dropping the extra 0.2, and frame 6 fires the same way.
    Advance(7, 0.4f);
    EXPECT_EQ(calls, (std::vector<Call>{{"t", 3, 0.0f}, {"t", 6, 0.0f}}));
}

TEST_F(QBScheduleTest, CountedTimerStopsAndLeavesBothIndexes) {
    Owner counted = Make("counted");
    Owner kept = Make("kept");
    // Here 1.0 is the interval, 0.0 the delay and 2 the number of calls.
    schedule.AddScheduleTimer(counted.Handler(), &counted, 1.0f, 0.0f, 2, 1000, false);
    schedule.AddScheduleEntry({&kept, &Owner::Other}, &kept, false);
    // A second schedule of the same target keeps it in the by-target index.
    schedule.AddScheduleEntry({&counted, &Owner::Other}, &counted, false);
    Advance(2, 1.0f);
    EXPECT_EQ(FramesOf("counted"), (std::vector<int>{1, 2}));
    // Of three schedules only the finished timer is gone, within the same advance as its last
    // call. Its target stays indexed because of the per-frame callback it still has.
    EXPECT_EQ(schedule.Lists().size(), 2u);
    ASSERT_TRUE(schedule.Alls().contains(&counted));
    EXPECT_EQ(schedule.Alls().at(&counted).size(), 1u);
    EXPECT_TRUE(schedule.RemoveLists().empty());

    Advance(3, 1.0f);
    EXPECT_EQ(FramesOf("counted"), (std::vector<int>{1, 2}));
}

// The error is the callback owner's to report; the timer still ends after its last call.
TEST_F(QBScheduleTest, ACountedTimerWhoseCallbackThrowsIsStillRemovedAfterItsLastCall) {
    // With 1 the first call is also the last; with 2 the first exception must not end the timer
    // early.
    for (const int repeat : {1, 2}) {
        SCOPED_TRACE(repeat);
        QBSchedule fresh;
        int owner = 0;
        int called = 0;
        const QBLoopHandler broken(&owner, "broken", [&called](float) {
            ++called;
            throw std::runtime_error("broken timer");
        });
        fresh.AddScheduleTimer(broken, &owner, 1.0f, 0.0f, repeat, 1000, false);
        for (int i = 0; i < repeat; ++i) EXPECT_THROW(fresh.Update(1.0f), std::runtime_error);
        // Checked straight after the last throwing update, with no further advance: the timer has
        // to be taken out even though its callback never returned normally.
        EXPECT_TRUE(fresh.Lists().empty());
        EXPECT_FALSE(fresh.Alls().contains(&owner));
        EXPECT_TRUE(fresh.RemoveLists().empty());
        EXPECT_NO_THROW(fresh.Update(1.0f));
        EXPECT_EQ(called, repeat);
    }
}

TEST_F(QBScheduleTest, CountedTimerAloneTakesItsTargetOutOfTheIndex) {
    Owner counted = Make("counted");
    schedule.AddScheduleTimer(counted.Handler(), &counted, 1.0f, 0.0f, 1, 1000, false);
    Advance(1, 1.0f);
    EXPECT_EQ(FramesOf("counted"), (std::vector<int>{1}));
    EXPECT_TRUE(schedule.Lists().empty());
    // With no other schedule left, the target itself must go from the index, not stay with an
    // empty list.
    EXPECT_FALSE(schedule.Alls().contains(&counted));
}

TEST_F(QBScheduleTest, DelayedCountedTimerCountsTheDelayedCallAndResumesFromTheFrameBefore) {
    Owner owner = Make("t");
    schedule.AddScheduleTimer(owner.Handler(), &owner, 1.0f, 2.0f, 3, 1000, false);
    Advance(10, 0.5f);
    // Delay reached at frame 4 (2.0 s); elapsed restarts from 1.5, so the next call is at frame 5.
    EXPECT_EQ(FramesOf("t"), (std::vector<int>{4, 5, 7}));
    EXPECT_TRUE(schedule.Lists().empty());
}

TEST_F(QBScheduleTest, DelayedEndlessTimerKeepsFiringAfterTheDelay) {
    Owner owner = Make("t");
    // A repeat count of 0 means endless. The delay is reached at frame 2, the count resumes from
    // 0.5 and is due at frame 3, then again after two frames, at 5.
    schedule.AddScheduleTimer(owner.Handler(), &owner, 1.0f, 1.0f, 0, 1000, false);
    Advance(6, 0.5f);
    EXPECT_EQ(FramesOf("t"), (std::vector<int>{2, 3, 5}));
}

TEST_F(QBScheduleTest, RegisteringATimerAgainRestartsItWithTheNewValues) {
    Owner owner = Make("t");
    schedule.AddScheduleTimer(owner.Handler(), &owner, 1.0f, false);
    Advance(1, 0.5f);
    // The 0.5 already elapsed is thrown away: four steps of 0.5 from frame 2 on reach 2.0 at frame
    // 5. Keeping it would have fired at frame 4.
    schedule.AddScheduleTimer(owner.Handler(), &owner, 2.0f, false);
    EXPECT_EQ(schedule.Lists().size(), 1u);
    Advance(6, 0.5f);
    EXPECT_EQ(FramesOf("t"), (std::vector<int>{5}));
}

TEST_F(QBScheduleTest, RegisteringATimerAgainWithAnotherPriorityResortsIt) {
    std::vector<std::string> order;
    int a = 0;
    int b = 0;
    const QBLoopHandler first(&a, "a", [&](float) { order.push_back("a"); });
    const QBLoopHandler second(&b, "b", [&](float) { order.push_back("b"); });
    schedule.AddScheduleTimer(first, &a, 0.0f, 100, false);
    schedule.AddScheduleTimer(second, &b, 0.0f, 200, false);
    schedule.Update(0.1f);
    // Moves "a" from 100 to 300, behind "b" at 200, so the second update runs them the other way
    // round.
    schedule.AddScheduleTimer(first, &a, 0.0f, 300, false);
    schedule.Update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b", "a"}));
}

TEST_F(QBScheduleTest, RemovingAndRegisteringAgainBeforeTheAdvanceKeepsItRunning) {
    Owner owner = Make("e");
    schedule.AddScheduleEntry(owner.Handler(), &owner, true);
    schedule.RemoveSchedule(owner.Handler(), &owner);
    EXPECT_EQ(schedule.RemoveLists().size(), 1u);
    // Registering again takes the mark off, so the advance below must neither remove the callback
    // nor add a second one.
    schedule.AddScheduleEntry(owner.Handler(), &owner, false);
    EXPECT_TRUE(schedule.RemoveLists().empty());
    Advance(2, 0.1f);
    EXPECT_EQ(FramesOf("e"), (std::vector<int>{1, 2}));
    EXPECT_EQ(schedule.Lists().size(), 1u);

    // A marked timer registered again is also restarted with the new values.
    Owner timer = Make("t");
    schedule.AddScheduleTimer(timer.Handler(), &timer, 1.0f, false);
    Advance(1, 0.5f);
    schedule.RemoveSchedule(timer.Handler(), &timer);
    // The timer is 0.5 into an interval of 1.0 at frame 3. With the new interval, one step of 0.25
    // fires at frame 4; with the old one, 0.75 would not have been enough.
    schedule.AddScheduleTimer(timer.Handler(), &timer, 0.25f, false);
    Advance(1, 0.25f);
    EXPECT_EQ(FramesOf("t"), (std::vector<int>{4}));
}

TEST_F(QBScheduleTest, ACallbackIsFoundByOwnerAndMethod) {
    Owner a = Make("a");
    Owner b = Make("b");
    schedule.AddScheduleEntry(a.Handler(), &a, false);
    schedule.AddScheduleEntry({&a, &Owner::Other}, &a, false);
    schedule.AddScheduleEntry(b.Handler(), &b, false);
    // Two methods of one target are two schedules, so they can be removed or paused separately.
    EXPECT_EQ(schedule.Lists().size(), 3u);

    schedule.RemoveSchedule(a.Handler(), &a);
    schedule.PauseShcedule(b.Handler(), &b);
    Advance(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<Call>{{"a-other", 1, 0.1f}}));

    schedule.ResumeShcedule(b.Handler(), &b);
    // Pausing a method the target does not have, or for another target, does nothing.
    schedule.PauseShcedule({&b, &Owner::Other}, &b);
    // The handler belongs to b but is looked up under a, so nothing is found and b still runs in
    // frame 2.
    schedule.PauseShcedule(b.Handler(), &a);
    calls.clear();
    Advance(1, 0.1f);
    EXPECT_EQ(FramesOf("b"), (std::vector<int>{2}));
}

TEST_F(QBScheduleTest, CallbacksMayChangeTheScheduleWhileItRuns) {
    Owner late = Make("late");
    Owner victim = Make("victim");
    int owner = 0;
    // Runs first (lowest priority), removes one not yet reached and adds a new one.
    schedule.AddScheduleEntry({&owner, "changer",
                               [&](float) {
                                   schedule.RemoveSchedule(victim.Handler(), &victim);
                                   schedule.AddScheduleEntry(late.Handler(), &late, 10, false);
                               }},
                              &owner, 1, false);
    schedule.AddScheduleEntry(victim.Handler(), &victim, 2, false);
    // The changer has the lowest priority value and runs first. The victim is marked before its
    // turn and skipped, and late, though 10 comes after 1, waits for the next advance.
    Advance(1, 0.1f);
    EXPECT_TRUE(calls.empty());
    Advance(1, 0.1f);
    EXPECT_EQ(FramesOf("late"), (std::vector<int>{2}));
    EXPECT_FALSE(schedule.Alls().contains(&victim));
}

TEST_F(QBScheduleTest, RemoveAllScheduleMarksEveryScheduleOfTheTarget) {
    Owner a = Make("a");
    Owner b = Make("b");
    schedule.AddScheduleEntry(a.Handler(), &a, false);
    schedule.AddScheduleTimer({&a, &Owner::Other}, &a, 0.0f, false);
    schedule.AddScheduleEntry(b.Handler(), &b, false);
    schedule.RemoveAllSchedule(&a);
    // Both kinds are marked, the per-frame entry and the timer; they leave the index only in the
    // advance that follows.
    EXPECT_EQ(schedule.RemoveLists().size(), 2u);
    Advance(1, 0.1f);
    EXPECT_EQ(FramesOf("b"), (std::vector<int>{1}));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(schedule.Alls().contains(&a));
}

TEST_F(QBScheduleTest, APerFrameCallbackRegisteredAgainAsATimerStaysPerFrame) {
    engine::LogCapture log;
    Owner owner = Make("e");
    schedule.AddScheduleEntry(owner.Handler(), &owner, false);
    // The handler already exists as a per-frame schedule, which cannot become a timer: the call
    // logs an error and changes nothing. A 5.0 timer would have stayed silent for the 0.2 that
    // pass below.
    schedule.AddScheduleTimer(owner.Handler(), &owner, 5.0f, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "non-timer"));
    Advance(2, 0.1f);
    EXPECT_EQ(FramesOf("e"), (std::vector<int>{1, 2}));
}

TEST_F(QBScheduleTest, ACountedTimerRemovesItselfFromTheSchedulerRunningIt) {
    // Not the installed instance: the timer must not reach for QBSchedule::SP().
    QBSchedule::SetSP(std::make_unique<QBSchedule>());
    Owner owner = Make("t");
    schedule.AddScheduleTimer(owner.Handler(), &owner, 0.0f, 0.0f, 1, 1000, false);
    Advance(3, 0.1f);
    EXPECT_EQ(FramesOf("t"), (std::vector<int>{1}));
    EXPECT_TRUE(schedule.Lists().empty());
    // The installed instance is shared by the whole process, so it is cleared here to keep it from
    // later tests.
    QBSchedule::SetSP(nullptr);
}

TEST_F(QBScheduleTest, ScheduleIdsIncrease) {
    Owner a = Make("a");
    Owner b = Make("b");
    schedule.AddScheduleEntry(a.Handler(), &a, false);
    schedule.AddScheduleEntry(b.Handler(), &b, false);
    ASSERT_EQ(schedule.Lists().size(), 2u);
    // Only a positive first id and a step of one are pinned, not the starting value. Both entries
    // have the same default priority, so the list shows them in registration order.
    EXPECT_GT(schedule.Lists()[0]->ID(), 0);
    EXPECT_EQ(schedule.Lists()[1]->ID(), schedule.Lists()[0]->ID() + 1);
}

}  // namespace
