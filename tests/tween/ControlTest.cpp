/*
 * Checks the calls that steer running tweens: pausing, resuming, stopping and finishing, per
 * object, with children or by name. The fixture starts one tween on a parent and one on its child
 * before each test, and the tests step frames, 60 to the second, and read positions and completion
 * counts. Stopping drops the callbacks, while finishing moves to the end and makes them.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

class Control : public TweenTest {
  protected:
    // A parent and a child, each moving 1 unit along x in 1 s.
    void SetUp() override {
        parent = Make("Parent");
        child = Make("Child", parent);
        // Both tweens work on local positions, so the parent's movement does not show in the
        // child's value.
        tween::MoveTo(parent, {.position = {1, 0, 0}, .time = 1.0f, .isLocal = true, .onComplete = [this] {
                                   ++parentDone;
                               }});
        tween::MoveTo(child, {.position = {1, 0, 0}, .time = 1.0f, .isLocal = true, .onComplete = [this] {
                                  ++childDone;
                              }});
    }
    float ParentX() const { return parent->GetTransform()->LocalPosition().x; }
    float ChildX() const { return child->GetTransform()->LocalPosition().x; }

    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    int parentDone = 0;
    int childDone = 0;
};

TEST_F(Control, PauseAndResumeKeepProgressIncludingChildren) {
    Frames(30);
    tween::Pause(parent, true);
    // Long enough for both tweens to finish, had the pause not held them at 0.5.
    Frames(60);
    EXPECT_NEAR(ParentX(), 0.5f, 1e-3f);
    EXPECT_NEAR(ChildX(), 0.5f, 1e-3f);
    EXPECT_EQ(tween::Count(parent, true), 2) << "paused tweens are still there";
    tween::Resume(parent, true);
    Frames(15);
    EXPECT_NEAR(ParentX(), 0.75f, 1e-3f);
    EXPECT_NEAR(ChildX(), 0.75f, 1e-3f);
    // 30 + 15 + 15 running frames make up the full second; the 60 paused ones do not count.
    Frames(15);
    EXPECT_EQ(parentDone, 1);
    EXPECT_EQ(childDone, 1);
}

TEST_F(Control, PauseWithoutChildrenLeavesChildrenRunning) {
    Frames(30);
    tween::Pause(parent);
    // The child has now run 60 frames and is done, the parent only 30.
    Frames(30);
    EXPECT_NEAR(ParentX(), 0.5f, 1e-3f);
    EXPECT_EQ(childDone, 1);
}

TEST_F(Control, PausedDelayKeepsWhatIsLeftOfIt) {
    engine::GameObject* go = Make("Delayed");
    int starts = 0;
    // The delay of 0.5 s is 30 frames. 15 pass before the pause and 14 after it, which makes 29
    // and no start yet; one more frame starts the tween. The 120 paused frames must not use up the
    // delay.
    tween::MoveTo(go, {.position = {1, 0, 0}, .delay = 0.5f, .onStart = [&] { ++starts; }});
    Frames(15);
    tween::Pause(go);
    Frames(120);
    tween::Resume(go);
    Frames(14);
    EXPECT_EQ(starts, 0);
    Frames(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(Control, StopEndsWhereItIsWithoutCallbacks) {
    Frames(30);
    tween::Stop(parent);
    // With the 30 frames before the stop, more than enough for the parent's tween to complete if
    // it were still there.
    Frames(60);
    EXPECT_NEAR(ParentX(), 0.5f, 1e-3f);
    EXPECT_EQ(parentDone, 0);
    EXPECT_EQ(childDone, 1) << "the child's tween was not the parent's";
}

TEST_F(Control, StopIncludingChildren) {
    Frames(30);
    tween::Stop(parent, true);
    Frames(60);
    EXPECT_NEAR(ChildX(), 0.5f, 1e-3f);
    EXPECT_EQ(parentDone + childDone, 0);
    EXPECT_EQ(tween::Count(parent, true), 0);
}

TEST_F(Control, StopByNameStopsOnlyThatName) {
    engine::GameObject* a = Make("A");
    engine::GameObject* b = Make("B");
    tween::MoveTo(a, {.position = {1, 0, 0}, .name = "slide"});
    tween::ScaleTo(a, {.scale = {2, 2, 2}, .name = "grow"});
    tween::MoveTo(b, {.position = {1, 0, 0}, .name = "slide"});
    // Reaches across objects, as a and b both lose their "slide" tween. The counts are read
    // without a frame in between, so the tweens must be gone at once.
    tween::StopByName("slide");
    EXPECT_EQ(tween::Count(a), 1);
    EXPECT_EQ(tween::Count(b), 0);
}

TEST_F(Control, FinishJumpsToTheEndAndCompletesOnce) {
    Frames(10);
    tween::Finish(parent);
    // No frame is stepped after Finish: the end position and the callback must be there when it
    // returns.
    EXPECT_NEAR(ParentX(), 1.0f, 1e-6f);
    EXPECT_EQ(parentDone, 1);
    EXPECT_EQ(childDone, 0) << "finishing is per object";
    // Two more seconds show that the finished tween neither completes again nor moves the object.
    Frames(120);
    EXPECT_EQ(parentDone, 1);
    EXPECT_NEAR(ParentX(), 1.0f, 1e-6f);
}

TEST_F(Control, FinishStartsADelayedTweenAndEndsALoopingOne) {
    engine::GameObject* go = Make("Both");
    std::vector<std::string> calls;
    tween::MoveTo(go, {.position = {3, 0, 0},
                       .delay = 5.0f,
                       .onStart = [&] { calls.push_back("start"); },
                       .onComplete = [&] { calls.push_back("move done"); }});
    // A ping-pong loop does not complete by itself, so the "pulse done" call can come only from
    // Finish, which must leave the scale at the target and not at the start.
    tween::ScaleTo(go, {.scale = {2, 2, 2}, .loopType = tween::Loop::PingPong, .onComplete = [&] {
                            calls.push_back("pulse done");
                        }});
    tween::Finish(go);
    // The delayed tween gets its start call before its completion, though its 5 s have not passed,
    // and the two tweens finish in the order they were created.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "move done", "pulse done"}));
    EXPECT_TRUE(Near(Position(go), {3, 0, 0}));
    EXPECT_TRUE(Near(go->GetTransform()->LocalScale(), {2, 2, 2}));
    EXPECT_EQ(tween::Count(go), 0);
}

TEST_F(Control, ACompletionCallbackMayChainTheNextTween) {
    engine::GameObject* go = Make("Chain");
    int second = 0;
    tween::MoveTo(
        go, {.position = {1, 0, 0}, .time = 0.0f, .onComplete = [&] {
                 tween::MoveTo(go, {.position = {5, 0, 0}, .time = 1.0f, .onComplete = [&] { ++second; }});
             }});
    Frames(1);
    // The one left is the chained tween. It was added while the first was completing, and removing
    // the first must not take it along.
    EXPECT_EQ(tween::Count(go), 1);
    Frames(30);
    // From 1 to 5 in one second, 30 frames give 1 + 4 * 0.5 = 3.
    EXPECT_TRUE(Near(Position(go), {3, 0, 0})) << "the chained tween starts from the end of the first";
    Frames(30);
    EXPECT_EQ(second, 1);
}

TEST_F(Control, StaleIdsNeverStopALaterTween) {
    engine::GameObject* go = Make("Reuse");
    // Ends in the next frame, so from then on the id refers to no running tween.
    const tween::TweenId first = tween::MoveTo(go, {.position = {1, 0, 0}, .time = 0.0f});
    Frames(1);
    EXPECT_FALSE(tween::IsRunning(first));
    const tween::TweenId second = tween::MoveTo(go, {.position = {2, 0, 0}, .time = 1.0f});
    // Stopping with the old id must do nothing, even though the newer tween runs on the same
    // object.
    tween::Stop(first);
    EXPECT_TRUE(tween::IsRunning(second));
}

}  // namespace
}  // namespace tween_test
