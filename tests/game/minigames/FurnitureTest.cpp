/*
 * Runs the furniture command GzOrCtClickComponent against a small scene built from JSON and checks
 * what each run changes. A run flips the piece between open and closed, then brings picture
 * alphas, item colliders, tap area and sound in line with the new state. The fixture starts the
 * game facade, adds the piece and keeps the flowchart whose "Tap" block holds the command. Tests
 * therefore build first, tap once or twice, and read the results from the scene objects and from
 * the command itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "game/FacadeFixture.h"
#include "minigames/GzOrCtClickComponent.h"

namespace {

using game::GzOrCtClickComponent;
using Names = std::vector<std::string>;

// A piece with two pictures (its own and a door below it), its open (first child) and closed
// (second child) tap-area templates, a key inside, and a flowchart block "Tap" that runs the
// command with the given extra fields.
std::string Piece(const std::string& fields) {
    // The extra fields are spliced in right after the ItemArrys array, so a non-empty string must
    // begin with a comma, as in `, "jiaJuType": 1`. An empty string leaves the command on its
    // defaults. The two templates differ in box size (5x4 against 2x4) and in number of polygon
    // paths (two against one), which lets a test tell which one was copied.
    return R"({"objects": [
      {"name": "Wardrobe", "id": "piece", "components": [
         {"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "red"}},
         {"type": "BoxCollider2D", "size": [2, 4]}, {"type": "PolygonCollider2D"}, {"type": "Clickable2D"}],
       "children": [
         {"name": "OpenArea", "components": [{"type": "BoxCollider2D", "size": [5, 4], "offset": [1.5, 0], "enabled": false},
           {"type": "PolygonCollider2D", "enabled": false, "paths": [[[0, 0], [5, 0], [5, 4]], [[0, 0], [1, 1], [0, 1]]]}]},
         {"name": "ClosedArea", "components": [{"type": "BoxCollider2D", "size": [2, 4], "enabled": false},
           {"type": "PolygonCollider2D", "enabled": false, "paths": [[[0, 0], [2, 0], [2, 4], [0, 4]]]}]},
         {"name": "Door", "components": [{"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "blue"},
                                          "color": [0.5, 0.25, 1, 0]}]},
         {"name": "Key", "id": "key", "components": [{"type": "BoxCollider2D"}]}]},
      {"name": "Script", "components": [{"type": "Flowchart", "blocks": [{"name": "Tap", "commands": [
         {"type": "GzOrCtClickComponent", "Target": {"ref": "piece", "component": "Clickable2D"},
          "ItemArrys": [{"ref": "key", "component": "BoxCollider2D"}])" +
           fields + "}]}]}]}]}";
}

class Furniture : public ::testing::Test {
  protected:
    // The facade has to be running before the objects are added, and script is null until this
    // returns, so Tap() and command() may be used only afterwards.
    void Build(const std::string& fields = "") {
        game.LoadAndStart();
        game.world.AddObjects(Piece(fields));
        script = engine::GameObject::Find("Script")->GetComponent<flow::Flowchart>();
    }
    void Tap() { EXPECT_TRUE(script->ExecuteBlock("Tap")); }
    // The cast is unchecked: the command under test must stay the first one in the "Tap" block.
    GzOrCtClickComponent& command() const {
        return *static_cast<GzOrCtClickComponent*>(script->FindBlock("Tap")->CommandAt(0));
    }
    // Looks the object up by name on each call and dereferences it without a check, so the object
    // must be in the scene.
    template <class T>
    static T* On(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<T>();
    }
    // The piece's own picture comes first and the door second, the order in which the expected
    // pairs are written.
    static std::vector<float> Alphas() {
        return {On<engine::SpriteRenderer>("Wardrobe")->color.a, On<engine::SpriteRenderer>("Door")->color.a};
    }
    static bool KeyTappable() { return On<engine::BoxCollider2D>("Key")->Enabled(); }
    static engine::Vector2 TapSize() { return On<engine::BoxCollider2D>("Wardrobe")->size; }

    game_test::FacadeFixture game;
    flow::Flowchart* script = nullptr;
};

// Opening copies the first child's shape onto the piece: the box goes from 2x4 to 5x4, its offset
// becomes 1.5, and the polygon takes over both paths. The key's collider is already off before the
// first tap although the JSON does not disable it, because the command applies the closed state at
// scene start.
TEST_F(Furniture, OpeningShowsThePicturesFreesTheItemsAndWidensTheTapArea) {
    Build();
    EXPECT_FALSE(KeyTappable()) << "closed at scene start";
    Tap();
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1}));
    EXPECT_EQ(On<engine::SpriteRenderer>("Door")->color.r, 0.5f) << "only the alpha changes";
    EXPECT_TRUE(KeyTappable());
    EXPECT_EQ(TapSize(), engine::Vector2(5, 4));
    EXPECT_EQ(On<engine::BoxCollider2D>("Wardrobe")->offset, engine::Vector2(1.5f, 0));
    EXPECT_EQ(On<engine::PolygonCollider2D>("Wardrobe")->PathCount(), 2);
    EXPECT_TRUE(command().isopen);
    EXPECT_EQ(command().GetSummary(), "Wardrobe Open:True");
    EXPECT_FALSE(script->FindBlock("Tap")->IsExecuting()) << "goes on at once";
}

// The alphas follow from the open state instead of being inverted one by one, so closing writes 0
// to both pictures. The box and the polygon come back from the second child's template.
TEST_F(Furniture, TwoRunsReturnThePieceToItsStartState) {
    Build();
    Tap();
    Tap();
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0}));
    EXPECT_FALSE(KeyTappable());
    EXPECT_EQ(TapSize(), engine::Vector2(2, 4));
    EXPECT_EQ(On<engine::PolygonCollider2D>("Wardrobe")->PathCount(), 1);
    EXPECT_FALSE(command().isopen);
    EXPECT_EQ(command().GetSummary(), "Wardrobe Open:False");
}

// No clip is given, so the first run has to fill soundClip from the default path for this kind.
// Comparing pointers shows that the second run still holds the same clip object. The sound plays
// on closing as well as on opening, hence two entries.
TEST_F(Furniture, ADrawerLoadsItsDefaultSoundOnceAndKeepsIt) {
    Build(R"(, "jiaJuType": 1)");
    Tap();
    const engine::AudioClip* loaded = engine::Resources::Load<engine::AudioClip>("Audios/chouti");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(command().soundClip, loaded);
    Tap();
    EXPECT_EQ(command().soundClip, loaded);
    EXPECT_EQ(game.Sounds(), (Names{loaded->Name(), loaded->Name()}));
}

// The path depends on the kind alone, so no scene is built. Gz and BingXiang share one sound.
TEST_F(Furniture, EveryKindHasItsDefaultSound) {
    using game::JiaJuType;
    const std::pair<JiaJuType, const char*> table[] = {{JiaJuType::Gz, "Audios/KaiGuiZi"},
                                                       {JiaJuType::ChouTi, "Audios/chouti"},
                                                       {JiaJuType::ChuangLian, "Audios/chuanglian"},
                                                       {JiaJuType::BingXiang, "Audios/KaiGuiZi"},
                                                       {JiaJuType::Delete, "Audios/delete"}};
    for (const auto& [type, path] : table) EXPECT_STREQ(GzOrCtClickComponent::DefaultSoundPath(type), path);
}

// For this kind the first picture and the others are opposites: closed shows the first and hides
// the door, open does the reverse. Starting from open, run one closes, giving {1, 0}, and run two
// opens, giving {0, 1}.
TEST_F(Furniture, ACurtainThatStartsOpenShowsOnlyItsFirstPictureAfterOneRun) {
    Build(R"(, "jiaJuType": 2, "isopen": true)");
    EXPECT_TRUE(KeyTappable()) << "a piece that starts open keeps its items tappable";
    Tap();
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 0}));
    EXPECT_FALSE(KeyTappable());
    Tap();
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 1}));
}

// Only the reshaping is switched off: the key is still freed. The polygon's count of 1 is what the
// piece has without any template applied.
TEST_F(Furniture, WithoutNeedAreaTheTapAreaNeverChanges) {
    Build(R"(, "needArea": false)");
    Tap();
    EXPECT_EQ(TapSize(), engine::Vector2(2, 4));
    EXPECT_EQ(On<engine::PolygonCollider2D>("Wardrobe")->PathCount(), 1);
    EXPECT_TRUE(KeyTappable());
}

// With this setting the box takes the open size, while the polygon stays at one path although the
// open template has two.
TEST_F(Furniture, ASingleDoorReshapesOnlyItsBox) {
    Build(R"(, "boxCountType": 1)");
    Tap();
    EXPECT_EQ(TapSize(), engine::Vector2(5, 4));
    EXPECT_EQ(On<engine::PolygonCollider2D>("Wardrobe")->PathCount(), 1);
}

// In a level the flowchart sits on the level's root, above the furniture, and is enabled before
// the pieces below it are active.
TEST_F(Furniture, ACommandAboveThePieceStillFindsItsPictures) {
    game.LoadAndStart();
    game.world.AddObjects(R"({"objects": [{"name": "Room", "components": [{"type": "Flowchart", "blocks": [
      {"name": "Tap", "commands": [{"type": "GzOrCtClickComponent", "Target": {"ref": "piece", "component": "Clickable2D"},
                                    "needArea": false}]}]}],
      "children": [{"name": "Wardrobe", "id": "piece", "components": [{"type": "Clickable2D"}], "children": [
        {"name": "Door", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]}]}]}]})");
    script = engine::GameObject::Find("Room")->GetComponent<flow::Flowchart>();
    // The pictures are looked up below the target, and the command has to find Door even though
    // its flowchart sits above the piece.
    Tap();
    EXPECT_EQ(On<engine::SpriteRenderer>("Door")->color.a, 1.0f);
    // Index 1 is Hidden, the second child in the JSON.
    engine::GameObject* hidden =
        engine::GameObject::Find("Wardrobe")->GetTransform()->GetChild(1)->GetGameObject();
    EXPECT_EQ(hidden->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f)
        << "inactive pictures are not the piece's";
}

// Build() always supplies a target, so this scene is written out by hand. The block is not run:
// the summary and the button colour are read straight from the command.
TEST_F(Furniture, WithoutATargetTheSummarySaysSo) {
    game.LoadAndStart();
    game.world.AddObjects(R"({"objects": [{"name": "Script", "components": [{"type": "Flowchart", "blocks": [
      {"name": "Tap", "commands": [{"type": "GzOrCtClickComponent"}]}]}]}]})");
    script = engine::GameObject::Find("Script")->GetComponent<flow::Flowchart>();
    EXPECT_EQ(command().GetSummary(), "Error: No target");
    EXPECT_EQ(command().GetButtonColor(), (flow::Color32{221, 184, 169, 255}));
}

}  // namespace
