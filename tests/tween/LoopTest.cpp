/*
 * Steps looping tweens frame by frame and compares the object's scale or position, and the number
 * of completions, with values worked out from the curve. Completion callbacks count legs or runs,
 * so a loop reports each one and still goes on. The last test is the counterpart without a loop.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

class Loops : public TweenTest {};

TEST_F(Loops, PingPongRunsTheForwardLegBackwards) {
    engine::GameObject* go = Make("Pulse");
    int legs = 0;
    tween::ScaleTo(go, {.scale = {2, 2, 2},
                        .time = 1.0f,
                        .easeType = tween::Ease::EaseInQuad,
                        .loopType = tween::Loop::PingPong,
                        .onComplete = [&] { ++legs; }});
    auto scale = [go] { return go->GetTransform()->LocalScale().x; };
    Frames(15);
    const float forwardAtQuarter = scale();
    // EaseInQuad at a quarter: 1 + 0.25 * 0.25 = 1.0625.
    EXPECT_NEAR(forwardAtQuarter, 1.0625f, 1e-3f);
    Frames(45);
    EXPECT_NEAR(scale(), 2.0f, 1e-4f);
    EXPECT_EQ(legs, 1);
    // A quarter into the way back it stands where the forward leg was at three quarters.
    Frames(15);
    // The eased curve is run in reverse, giving 1.5625; easing afresh from the far end would give
    // 2 - 0.0625 = 1.9375.
    EXPECT_NEAR(scale(), 1.0f + 0.75f * 0.75f, 1e-3f);
    Frames(45);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    EXPECT_EQ(legs, 2);
    Frames(15);
    EXPECT_NEAR(scale(), forwardAtQuarter, 1e-3f) << "and forward again";
    EXPECT_EQ(tween::Count(go), 1);
}

TEST_F(Loops, RestartStartsOverFromTheFirstStartValues) {
    engine::GameObject* go = Make("Reel");
    go->GetTransform()->SetLocalPosition({0, 2, 0});
    int runs = 0;
    tween::MoveAxis(go, {.axis = tween::Axis::Y,
                         .value = -1,
                         .speed = 10.0f,
                         .loopType = tween::Loop::Restart,
                         .isLocal = true,
                         .onComplete = [&] { ++runs; }});
    // 3 units at 10/s: 0.3 s a run.
    Frames(18);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, -1.0f, 1e-4f);
    Frames(6);
    // Six frames into the second run: 2 - 10 * 0.1 = 1, so it began at 2 again and not at -1.
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, 1.0f, 1e-3f);
    // Twelve frames finish run two, then eight full runs make ten.
    Frames(12 + 18 * 8);
    EXPECT_EQ(runs, 10) << "the period stays exact over many runs";
}

TEST_F(Loops, NoLoopEndsAfterOneRun) {
    engine::GameObject* go = Make("Once");
    int runs = 0;
    tween::MoveBy(go, {.amount = {1, 0, 0}, .time = 0.5f, .onComplete = [&] { ++runs; }});
    // Four times the duration, leaving room for an unwanted second run to show.
    Frames(120);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Near(Position(go), {1, 0, 0}));
    EXPECT_EQ(tween::Count(go), 0);
}

}  // namespace
}  // namespace tween_test
