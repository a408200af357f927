/*
 * Checks what loading makes of clip and controller JSON. Each test hands a document to the
 * fixture, which writes it under a temporary asset root and loads it back through Resources, so
 * the path from file to object is covered in one go. Good documents are checked by the values in
 * the loaded object. Bad ones must give a null pointer and logged errors that hold the file's name
 * and the fault. No frames are stepped here: curves are sampled directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace anim_test {
namespace {

using nlohmann::json;

// Clip and Controller share one counter, so each document gets a file name of its own. That
// matters because loading the same name twice is expected to give the same object, and a reused
// name could hand back an earlier document.
class AnimationFiles : public ::testing::Test {
  protected:
    const engine::AnimationClip* Clip(const json& document) {
        root.Write("Animations/Clip" + std::to_string(++written), ".anim.json", document);
        return engine::Resources::Load<engine::AnimationClip>("Animations/Clip" + std::to_string(written));
    }
    const engine::AnimatorController* Controller(const json& document) {
        root.Write("Animations/Machine" + std::to_string(++written), ".controller.json", document);
        return engine::Resources::Load<engine::AnimatorController>("Animations/Machine" +
                                                                   std::to_string(written));
    }

    // Must stay above world, which is built from root.Path(): members are initialised in the order
    // they are declared.
    AnimRoot root;
    testing_support::TestWorld world{root.Path()};
    // Still holds the last number used after a load, which lets the refusal tests rebuild the name
    // of the file they expect in the log.
    int written = 0;
};

TEST_F(AnimationFiles, CurvesAreLinearBetweenKeysAndHoldOutsideThem) {
    // The JSON library reads a braced list as an object when each element is a pair starting with
    // a string, and as an array otherwise, so every level of braces here counts.
    const engine::AnimationClip* clip =
        Clip({{"curves",
               {{{"property", "rotation"},
                 // keys out of order are sorted
                 {"keys", {{{"time", 1.0}, {"value", 90}}, {{"time", 0.5}, {"value", 30}}}}},
                {{"property", "active"},
                 {"keys", {{{"time", 0}, {"value", false}}, {{"time", 0.5}, {"value", true}}}}}}}});
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f) << "without a length: the last key";
    const engine::AnimationCurve& rotation = clip->Curves()[0];
    const engine::AnimationCurve& active = clip->Curves()[1];
    struct Case {
        float time, rotation, active;
    };
    // Rotation holds 30 before its first key at 0.5 and 90 after its last at 1. Between them 0.75
    // is halfway, giving 60, and 0.9 is 0.8 of the way, giving 30 + 0.8 * 60 = 78. At 0.49 the
    // active flag is still 0, where a linear curve would give 0.98. That case comes after time 2,
    // so sampling must also work when time runs backwards.
    for (const Case c : {Case{0, 30, 0}, Case{0.5f, 30, 1}, Case{0.75f, 60, 1}, Case{0.9f, 78, 1},
                         Case{2, 90, 1}, Case{0.49f, 30, 0}}) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(rotation.Sample(c.time).x, c.rotation, 1e-4f);
        EXPECT_EQ(active.Sample(c.time).x, c.active) << "active flags change at their keys";
    }
}

TEST_F(AnimationFiles, ValuesOfEveryPropertyKind) {
    const json sprite = {{"atlas", "Sprites/UI1"}, {"name", "daojiu_ok1_zh"}};
    const engine::AnimationClip* clip =
        Clip({{"length", 2},
              {"loop", true},
              {"curves",
               {{{"path", "A/B"}, {"property", "position"}, {"keys", {{{"time", 0}, {"value", {1, 2}}}}}},
                {{"property", "scale"}, {"keys", {{{"time", 0}, {"value", {1, 2, 3}}}}}},
                {{"property", "color"}, {"keys", {{{"time", 0}, {"value", "#FF000080"}}}}},
                {{"property", "sprite"},
                 {"keys", {{{"time", 0}, {"value", sprite}}, {{"time", 1}, {"value", nullptr}}}}}}},
              {"events",
               {{{"time", 1.5}, {"method", "B"}, {"float", 2.5}},
                {{"time", 0.5}, {"method", "A"}, {"string", "door-0.5"}},
                {{"time", 1.0}, {"method", "C"}, {"clip", "Audios/tone"}},
                {{"time", 1.0}, {"method", "D"}, {"object", "A/B"}}}}});
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Loop());
    // The stated length wins over the last key, which is at 1.
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_EQ(clip->Curves()[0].path, "A/B");
    // A curve keeps the number of values its keys were written with: two for this position, three
    // for the scale below.
    EXPECT_EQ(clip->Curves()[0].components, 2);
    EXPECT_EQ(clip->Curves()[1].components, 3);
    const engine::Vector4 red = clip->Curves()[2].Sample(0);
    EXPECT_FLOAT_EQ(red.x, 1.0f);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(red.w, 128.0f / 255.0f, 1e-4f);
    ASSERT_NE(clip->Curves()[3].SampleSprite(0.5f), nullptr);
    EXPECT_EQ(clip->Curves()[3].SampleSprite(0.5f)->Name(), "daojiu_ok1_zh");
    // A null key clears the sprite from its time on; before it, at 0.5, the first sprite is held.
    EXPECT_EQ(clip->Curves()[3].SampleSprite(1.5f), nullptr);

    const auto& events = clip->Events();
    ASSERT_EQ(events.size(), 4u);
    // The file lists B, A, C, D at 1.5, 0.5, 1.0, 1.0, and the expected order is A, C, D, B:
    // events with equal times keep their written order.
    EXPECT_EQ(events[0].method, "A") << "events sorted by time";
    // std::get throws if the variant holds another type, so these lines check the kind of argument
    // as well as its value.
    EXPECT_EQ(std::get<std::string>(events[0].argument), "door-0.5");
    EXPECT_NE(std::get<const engine::AudioClip*>(events[1].argument), nullptr);
    // An object argument is kept as a flag and a path, not as a pointer, because a clip is loaded
    // without any scene object to look the path up from.
    EXPECT_TRUE(events[2].objectArgument);
    EXPECT_EQ(events[2].objectPath, "A/B");
    EXPECT_FLOAT_EQ(std::get<float>(events[3].argument), 2.5f);
}

TEST_F(AnimationFiles, BadClipIsRefusedNamingFileAndPlace) {
    struct Case {
        const char* name;
        json document;
        const char* message;
    };
    // Each document has a single fault, so the message can only come from the rule under test.
    // Under "mixed sizes" both keys would be valid alone, with two and three numbers; the mix is
    // what is refused. Under "missing sprite" the atlas does exist, so the lookup gets as far as
    // the name.
    const std::vector<Case> cases = {
        {"unknown property",
         {{"curves", {{{"property", "size"}, {"keys", {{{"time", 0}, {"value", 1}}}}}}}},
         "curves[0]: unknown property \"size\""},
        {"wrong value",
         {{"curves", {{{"property", "position"}, {"keys", {{{"time", 0}, {"value", "up"}}}}}}}},
         "curves[0]: expected [x, y]"},
        {"mixed sizes",
         {{"curves",
           {{{"property", "scale"},
             {"keys", {{{"time", 0}, {"value", {1, 1}}}, {{"time", 1}, {"value", {1, 1, 1}}}}}}}}},
         "same number of values"},
        {"missing sprite",
         {{"curves",
           {{{"property", "sprite"},
             {"keys", {{{"time", 0}, {"value", {{"atlas", "Sprites/UI1"}, {"name", "nope"}}}}}}}}}},
         "sprite \"nope\" not in atlas"},
        {"two arguments",
         {{"events", {{{"time", 0}, {"method", "M"}, {"string", "a"}, {"float", 1}}}}},
         "events[0]: an event takes one argument"},
        {"negative length", {{"length", -1}}, "length: expected a length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error from an earlier case could satisfy the checks of this one.
        world.Log().Clear();
        EXPECT_EQ(Clip(c.document), nullptr);
        const std::string file = "Animations/Clip" + std::to_string(written) + ".anim.json";
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, file)) << file;
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, c.message));
    }
}

TEST_F(AnimationFiles, ControllerNamesItsStatesClipsAndParameters) {
    // Has to be on disk before the controller loads, because a state whose clip cannot be found
    // makes the whole controller fail.
    root.Write("Animations/Idle", ".anim.json", {{"length", 1}});
    const engine::AnimatorController* controller = Controller(
        {{"parameters", {{"IsYao", false}, {"Open", true}}},
         {"layers",
          {{{"defaultState", "Idle"},
            {"states", {{{"name", "Pull"}}, {{"name", "Idle"}, {"clip", "Animations/Idle"}, {"speed", 2}}}},
            {"transitions",
             {{{"from", "*"}, {"to", "Pull"}, {"conditions", {{{"parameter", "IsYao"}, {"value", true}}}}},
              {{"from", "Pull"}, {"to", "Idle"}, {"exitTime", 1}}}}}}}});
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->Layers().size(), 1u);
    const engine::AnimatorLayer& layer = controller->Layers()[0];
    // States are referred to by index after loading; Idle is written second, hence 1.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(layer.states[1].clip, engine::Resources::Load<engine::AnimationClip>("Animations/Idle"));
    EXPECT_EQ(layer.states[0].clip, nullptr);
    EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
    // The wildcard "*" has no state to point at and is stored as -1.
    EXPECT_EQ(layer.transitions[0].from, -1);
    // Compared through FindParameter rather than a fixed index, so the test does not depend on the
    // order in which the JSON object hands out its keys.
    EXPECT_EQ(layer.transitions[0].conditions[0].parameter, controller->FindParameter("IsYao"));
    EXPECT_TRUE(
        controller->Parameters()[static_cast<std::size_t>(controller->FindParameter("Open"))].defaultValue);
    EXPECT_FLOAT_EQ(layer.transitions[1].exitTime, 1.0f);
}

TEST_F(AnimationFiles, BadControllerIsRefusedNamingFileAndPlace) {
    struct Case {
        const char* name;
        json document;
        const char* message;
    };
    // A valid state shared by the cases whose fault lies in a transition.
    const json idle = {{"name", "Idle"}};
    // json::object() is spelled out for "no layers" because empty braces would make a JSON null
    // instead of an empty object.
    const std::vector<Case> cases = {
        {"no layers", json::object(), "at least one layer"},
        {"unknown clip",
         {{"layers", {{{"states", {{{"name", "A"}, {"clip", "Animations/None"}}}}}}}},
         "layers[0].states[0]: animation clip \"Animations/None\" not found"},
        {"unknown state",
         {{"layers",
           {{{"states", {idle}}, {"transitions", {{{"from", "Idle"}, {"to", "Run"}, {"exitTime", 1}}}}}}}},
         "layers[0].transitions[0]: no state \"Run\""},
        {"unknown parameter",
         {{"layers",
           {{{"states", {idle}},
             {"transitions",
              {{{"from", "*"}, {"to", "Idle"}, {"conditions", {{{"parameter", "Gone"}}}}}}}}}}},
         "no declared parameter"},
        {"nothing to wait for",
         {{"layers", {{{"states", {idle}}, {"transitions", {{{"from", "Idle"}, {"to", "Idle"}}}}}}}},
         "needs conditions, an exit time or both"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Log().Clear();
        EXPECT_EQ(Controller(c.document), nullptr);
        EXPECT_TRUE(world.Log().Contains(
            engine::LogLevel::Error, "Animations/Machine" + std::to_string(written) + ".controller.json"));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, c.message));
    }
}

}  // namespace
}  // namespace anim_test
