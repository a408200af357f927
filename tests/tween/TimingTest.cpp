/*
 * Pins down when tweens start, progress and end, counted in frames of 1/60 s. The tests start a
 * tween on a new object, step the world by a known number of frames, then compare the transform
 * and the callback counts with values computed by hand. They cover speed, delay, local and world
 * space, rotation, and objects that are switched off or destroyed.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Vector3;

class Timing : public TweenTest {};

// A speed turns into a duration of distance ÷ speed, whatever the kind of tween.
TEST_F(Timing, BySpeedTakesDistanceOverSpeed) {
    // `start` must pass the callback on as onComplete, since its first call ends the frame count;
    // `seconds` is the expected duration.
    struct Case {
        const char* what;
        std::function<void(engine::GameObject*, tween::Callback)> start;
        float seconds;
    };
    const Case cases[] = {
        {"move 3 units at 6/s",
         [](engine::GameObject* go, tween::Callback done) {
             tween::MoveTo(go, {.position = {3, 0, 0}, .speed = 6.0f, .onComplete = done});
         },
         0.5f},
        {"move by (3, 4) at 10/s",
         [](engine::GameObject* go, tween::Callback done) {
             // The distance is the length of the vector: (3, 4) is 5 units, so 0.5 s at 10/s.
             tween::MoveBy(go, {.amount = {3, 4, 0}, .speed = 10.0f, .onComplete = done});
         },
         0.5f},
        {"one axis from 0 to -1 at 10/s",
         [](engine::GameObject* go, tween::Callback done) {
             tween::MoveAxis(
                 go,
                 {.axis = tween::Axis::Y, .value = -1, .speed = 10.0f, .isLocal = true, .onComplete = done});
         },
         0.1f},
        {"half a turn at 90 degrees/s",
         [](engine::GameObject* go, tween::Callback done) {
             // The amount is in turns but the speed in degrees: 0.5 turn is 180 degrees, 2 s at
             // 90.
             tween::RotateBy(go, {.amount = {0, 0, 0.5f}, .speed = 90.0f, .onComplete = done});
         },
         2.0f},
        {"scale from 1 to 3 at 4/s",
         [](engine::GameObject* go, tween::Callback done) {
             tween::ScaleTo(go, {.scale = {3, 1, 1}, .speed = 4.0f, .onComplete = done});
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = Make("Target");
        int completions = 0;
        c.start(go, [&completions] { ++completions; });
        // The helper gives up after its frame limit, so a tween that never completes fails the
        // comparison below instead of hanging the run.
        const int frames = FramesUntil([&] { return completions > 0; });
        // Rounds because a product such as 0.1f * 60 need not be a whole number in floating point,
        // and a plain cast would cut it down.
        EXPECT_EQ(frames, static_cast<int>(std::lround(c.seconds * 60.0f)));
        EXPECT_EQ(tween::Count(go), 0);
        engine::GameObject::Destroy(go);
    }
}

TEST_F(Timing, ByTimeMovesLinearlyAndEndsExactlyAtTheTarget) {
    engine::GameObject* go = Make("Mover");
    go->GetTransform()->SetPosition({1, 1, 0});
    int completions = 0;
    tween::MoveTo(go, {.position = {3, 5, 0}, .time = 1.0f, .onComplete = [&] { ++completions; }});
    Frames(15);
    // A quarter of the way from (1, 1) to (3, 5): 1 + 2 * 0.25 = 1.5 and 1 + 4 * 0.25 = 2.
    EXPECT_TRUE(Near(Position(go), {1.5f, 2.0f, 0}));
    // Frame 59 is the last one before the end; completion belongs to frame 60, neither earlier nor
    // later.
    Frames(44);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Near(Position(go), {3, 5, 0}, 1e-6f));
    // Extra frames show that the callback is not repeated.
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Timing, DelayTakesStartValuesWhenItEnds) {
    engine::GameObject* go = Make("Late");
    int starts = 0;
    tween::MoveTo(go, {.position = {10, 0, 0}, .time = 1.0f, .delay = 0.5f, .onStart = [&] { ++starts; }});
    Frames(15);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Near(Position(go), {0, 0, 0}));
    // Moved by something else during the delay: the tween starts from here.
    go->GetTransform()->SetPosition({6, 0, 0});
    Frames(15);
    EXPECT_EQ(starts, 1);
    Frames(30);
    // Halfway from 6 to 10 is 8. Start values taken at the call would give 5.
    EXPECT_TRUE(Near(Position(go), {8, 0, 0}));
}

TEST_F(Timing, LocalMovesFollowTheParentsCoordinates) {
    engine::GameObject* parent = Make("Parent");
    parent->GetTransform()->SetPosition({100, 0, 0});
    engine::GameObject* child = Make("Child", parent);
    tween::MoveTo(child, {.position = {2, 0, 0}, .time = 0.5f, .isLocal = true});
    Frames(30);
    EXPECT_TRUE(Near(child->GetTransform()->LocalPosition(), {2, 0, 0}));
    // The parent stands at x = 100, so local 2 is world 102.
    EXPECT_TRUE(Near(Position(child), {102, 0, 0}));
}

TEST_F(Timing, AxisMoveLeavesTheOtherCoordinatesToOthers) {
    engine::GameObject* go = Make("Strip");
    tween::MoveAxis(go, {.axis = tween::Axis::X, .value = -4, .time = 1.0f});
    tween::MoveAxis(go, {.axis = tween::Axis::Y, .value = 2, .time = 0.5f});
    Frames(30);
    // Both tweens run at once on one object. If either wrote the whole position, it would undo the
    // other's axis.
    EXPECT_TRUE(Near(Position(go), {-2, 2, 0}));
    Frames(30);
    EXPECT_TRUE(Near(Position(go), {-4, 2, 0}));
}

TEST_F(Timing, RotateToTakesEachAxisTheShortWay) {
    engine::GameObject* go = Make("Tilt");
    tween::RotateTo(go, {.rotation = {0, 0, -15}, .time = 1.0f});
    Frames(30);
    // Half of -15 is -7.5, read back as 352.5. The long way round would stand at 172.5 here.
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 352.5f, 1e-2f);
    Frames(30);
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 345.0f, 1e-2f);
}

TEST_F(Timing, RotateByCountsWholeTurnsInSelfOrWorldSpace) {
    engine::GameObject* parent = Make("Parent");
    parent->GetTransform()->SetEulerAngles({0, 0, 90});
    engine::GameObject* self = Make("Self", parent);
    // Hides the fixture's `world` inside this test; Frames still steps the fixture's member.
    engine::GameObject* world = Make("World", parent);
    tween::RotateBy(self, {.amount = {0, 0, 0.5f}, .time = 1.0f});
    tween::RotateBy(world, {.amount = {0, 0, 0.25f}, .time = 1.0f, .space = engine::Space::World});
    Frames(30);
    EXPECT_NEAR(self->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-2f)
        << "a quarter turn after half the time";
    Frames(30);
    EXPECT_NEAR(self->GetTransform()->LocalEulerAngles().z, 180.0f, 1e-2f);
    // The parent's 90 degrees plus a quarter turn give 180 in world space.
    EXPECT_NEAR(world->GetTransform()->EulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(Timing, ZeroDurationEndsInTheFirstFrame) {
    engine::GameObject* go = Make("Instant");
    int completions = 0;
    // With no duration there is no fraction of the way to work out; the tween must still land on
    // its target and report completion.
    tween::ScaleTo(go, {.scale = {2, 2, 2}, .time = 0.0f, .onComplete = [&] { ++completions; }});
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Near(go->GetTransform()->LocalScale(), {2, 2, 2}));
}

TEST_F(Timing, InactiveObjectsTweensWait) {
    engine::GameObject* go = Make("Sleeper");
    tween::MoveTo(go, {.position = {1, 0, 0}, .time = 1.0f});
    Frames(30);
    go->SetActive(false);
    // Longer than the 30 frames that remain, so a clock that kept running would have finished the
    // move.
    Frames(60);
    go->SetActive(true);
    EXPECT_TRUE(Near(Position(go), {0.5f, 0, 0}));
    Frames(15);
    // Goes on from 0.5 with 15 more frames, a quarter of the second.
    EXPECT_TRUE(Near(Position(go), {0.75f, 0, 0}));
}

TEST_F(Timing, DestroyedObjectsTweensEndWithoutCallbacks) {
    engine::GameObject* go = Make("Gone");
    int completions = 0;
    const tween::TweenId id =
        tween::MoveTo(go, {.position = {1, 0, 0}, .time = 0.1f, .onComplete = [&] { ++completions; }});
    engine::GameObject::Destroy(go);
    Frames(20);
    // Asks by id, because `go` must not be used once the object is destroyed. The 20 frames
    // outlast the tween's 6, so a surviving one would have completed.
    EXPECT_FALSE(tween::IsRunning(id));
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tween_test
