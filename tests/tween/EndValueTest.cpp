// A tween's last frame sets its end value exactly, not one rounding step off it.
#include "TweenFixture.h"

#include <functional>

#include "engine/render/SpriteRenderer.h"

namespace tween_test {
namespace {

// Far apart in magnitude, so that from + (to - from) rounds away from `to`.
constexpr float kFrom = 123.456f;
// Floats near 123 lie 2^-17 apart, about 0.0000076, and the sum lands on that grid: -0.001 is
// 131.07 steps, so plain interpolation would end at 131 steps, about -0.00099945.
constexpr float kTo = -0.001f;

// One kind of tween: `start` launches it with the given loop, `read` fetches the one number that
// it moves from kFrom to kTo.
struct EndCase {
    const char* name;
    std::function<void(engine::GameObject*, tween::Loop)> start;
    std::function<float(engine::GameObject*)> read;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

engine::SpriteRenderer& Sprite(engine::GameObject* go) {
    return *go->GetComponent<engine::SpriteRenderer>();
}

class EndValue : public TweenTest, public ::testing::WithParamInterface<EndCase> {
  protected:
    // Sets each number that a case reads to kFrom, so one object serves the whole table. It has no
    // parent, so its local and world positions agree.
    engine::GameObject* Target() {
        engine::GameObject* go = Make("Target");
        go->GetTransform()->SetPosition({kFrom, kFrom, 0});
        go->GetTransform()->SetLocalScale({kFrom, 1, 1});
        go->AddComponent<engine::SpriteRenderer>()->color = {1, 1, 1, kFrom};
        return go;
    }
};

// The tweens last 0.1 s, 6 frames, so 20 frames are well past the end. EXPECT_EQ is deliberate: a
// float tolerance would hide the rounding step that this looks for.
TEST_P(EndValue, IsExactOnTheLastFrame) {
    engine::GameObject* go = Target();
    GetParam().start(go, tween::Loop::None);
    Frames(20);
    EXPECT_EQ(tween::Count(go), 0);
    EXPECT_EQ(GetParam().read(go), kTo);
}

// Six frames reach the far end and six more return, so both turning points must be hit on their
// own frame and without rounding.
TEST_P(EndValue, PingPongComesBackExactlyToTheStart) {
    engine::GameObject* go = Target();
    GetParam().start(go, tween::Loop::PingPong);
    Frames(6);
    EXPECT_EQ(GetParam().read(go), kTo);
    Frames(6);
    EXPECT_EQ(GetParam().read(go), kFrom);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EndValue,
    ::testing::Values(
        EndCase{"MoveTo",
                [](engine::GameObject* go, tween::Loop loop) {
                    // Only x travels; y already stands at its target.
                    tween::MoveTo(go, {.position = {kTo, kFrom, 0}, .time = 0.1f, .loopType = loop});
                },
                [](engine::GameObject* go) { return go->GetTransform()->Position().x; }},
        EndCase{
            "MoveAxis",
            [](engine::GameObject* go, tween::Loop loop) {
                tween::MoveAxis(
                    go,
                    {.axis = tween::Axis::Y, .value = kTo, .time = 0.1f, .loopType = loop, .isLocal = true});
            },
            [](engine::GameObject* go) { return go->GetTransform()->LocalPosition().y; }},
        EndCase{"ScaleTo",
                [](engine::GameObject* go, tween::Loop loop) {
                    tween::ScaleTo(go, {.scale = {kTo, 1, 1}, .time = 0.1f, .loopType = loop});
                },
                [](engine::GameObject* go) { return go->GetTransform()->LocalScale().x; }},
        EndCase{"ColorTo",
                [](engine::GameObject* go, tween::Loop loop) {
                    // Alpha runs from 123.456 to -0.001, outside 0 to 1, so clamping it on the way
                    // would fail the exact comparisons.
                    tween::ColorTo(go, {.color = {1, 1, 1, kTo}, .time = 0.1f, .loopType = loop});
                },
                [](engine::GameObject* go) { return Sprite(go).color.a; }},
        EndCase{"FadeTo",
                [](engine::GameObject* go, tween::Loop loop) {
                    tween::FadeTo(go, {.alpha = kTo, .time = 0.1f, .loopType = loop});
                },
                [](engine::GameObject* go) { return Sprite(go).color.a; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tween_test
