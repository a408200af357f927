/*
 * Loads small JSON scenes and prefabs into a test world, then checks the built objects, their
 * fields and references, and the log. Holder is the component the documents name: the loader fills
 * it through its registered field names, and bound calls reach it through its registered method.
 * The SceneLoading fixture owns the TestWorld, whose asset directory is where names such as
 * Prefabs/Button are looked up. Documents that must fail share one parameterised test, which looks
 * for the reason in the world's log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace scene_loading_test {

using nlohmann::json;

class Holder : public engine::Component {
    TB_COMPONENT(Holder)
  public:
    // The defaults differ from the values in the fixtures, so a field that the loader skipped
    // shows up in the checks.
    float speed = 0.0f;
    int count = 0;
    std::string label;
    engine::Color tint;
    std::vector<int> values;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Holder> peer;
    engine::CallbackList onClick;
    // Not registered as a field, so scene data can change it only by a bound call to Hear.
    std::string heard;
    void Hear(std::string text) { heard = std::move(text); }
};
// These strings are the keys that scene JSON has to use. A key outside the list fails the whole
// load, as the UnknownField case does with "sped".
TB_REGISTER(Holder, engine::Component) {
    r.Field("speed", &Holder::speed);
    r.Field("count", &Holder::count);
    r.Field("label", &Holder::label);
    r.Field("tint", &Holder::tint);
    r.Field("values", &Holder::values);
    r.Field("target", &Holder::target);
    r.Field("peer", &Holder::peer);
    r.Field("onClick", &Holder::onClick);
    r.Method("Hear", &Holder::Hear);
}

// gtest constructs the fixture anew for each test, so every test here starts with a TestWorld of
// its own.
class SceneLoading : public ::testing::Test {
  protected:
    testing_support::TestWorld world{testing_support::SourceDir() / "tests/engine/fixtures"};
};

TEST_F(SceneLoading, BuildsObjectsFieldsReferencesAndCalls) {
    // Door refers to Lamp, which comes later in the array, and Lamp refers back to Door. No order
    // of building would satisfy both, so references have to be resolved after the objects exist.
    const json scene = json::parse(R"({"objects": [
      {"name": "Door", "id": "door", "tag": "Level", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90]},
       "components": [{"type": "Holder", "speed": 2.5, "count": 3, "label": "门", "tint": "#FF000080",
                       "values": [1, 2], "target": {"ref": "lamp"},
                       "onClick": [{"target": {"ref": "lamp"}, "method": "Hear", "arg": "on"}]}],
       "children": [{"name": "Knob", "active": false}]},
      {"name": "Lamp", "id": "lamp", "components": [{"type": "Holder", "peer": {"ref": "door"}}]}
    ]})");
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "fixture.scene.json"));
    auto* door = engine::GameObject::Find("Door");
    auto* lamp = engine::GameObject::Find("Lamp");
    ASSERT_TRUE(door && lamp);
    auto* holder = door->GetComponent<Holder>();
    EXPECT_EQ(holder->speed, 2.5f);
    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(holder->label, "门");
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(holder->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(holder->values, (std::vector<int>{1, 2}));
    // The field's type decides what a "ref" yields: target is a GameObject reference and gets the
    // object itself, while peer is a Holder reference and gets the Holder on the named object.
    EXPECT_EQ(holder->target.Get(), lamp);
    EXPECT_EQ(lamp->GetComponent<Holder>()->peer.Get(), holder);
    EXPECT_TRUE(door->CompareTag("Level"));
    EXPECT_NEAR(door->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3);
    // Knob is loaded with "active": false, and Find does not return inactive objects.
    EXPECT_EQ(engine::GameObject::Find("Knob"), nullptr);
    // Invoke passes nothing here; the text "on" comes from the "arg" stored with the call in the
    // scene data.
    holder->onClick.Invoke();
    EXPECT_EQ(lamp->GetComponent<Holder>()->heard, "on");
}

struct BadScene {
    // Becomes the last part of the gtest name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    const char* document;
    // A part of the expected error line, not necessarily the whole of it.
    const char* error;
};

class SceneLoadingErrors : public SceneLoading, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneLoadingErrors, NameTheFileAndPlaceAndBuildNothing) {
    const BadScene& bad = GetParam();
    // A failed load is reported by the return value and the log, not by an exception, so the
    // checks below still run.
    ASSERT_FALSE(engine::SceneLoader::AddObjects(json::parse(bad.document), "bad.scene.json"));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, bad.error))
        << "expected \"" << bad.error << "\" in:\n"
        << (world.Log().Lines().empty() ? "(nothing logged)" : world.Log().Lines()[0].message);
    EXPECT_TRUE(world.Log().Contains("bad.scene.json"));
    // In UnknownField the parent A is valid and only its child B is wrong, yet A must not remain
    // in the scene either.
    EXPECT_TRUE(engine::Scene::Active().Roots().empty()) << "no half-built scene";
}

// An expected message gives the place as the object path with the component type in brackets: "A/B
// (Holder)" is the Holder on B, a child of A. The lambda at the end turns each case's name into
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoadingErrors,
    ::testing::Values(
        BadScene{"UnknownType", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "A (Nope): unknown component type \"Nope\""},
        BadScene{"UnknownField", R"({"objects": [{"name": "A", "children": [{"name": "B",
                 "components": [{"type": "Holder", "sped": 1}]}]}]})",
                 "A/B (Holder): unknown field \"sped\" of Holder"},
        BadScene{"WrongJsonType",
                 R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": "3"}]}]})",
                 "A (Holder): expected an integer, found \"3\""},
        BadScene{
            "DanglingReference",
            R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"ref": "ghost"}}]}]})",
            "dangling reference to \"ghost\""},
        BadScene{"MissingPrefab", R"({"objects": [{"prefab": "Prefabs/Nowhere", "name": "P"}]})",
                 "P: missing prefab \"Prefabs/Nowhere\""},
        BadScene{"PrefabContainsItself", R"({"objects": [{"prefab": "Prefabs/Loop", "name": "P"}]})",
                 "contains itself"},
        BadScene{"DuplicateId", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
                 "duplicate id \"x\""},
        BadScene{"UndeclaredTag", R"({"objects": [{"name": "A", "tag": "Boss"}]})",
                 "tag \"Boss\" is not declared"},
        BadScene{"NoName", R"({"objects": [{"components": []}]})", "needs a \"name\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoading, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    // Keys written on the instance, such as "rect", change the prefab's root. Objects further
    // inside are reached through "overrides", where the path starts below the root: "Label" is the
    // root's child.
    const json scene =
        json::parse(R"({"objects": [{"name": "Canvas", "rect": {"size": [1080, 1920]}, "children": [
      {"prefab": "Prefabs/Button", "name": "Level_1", "rect": {"anchoredPosition": [0, 300]},
       "overrides": [{"path": "Label", "component": "Holder", "fields": {"label": "1"}}]},
      {"prefab": "Prefabs/Button", "name": "Level_2", "active": false}
    ]}]})");
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "fixture.scene.json"));
    auto* first = engine::GameObject::Find("Level_1");
    ASSERT_NE(first, nullptr);
    // The cast is unchecked and relies on the button prefab's root having a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(first->GetTransform());
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(0, 300));
    EXPECT_EQ(rect->sizeDelta, engine::Vector2(200, 80)) << "unchanged keys keep the prefab's values";
    auto* label = first->GetTransform()->Find("Label")->GetGameObject();
    EXPECT_EQ(label->GetComponent<Holder>()->label, "1");
    // Two instances of the same prefab are loaded, so the ids inside it occur twice. Each copy
    // must resolve them within itself: the label in Level_1 points to Level_1, not to its sibling.
    EXPECT_EQ(label->GetComponent<Holder>()->target.Get(), first);
    EXPECT_EQ(first->GetComponent<Holder>()->peer.Get(), label->GetComponent<Holder>());
    EXPECT_EQ(engine::GameObject::Find("Level_2"), nullptr);
}

TEST_F(SceneLoading, InstantiateNamesTheCopyAndRemapsInnerReferences) {
    const engine::PrefabAsset* prefab = engine::Resources::Load<engine::PrefabAsset>("Prefabs/Button");
    ASSERT_NE(prefab, nullptr);
    auto* parent = engine::GameObject::Create("Parent");
    auto* fromPrefab = engine::Instantiate(*prefab, parent->GetTransform());
    ASSERT_NE(fromPrefab, nullptr);
    // The suffix is added to the source's name every time, which is why the copy of a copy below
    // ends in "(Clone)(Clone)".
    EXPECT_EQ(fromPrefab->Name(), "Button(Clone)");
    EXPECT_EQ(fromPrefab->GetTransform()->Parent(), parent->GetTransform());

    // This time the source is a live object rather than an asset, so its references already point
    // at real objects and have to be redirected to their counterparts in the copy.
    auto* copy = engine::Instantiate(*fromPrefab, parent->GetTransform());
    EXPECT_EQ(copy->Name(), "Button(Clone)(Clone)");
    auto* copyLabel = copy->GetTransform()->Find("Label")->GetGameObject();
    EXPECT_EQ(copyLabel->GetComponent<Holder>()->target.Get(), copy) << "points into the copy";
    EXPECT_EQ(copy->GetComponent<Holder>()->peer.Get(), copyLabel->GetComponent<Holder>());
    // The copy has the text from the prefab file, although the value passed through a live object
    // on the way.
    EXPECT_EQ(copy->GetComponent<Holder>()->label, "button");
}

TEST_F(SceneLoading, InstantiateKeepsWorldPositionOnRequest) {
    auto* original = engine::GameObject::Create("Original");
    original->GetTransform()->SetPosition({3, 4, 0});
    auto* parent = engine::GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({1, 1, 0});
    // With false the local position is kept and the parent's is added to it: (3, 4, 0) + (1, 1, 0)
    // = (4, 5, 0).
    auto* local = engine::Instantiate(*original, parent->GetTransform(), false);
    // With true the world position stays (3, 4, 0), whatever the parent's position. The variable
    // hides the fixture's world for the rest of the test.
    auto* world = engine::Instantiate(*original, parent->GetTransform(), true);
    EXPECT_EQ(local->GetTransform()->Position(), engine::Vector3(4, 5, 0));
    EXPECT_EQ(world->GetTransform()->Position(), engine::Vector3(3, 4, 0));
}

TEST_F(SceneLoading, ResourcePathsOutsideTheAssetRootAreRefused) {
    // One path for each way out: climbing from the root, an absolute path, climbing from inside a
    // folder, a drive letter, and a backslash as separator.
    for (const char* path : {"../secret", "/etc/passwd", "Prefabs/../../x", "C:/x", "Prefabs\\Button"}) {
        // Without this, the message for an earlier path would satisfy the check for the next one.
        world.Log().Clear();
        EXPECT_EQ(engine::Resources::Load<engine::PrefabAsset>(path), nullptr) << path;
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "refused")) << path;
    }
    // The same asset loads with a forward slash, so the backslash form above was refused for its
    // spelling and not because the asset is absent.
    EXPECT_NE(engine::Resources::Load<engine::PrefabAsset>("Prefabs/Button"), nullptr);
}

// A level author's typo is found by its line and column, not only by its file; comments stay
// allowed.
TEST(SceneFiles, SyntaxErrorsNameTheLineAndColumn) {
    // Declared before the world, so the directory is removed only after the world that reads from
    // it is gone.
    testing_support::TempDir dir;
    std::ofstream(dir / "Broken.prefab.json") << "{\n  // the root\n  \"root\": {\"name\": \"A\",}\n}\n";
    std::ofstream(dir / "Commented.prefab.json") << "{\n  // the root\n  \"root\": {\"name\": \"A\"}\n}\n";
    testing_support::TestWorld world{dir.Path()};
    EXPECT_EQ(engine::Resources::Load<engine::PrefabAsset>("Broken"), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Broken: not valid JSON: parse error at line 3, column 24"))
        << (world.Log().Lines().empty() ? "(nothing logged)" : world.Log().Lines()[0].message);
    EXPECT_NE(engine::Resources::Load<engine::PrefabAsset>("Commented"), nullptr);
}

}  // namespace scene_loading_test
