/*
 * Plays controllers on a small lever-and-door scene and checks poses, transitions and events step
 * by step. SetUp writes the clips and the controller, builds the objects and attaches an Animator
 * with an EventLog beside it. Tests then steer the animator and advance the world in frames of a
 * quarter second. The first step after a state starts shows its starting time, and each later one
 * adds 0.25, so n steps at speed 1 from the beginning show time (n - 1) * 0.25. Expected angles,
 * positions and event lists all follow from that count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace anim_test {
namespace {

using nlohmann::json;
using Heard = std::vector<std::string>;

json Key(float time, json value) {
    return {{"time", time}, {"value", std::move(value)}};
}

json Curve(const char* path, const char* property, json keys) {
    return {{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

// A null clip leaves the field out altogether, which gives a state without an animation.
json State(const char* name, const char* clip) {
    return clip ? json{{"name", name}, {"clip", clip}} : json{{"name", name}};
}

class Animators : public ::testing::Test {
  protected:
    void SetUp() override {
        // Idle swings the door; Pull slides the lever and calls back; Flash loops.
        root.Write("Animations/Idle", ".anim.json",
                   {{"length", 1}, {"curves", {Curve("Door", "rotation", {Key(0, 0), Key(1, 90)})}}});
        // The event times lie on frame boundaries: one at the very start, one at the very end and
        // two between, so a test can tell exactly which step fires which event.
        root.Write("Animations/Pull", ".anim.json",
                   {{"length", 1},
                    {"curves", {Curve("", "position", {Key(0, {0, 0}), Key(1, {0, -2})})}},
                    {"events",
                     {{{"time", 0}, {"method", "Ping"}},
                      {{"time", 0.5}, {"method", "Say"}, {"string", "door-0.5"}},
                      {{"time", 0.75}, {"method", "Take"}, {"float", 1.5}},
                      {{"time", 1}, {"method", "Point"}, {"object", "Door"}}}}});
        root.Write("Animations/Flash", ".anim.json",
                   {{"length", 0.5},
                    {"loop", true},
                    {"curves", {Curve("Door", "alpha", {Key(0, 1), Key(0.5, 0)})}},
                    {"events", {{{"time", 0.25}, {"method", "Sound"}, {"clip", "Audios/tone"}}}}});
        // Idle to Pull waits only for the bool, so it can leave in the middle of a swing. Pull to
        // Idle needs both the exit time and the bool switched off; either alone keeps the lever in
        // Pull.
        root.Write("Animations/Lever", ".controller.json",
                   {{"parameters", {{"IsYao", false}}},
                    {"layers",
                     {{{"defaultState", "Idle"},
                       {"states",
                        {State("Idle", "Animations/Idle"), State("Pull", "Animations/Pull"),
                         State("Flash", "Animations/Flash"), State("Still", nullptr)}},
                       {"transitions",
                        {{{"from", "Idle"},
                          {"to", "Pull"},
                          {"conditions", {{{"parameter", "IsYao"}, {"value", true}}}}},
                         {{"from", "Pull"},
                          {"to", "Idle"},
                          {"exitTime", 1},
                          {"conditions", {{{"parameter", "IsYao"}, {"value", false}}}}}}}}}}});
        lever = engine::GameObject::Create("Lever");
        // The name and the parent both matter: the clips address this object by the path "Door",
        // looked up below the lever.
        door = engine::GameObject::Create("Door", lever->GetTransform());
        // Receives the "alpha" curve of Flash, which has no effect to check without a renderer.
        door->AddComponent<engine::SpriteRenderer>();
        events = lever->AddComponent<EventLog>();
        animator = lever->AddComponent<engine::Animator>();
        // Loaded only after all the files above are written, since the controller needs its clips
        // at load time.
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Lever");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the controller without checking it again.
        ASSERT_NE(animator->controller, nullptr);
    }
    void Frames(int count = 1) { world.Step(count, kFrame); }
    float DoorAngle() const { return door->GetTransform()->LocalEulerAngles().z; }
    float LeverY() const { return lever->GetTransform()->LocalPosition().y; }

    AnimRoot root;
    // Declared after root because it is built from root.Path().
    testing_support::TestWorld world{root.Path()};
    engine::GameObject* lever = nullptr;
    engine::GameObject* door = nullptr;
    EventLog* events = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(Animators, DefaultStatePosesChildrenFrameByFrame) {
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(DoorAngle(), 0.0f, 1e-3f) << "the first step shows time 0";
    Frames();
    // A quarter of the way from 0 to 90 degrees.
    EXPECT_NEAR(DoorAngle(), 22.5f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(DoorAngle(), 67.5f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(DoorAngle(), 90.0f, 1e-3f) << "a clip that does not loop holds its last pose";
    // Eight steps after the first make 2 seconds on a clip of length 1. Normalized time keeps
    // counting past 1 although the pose stays at the last key.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.0f);
}

TEST_F(Animators, BoolParameterDrivesTransitions) {
    Frames(2);
    animator->SetBool("IsYao", true);
    EXPECT_TRUE(animator->GetBool("IsYao"));
    // The transition is taken on this step and Pull shows its time 0 in the same step, so the
    // lever has not moved yet.
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Pull");
    EXPECT_FLOAT_EQ(LeverY(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(LeverY(), -1.0f);

    // Back to Idle only once Pull has played through and the bool is off.
    animator->SetBool("IsYao", false);
    // Pull goes from 0.5 to 0.75 here and reaches 1 on the next step. That step still shows Pull,
    // with the lever at its end position; only the step after it moves to Idle.
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Pull");
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Pull");
    EXPECT_FLOAT_EQ(LeverY(), -2.0f);
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(DoorAngle(), 0.0f, 1e-3f) << "the new state starts from its beginning";

    // An unknown name is a warning and not a failure.
    animator->SetBool("Missing", true);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "no parameter \"Missing\""));
}

TEST_F(Animators, ClipEventsCallMethodsWithTheirArguments) {
    // Called before the first step, so Pull plays in place of the default state.
    animator->Play("Pull");
    Frames();
    EXPECT_EQ(events->heard, (Heard{"Ping"})) << "an event at the start fires when the state starts";
    Frames(2);
    EXPECT_EQ(events->heard, (Heard{"Ping", "Say:door-0.5"}));
    // Runs on to time 1.75, well past the end, to show that the event at time 1 is neither lost
    // nor repeated. Take's text is "1.500000" cut to four characters.
    Frames(5);
    EXPECT_EQ(events->heard, (Heard{"Ping", "Say:door-0.5", "Take:1.50", "Point:Door"}))
        << "each event fires once; the last at the clip's end";
}

TEST_F(Animators, LoopingClipFiresItsEventsOnEveryPassAndWraps) {
    animator->Play("Flash");
    Frames();
    auto* sprite = door->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    Frames();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_EQ(events->heard, (Heard{"Sound:tone"}));
    // Time goes from 0.25 to 1.25 on a clip of length 0.5, passing the event again at 0.75 and
    // 1.25, which makes three in all. The last position wraps to 0.25, so alpha is back at 0.5,
    // and 1.25 / 0.5 gives the normalized 2.5.
    Frames(4);
    EXPECT_EQ(events->heard, (Heard{"Sound:tone", "Sound:tone", "Sound:tone"}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.5f);
}

TEST_F(Animators, PlayStartsAStatePartWayThrough) {
    // The last argument is a normalized start time. Events before it are skipped: Ping at time 0
    // is not heard.
    animator->Play("Pull", 0, 0.5f);
    Frames();
    EXPECT_FLOAT_EQ(LeverY(), -1.0f);
    EXPECT_EQ(events->heard, (Heard{"Say:door-0.5"})) << "the event at the starting point fires";
    Frames();
    EXPECT_EQ(events->heard, (Heard{"Say:door-0.5", "Take:1.50"}));

    animator->Play("Nowhere");
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "no state \"Nowhere\""));
    // A failed Play leaves the running state alone.
    EXPECT_EQ(animator->CurrentState(), "Pull");
}

TEST_F(Animators, DisabledHoldsItsPoseAndEnablingRestartsTheDefaultState) {
    Frames(3);
    // The bool is on only between two steps, so no transition sees it. Play puts Idle back to 0.5
    // and the next step shows 45 degrees; had it simply played on, that step would show 0.75 and
    // 67.5 degrees.
    animator->SetBool("IsYao", true);
    animator->Play("Idle", 0, 0.5f);
    animator->SetBool("IsYao", false);
    Frames();
    EXPECT_NEAR(DoorAngle(), 45.0f, 1e-3f);
    // Left on when the animator is disabled, so that the reset to false can be seen after
    // enabling. Were it kept, the next step would go to Pull instead of Idle.
    animator->SetBool("IsYao", true);
    animator->SetEnabled(false);
    Frames(4);
    EXPECT_NEAR(DoorAngle(), 45.0f, 1e-3f) << "held while disabled";

    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("IsYao")) << "parameters back to their defaults";
    Frames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(DoorAngle(), 0.0f, 1e-3f);

    // The same when the object itself is switched off and on.
    Frames(2);
    lever->SetActive(false);
    Frames(2);
    EXPECT_NEAR(DoorAngle(), 45.0f, 1e-3f);
    lever->SetActive(true);
    Frames();
    EXPECT_NEAR(DoorAngle(), 0.0f, 1e-3f);
}

TEST_F(Animators, EventThatStopsTheAnimatorEndsTheStep) {
    // Both events share one time, so they fall due in the same step. StopAnimator comes first and
    // disables the animator from inside the event call; Ping must then be dropped, in this step
    // and in the later ones.
    root.Write(
        "Animations/Stop", ".anim.json",
        {{"length", 1},
         {"events", {{{"time", 0.25}, {"method", "StopAnimator"}}, {{"time", 0.25}, {"method", "Ping"}}}}});
    root.Write("Animations/Stopper", ".controller.json",
               {{"layers", {{{"states", {State("S", "Animations/Stop")}}}}}});
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Stopper");
    Frames(4);
    EXPECT_EQ(events->heard, (Heard{"StopAnimator"}));
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(Animators, SpritesColoursAndGroupsOfWorldAndUiObjects) {
    const json first = {{"atlas", "Sprites/UI1"}, {"name", "daojiu_ok1_zh"}};
    const json second = {{"atlas", "Sprites/UI1"}, {"name", "daojiu_ltems_zh"}};
    // The same "sprite" property is aimed at a SpriteRenderer on Door and at an Image on Panel, so
    // the target's component decides where the value goes.
    root.Write(
        "Animations/Look", ".anim.json",
        {{"length", 1},
         {"curves",
          {Curve("Door", "sprite", {Key(0, first), Key(0.5f, second)}),
           Curve("Panel", "color", {Key(0, {1, 0, 0, 1}), Key(1, {0, 0, 1, 0})}),
           Curve("Panel", "sprite", {Key(0, second)}), Curve("Panel", "groupAlpha", {Key(0, 0), Key(1, 1)}),
           Curve("Door/Star", "active", {Key(0, false), Key(0.75f, true)})}}});
    root.Write("Animations/Looks", ".controller.json",
               {{"layers", {{{"states", {State("S", "Animations/Look")}}}}}});
    engine::GameObject* panel = engine::GameObject::Create("Panel", lever->GetTransform(), true);
    auto* image = panel->AddComponent<engine::Image>();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Created active; the curve's first key switches it off on the first step.
    engine::GameObject* star = engine::GameObject::Create("Star", door->GetTransform());
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Looks");

    Frames();
    auto* sprite = door->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite->sprite, nullptr);
    EXPECT_EQ(sprite->sprite->Name(), "daojiu_ok1_zh");
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->Name(), "daojiu_ltems_zh");
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(star->ActiveSelf());
    // At time 0.5 the colour and the group alpha are halfway, while the door's sprite has just
    // reached its second key. The star's flag waits for 0.75.
    Frames(2);
    EXPECT_EQ(sprite->sprite->Name(), "daojiu_ltems_zh");
    EXPECT_EQ(image->color, (engine::Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(star->ActiveSelf());
    Frames();
    // The curve must still reach the star while it is inactive, or nothing could switch it on
    // again.
    EXPECT_TRUE(star->ActiveSelf());
}

TEST_F(Animators, MissingTargetsAreReportedOnceAndSkipped) {
    // "Gone" names no child, and the lever has no CanvasGroup for "groupAlpha". Only the scale
    // curve has a target.
    root.Write("Animations/Lost", ".anim.json",
               {{"length", 1},
                {"curves",
                 {Curve("Gone", "position", {Key(0, {1, 1})}), Curve("", "groupAlpha", {Key(0, 0)}),
                  Curve("", "scale", {Key(0, {2, 2})})}}});
    root.Write("Animations/Losts", ".controller.json",
               {{"layers", {{{"states", {State("S", "Animations/Lost")}}}}}});
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Losts");
    Frames(3);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "no object \"Gone\" below Lever"));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "has nothing to take its animated property"));
    // Three steps and two bad curves give exactly two lines, so a warning repeated on each step
    // would fail here, as would any other logged message.
    EXPECT_EQ(world.Log().Lines().size(), 2u);
    EXPECT_FLOAT_EQ(lever->GetTransform()->LocalScale().x, 2.0f) << "the other curves still play";
}

TEST_F(Animators, SceneDataNamesTheController) {
    const json scene = {
        {"objects",
         {{{"name", "Tutorial"},
           {"components", {{{"type", "Animator"}, {"controller", "Animations/Lever"}, {"speed", 2}}}}}}}};
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "tutorial.scene.json"));
    auto* loaded = engine::GameObject::Find("Tutorial")->GetComponent<engine::Animator>();
    // The same pointer is expected because both were loaded under the same resource name.
    EXPECT_EQ(loaded->controller, animator->controller);
    EXPECT_FLOAT_EQ(loaded->speed, 2.0f);
    const json missing = {
        {"objects",
         {{{"name", "Broken"}, {"components", {{{"type", "Animator"}, {"controller", "Animations/No"}}}}}}}};
    // A controller that cannot be found makes adding the objects fail, rather than leaving an
    // animator without one.
    EXPECT_FALSE(engine::SceneLoader::AddObjects(missing, "broken.scene.json"));
    EXPECT_TRUE(world.Log().Contains("animator controller \"Animations/No\" not found"));
}

}  // namespace
}  // namespace anim_test
