/*
 * Moves objects along named paths and watches where they are from frame to frame. The set-up
 * places two path components on one object, and the tweens refer to them by name only. The tests
 * cover the points passed, direction, even pace by speed, and names that cannot be found.
 */
#include "TweenFixture.h"

#include <algorithm>

#include "tween/TweenPath.h"

namespace tween_test {
namespace {

using engine::Vector3;

class Paths : public TweenTest {
  protected:
    void SetUp() override {
        engine::GameObject* holder = Make("Paths");
        auto* path = holder->AddComponent<tween::TweenPath>();
        path->pathName = "arc";
        path->nodes = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        auto* line = holder->AddComponent<tween::TweenPath>();
        line->pathName = "line";
        line->nodes = {{1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    }
    // The closest the object comes to `point` while stepping `frames` frames.
    float ClosestApproach(engine::GameObject* go, const Vector3& point, int frames) {
        // Counts the position before the first step too, so an object already at the point scores
        // at once.
        float closest = glm::length(Position(go) - point);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            closest = std::min(closest, glm::length(Position(go) - point));
        }
        return closest;
    }
};

TEST_F(Paths, PassesThroughEveryPointFromWhereTheObjectIs) {
    engine::GameObject* go = Make("Walker");
    int done = 0;
    tween::MovePath(go, {.path = "arc", .time = 3.0f, .onComplete = [&] { ++done; }});
    // The object starts at the origin, so the way to the first node is part of the path. The
    // straight legs alone make 6 units in 180 frames, about 0.033 a frame, so a frame may fall
    // beside a node; 0.05 allows for that.
    EXPECT_LT(ClosestApproach(go, {2, 0, 0}, 70), 0.05f);
    EXPECT_LT(ClosestApproach(go, {2, 2, 0}, 70), 0.05f);
    Frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Near(Position(go), {0, 2, 0}, 1e-4f));
}

TEST_F(Paths, ReversedGoesFromTheLastPointToTheFirst) {
    engine::GameObject* go = Make("Back");
    go->GetTransform()->SetPosition({0, 2, 0});
    tween::MovePath(go, {.path = "arc", .reversed = true, .time = 2.0f});
    // Uses up the whole 120 frames, so the next check sees the final position.
    EXPECT_LT(ClosestApproach(go, {2, 2, 0}, 120), 0.05f);
    EXPECT_TRUE(Near(Position(go), {2, 0, 0}, 1e-4f));
}

TEST_F(Paths, BySpeedWalksTheCurveAtAnEvenPace) {
    engine::GameObject* go = Make("Even");
    int done = 0;
    // Points on a line: the curve is the line, 4 units long; 2 units per second.
    tween::MovePath(go, {.path = "line", .speed = 2.0f, .onComplete = [&] { ++done; }});
    Frames(30);
    // The legs are 1, 1 and 2 units long. Equal time for each, 40 frames, would put x at 0.75
    // here.
    EXPECT_NEAR(Position(go).x, 1.0f, 0.02f);
    Frames(30);
    EXPECT_NEAR(Position(go).x, 2.0f, 0.02f);
    Frames(59);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Paths, AnUnknownPathIsLoggedAndEndsWithoutMoving) {
    engine::GameObject* go = Make("Lost");
    int done = 0;
    tween::MovePath(go, {.path = "nowhere", .speed = 1.0f, .onComplete = [&] { ++done; }});
    Frames(1);
    // Completion still fires, so whatever waits for the callback is not left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Near(Position(go), {0, 0, 0}));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "tween path \"nowhere\" not found"));
}

TEST_F(Paths, ADisabledPathIsNotFound) {
    // Shows that the name resolves while the object is active; otherwise the null below would
    // prove nothing.
    EXPECT_NE(tween::TweenPath::Find("arc"), nullptr);
    engine::GameObject::Find("Paths")->SetActive(false);
    EXPECT_EQ(tween::TweenPath::Find("arc"), nullptr);
}

}  // namespace
}  // namespace tween_test
