// Damaged scene data: every row is refused with its error, nothing is built, nothing throws.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/TextAnchor.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace damaged_scene_test {

using nlohmann::json;

// A component with one field for each kind of value that the rows damage: a wide and a narrow
// integer, a float, an enum and a list of calls.
class DamageProbe : public engine::Component {
    TB_COMPONENT(DamageProbe)
  public:
    int count = 0;
    std::uint8_t level = 0;
    float speed = 0.0f;
    engine::TextAnchor anchor = engine::TextAnchor::UpperLeft;
    engine::CallbackList onClick;
};
// The names given here are the keys that the scene texts use, so a renamed key must be changed in
// the rows as well.
TB_REGISTER(DamageProbe, engine::Component) {
    r.Field("count", &DamageProbe::count);
    r.Field("level", &DamageProbe::level);
    r.Field("speed", &DamageProbe::speed);
    r.Field("anchor", &DamageProbe::anchor);
    r.Field("onClick", &DamageProbe::onClick);
}

// A scene with one object "A" whose DamageProbe has the given fields.
std::string ProbeScene(const std::string& fields) {
    // The fields are pasted in as raw JSON after a comma, so at least one "key": value pair is
    // needed. The object's id "a" lets a call in the fields refer back to it.
    return R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "DamageProbe", )" + fields +
           "}]}]}";
}

// An object nested `levels` deep.
std::string NestedScene(int levels) {
    // Built from the inside out: the innermost object has no children and each turn wraps one more
    // around it, so `levels` = 3 takes two turns.
    std::string node = R"({"name": "N"})";
    for (int i = 1; i < levels; ++i) node = R"({"name": "N", "children": [)" + node + "]}";
    return R"({"objects": [)" + node + "]}";
}

// Well-formed JSON, such as [[]] for 2 levels. The deep rows use it to show that an error can
// quote a huge value in short form.
std::string DeepArray(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// One row. `name` becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores; `error` need only be a part of the logged message.
struct DamagedScene {
    const char* name;
    std::string document;
    const char* error;
};

class DamagedScenes : public ::testing::TestWithParam<DamagedScene> {
  protected:
    // The asset root is the fixtures folder, as some rows name the prefab "Prefabs/Button".
    testing_support::TestWorld world{testing_support::SourceDir() / "tests/engine/fixtures"};
};

TEST_P(DamagedScenes, AreRefusedWithTheirErrorAndBuildNothing) {
    const DamagedScene& bad = GetParam();
    // Parsing must succeed here: the documents are valid JSON, and the damage lies in their values
    // and keys.
    const json document = json::parse(bad.document);
    // Starts as true, so the check for false passes only if AddObjects really returned it.
    bool loaded = true;
    ASSERT_NO_THROW(loaded = engine::SceneLoader::AddObjects(document, "bad.scene.json"));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, bad.error))
        << "expected \"" << bad.error << "\" in:\n"
        << (world.Log().Lines().empty() ? "(nothing logged)" : world.Log().Lines()[0].message);
    EXPECT_TRUE(world.Log().Contains("bad.scene.json"));
    // The refusal must cover the whole document: no object may stay in the active scene, not even
    // one read before the fault.
    EXPECT_TRUE(engine::Scene::Active().Roots().empty()) << "no half-built scene";
}

// Many numbers are chosen so that a plain conversion would hide the fault: 256 would become 0 in a
// byte and -1 would become 255, and 4294967297 is 2^32 + 1, which cut to 32 bits is 1. 1e39 fits a
// double but not a float, whose maximum is about 3.4e38. The key "feilds" is misspelt on purpose,
// since an unknown key must be reported and not skipped. The enum with a gap shows that a value
// between the lowest and highest can still be wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedScenes,
    ::testing::Values(
        DamagedScene{"IntFromFraction", ProbeScene(R"("count": 1.9)"),
                     "A (DamageProbe): expected an integer, found 1.9"},
        DamagedScene{"IntFromBoolean", ProbeScene(R"("count": true)"), "expected an integer, found true"},
        DamagedScene{"IntTooLarge", ProbeScene(R"("count": 99999999999)"),
                     "expected an integer from -2147483648 to 2147483647, found 99999999999"},
        DamagedScene{"ByteTooLarge", ProbeScene(R"("level": 256)"),
                     "expected an integer from 0 to 255, found 256"},
        DamagedScene{"ByteNegative", ProbeScene(R"("level": -1)"),
                     "expected an integer from 0 to 255, found -1"},
        DamagedScene{"FloatBeyondRange", ProbeScene(R"("speed": 1e39)"),
                     "expected a finite number, found 1e+39"},
        DamagedScene{"PositionBeyondRange",
                     R"({"objects": [{"name": "A", "transform": {"position": [0, 1e39, 0]}}]})",
                     "A: expected a finite number, found 1e+39"},
        DamagedScene{"ScaleBeyondRange",
                     R"({"objects": [{"name": "A", "transform": {"scale": [-1e300, 1]}}]})",
                     "expected a finite number, found -1e+300"},
        DamagedScene{"EnumPastItsValues", ProbeScene(R"("anchor": 9)"),
                     "expected an integer (enum value) from 0 to 8, found 9"},
        DamagedScene{"EnumNegative", ProbeScene(R"("anchor": -1)"),
                     "expected an integer (enum value) from 0 to 8, found -1"},
        DamagedScene{"EnumInAGap",
                     R"({"objects": [{"name": "A", "components": [{"type": "EventTrigger",
                        "triggers": [{"eventID": 8, "callback": []}]}]}]})",
                     "expected an integer (enum value) from 0 to 6 or 12 to 14, found 8"},
        DamagedScene{"CallArgumentTooLarge",
                     ProbeScene(R"("onClick": [{"target": {"ref": "a"}, "method": "M", "arg": 4294967297}])"),
                     "expected an integer from -2147483648 to 2147483647, found 4294967297"},
        DamagedScene{"CallArgumentBeyondFloat",
                     ProbeScene(R"("onClick": [{"target": {"ref": "a"}, "method": "M", "arg": -1e39}])"),
                     "expected a finite number, found -1e+39"},
        DamagedScene{"DeepValueOfTheWrongType", ProbeScene(R"("count": )" + DeepArray(100000)),
                     "expected an integer, found [[[[...]]]]"},
        DamagedScene{"DeepReference",
                     ProbeScene(R"("onClick": [{"target": )" + DeepArray(100000) + R"(, "method": "M"}])"),
                     "expected a reference {\"ref\": \"id\"}, found [[[[...]]]]"},
        DamagedScene{"NestedTooDeep", NestedScene(300), "objects are nested deeper than 256 levels"},
        DamagedScene{
            "OverridePathNotAString",
            R"({"objects": [{"prefab": "Prefabs/Button", "name": "P", "overrides": [{"path": 5}]}]})",
            "P: override \"path\" must be a string of child names"},
        DamagedScene{"OverrideUnknownKey",
                     R"({"objects": [{"prefab": "Prefabs/Button", "name": "P",
                        "overrides": [{"path": "Label", "component": "Holder", "feilds": {"label": "1"}}]}]})",
                     "P: unknown override key \"feilds\""},
        DamagedScene{"OverrideFieldsWithoutComponent",
                     R"({"objects": [{"prefab": "Prefabs/Button", "name": "P",
                        "overrides": [{"path": "Label", "fields": {"label": "1"}}]}]})",
                     "P/Label: override \"fields\" need a \"component\" type name"},
        DamagedScene{"OverrideComponentNotAString",
                     R"({"objects": [{"prefab": "Prefabs/Button", "name": "P",
                        "overrides": [{"path": "Label", "component": 7, "fields": {"label": "1"}}]}]})",
                     "P/Label: override \"fields\" need a \"component\" type name"},
        DamagedScene{"InstanceNameNotAString", R"({"objects": [{"prefab": "Prefabs/Button", "name": 3}]})",
                     "\"name\" must be a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive: 256 levels load, while the row above with 300 is refused.
TEST(DamagedSceneLimits, ObjectsNestedUpToTheLimitStillLoad) {
    testing_support::TestWorld world{testing_support::SourceDir() / "tests/engine/fixtures"};
    EXPECT_TRUE(engine::SceneLoader::AddObjects(json::parse(NestedScene(256)), "deep.scene.json"));
}

}  // namespace damaged_scene_test
