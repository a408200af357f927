/*
 * Checks small game-side helpers: image fading, placing copies, the scene singleton, UIDepth
 * sorting, map look-up and the file test. The tests that use objects each set up their own
 * GameTestWorld, some of them filling it from a JSON description and then finding the objects by
 * name. The fading and sorting tests also include an inactive child, which the helpers must leave
 * as it was. That child is reached through its parent's child index.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "sdk/facade/QbSdk.h"
#include "ui/DictionaryExtension.h"
#include "ui/EngineTool.h"
#include "ui/IOUtility.h"
#include "ui/UIDepth.h"

namespace {

using engine::GameObject;

TEST(EngineTool, FadesAnImageAndTheActiveImagesBelowIt) {
    game_test::GameTestWorld world;
    world.AddObjects(R"({"objects": [
      {"name": "Root", "rect": {}, "components": [{"type": "Image"}], "children": [
        {"name": "Child", "rect": {}, "components": [{"type": "Image", "color": [1, 0, 0, 0.5]}]},
        {"name": "Off", "rect": {}, "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0.5]}]}]}
    ]})");
    auto* root = GameObject::Find("Root")->GetComponent<engine::Image>();
    auto* child = GameObject::Find("Child")->GetComponent<engine::Image>();
    // With both flags false the whole colour is replaced by transparent black and raycasts are
    // turned off, on the image itself and on its active child.
    game::EngineTool::FadeImgIncludeChilds(root, false, false);
    for (const engine::Image* image : {root, child}) {
        EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 0}));
        EXPECT_FALSE(image->raycastTarget);
    }
    game::EngineTool::FadeImgIncludeChilds(root, true, true);
    // The child began as half-transparent red but ends as opaque white: fading in sets a fixed
    // colour and does not bring the earlier one back.
    EXPECT_EQ(child->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(child->raycastTarget);
    GameObject* off = root->GetTransform()->GetChild(1)->GetGameObject();
    // The inactive child keeps its starting colour through both calls.
    EXPECT_EQ(off->GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 0.5f}));
}

TEST(EngineTool, PlacesACopyAtTheOriginNamedLikeItsTemplate) {
    game_test::GameTestWorld world;
    // Every trailing "(Clone)" is removed, so a copy of a copy gets the template's name too; a
    // name without the suffix stays as it is.
    const std::pair<const char*, const char*> names[] = {
        {"Level3(Clone)", "Level3"}, {"Opening(Clone)(Clone)", "Opening"}, {"Plain", "Plain"}};
    for (const auto& [name, expected] : names) {
        GameObject* copy = GameObject::Create(name);
        // Starts away from zero on all three axes, so the position check cannot pass unless the
        // call moves the copy.
        copy->GetTransform()->SetPosition({2.0f, -1.0f, 5.0f});
        game::EngineTool::PlaceCopyAtOrigin(*copy);
        EXPECT_EQ(copy->Name(), expected);
        EXPECT_EQ(copy->GetTransform()->Position(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << name;
    }
}

TEST(SceneSingleton, CreatesAnObjectNamedAfterTheTypeOnceAndFindsItAfterwards) {
    game_test::GameTestWorld world;
    // No such object exists in the world yet, so this call has to create one; the next call must
    // return the same pointer.
    game::QbSdk* created = game::QbSdk::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->Name(), "QbSdk");
    EXPECT_EQ(game::QbSdk::Instance(), created);
    GameObject::Destroy(created->GetGameObject());
    // Lets the destruction finish, so the next Instance() call does not meet the old object.
    world.Step();
    game::QbSdk* second = game::QbSdk::Instance();
    // Not compared with the first pointer, because a new object may be given the same memory
    // address.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(GameObject::Find("QbSdk"), second->GetGameObject());
}

TEST(SceneSingleton, AComponentPlacedInTheSceneIsTheInstance) {
    game_test::GameTestWorld world;
    world.AddObjects(
        R"({"objects": [{"name": "Sdk", "components": [{"type": "QbSdk", "IsInitAd": true}]}]})");
    // The flag was set in the JSON, so reading it as true shows that the placed component was
    // returned and not a fresh one.
    EXPECT_TRUE(game::QbSdk::Instance()->IsInitAd);
    // The placed object is called "Sdk"; an object named after the type would mean that a second
    // instance had been created.
    EXPECT_EQ(GameObject::Find("QbSdk"), nullptr);
}

TEST(UIDepth, SortsUIObjectsByTheirOwnCanvasAndWorldObjectsByTheirRenderers) {
    game_test::GameTestWorld world;
    world.AddObjects(R"({"objects": [
      {"name": "Badge", "rect": {}, "components": [{"type": "UIDepth", "order": 7, "isUI": true}]},
      {"name": "Prop", "components": [{"type": "SpriteRenderer"}, {"type": "UIDepth", "order": 3}], "children": [
        {"name": "Part", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer"}]}]}
    ]})");
    // The depth is applied while the world runs, so the step has to come before the canvas and the
    // renderers are read.
    world.Step();
    auto* canvas = GameObject::Find("Badge")->GetComponent<engine::Canvas>();
    // The JSON gives Badge no Canvas, so finding one shows that UIDepth added it for the object
    // marked isUI.
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_EQ(GameObject::Find("Prop")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
    // Part has no UIDepth of its own; the order 3 reaches it from its parent Prop.
    EXPECT_EQ(GameObject::Find("Part")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
    GameObject* hidden = GameObject::Find("Prop")->GetTransform()->GetChild(1)->GetGameObject();
    // The inactive child is passed over and stays at 0.
    EXPECT_EQ(hidden->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
}

TEST(SmallHelpers, TryGetAndFileTests) {
    const std::map<std::string, int> counts = {{"a", 2}};
    EXPECT_EQ(game::DictionaryExtension::TryGet(counts, "a"), 2);
    // A missing key yields the value type's default, 0 for int. The map is const, so the look-up
    // cannot insert the key.
    EXPECT_EQ(game::DictionaryExtension::TryGet(counts, "b"), 0);
    testing_support::TempDir dir;
    // Asked once before and once after the file is written, so the answer has to come from the
    // disk and not from the form of the path.
    EXPECT_FALSE(game::IOUtility::isFileExists((dir / "x.json").string()));
    game_test::WriteRaw(dir / "x.json", "[]");
    EXPECT_TRUE(game::IOUtility::isFileExists((dir / "x.json").string()));
    // A directory exists at this path but does not count as a file.
    EXPECT_FALSE(game::IOUtility::isFileExists(dir.Path().string()));
}

}  // namespace
