/*
 * Checks how a sheet and its picture become a SpriteAtlas, and how scene data then finds sprites
 * in it. The fixture writes a good atlas into a temporary asset root, and the cases load it
 * through Resources by its path without an ending. Sheets with faults are written beside it and
 * must give a null atlas and a logged error, not an exception. The last case goes through
 * SceneLoader, which must end up at the same Sprite objects that the loaded atlas hands out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "TestPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace {

using engine::Resources;
using engine::SpriteAtlas;

// Members are built in the order of declaration and before the constructor's body: `dir` comes
// first because `world` takes its path, and the atlas is written last, still ahead of any load in
// a test body.
class Atlas : public ::testing::Test {
  protected:
    Atlas() { render_test::WriteTestAtlas(dir.Path()); }
    testing_support::TempDir dir;
    testing_support::TestWorld world{dir.Path()};
};

TEST_F(Atlas, LoadsEveryNamedSpriteWithItsRectanglePivotAndSize) {
    const SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("Sprites/Test");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->Sprites().size(), 3u);
    EXPECT_EQ(atlas->Sprites()[0].Name(), "red") << "sheet order is kept";
    // Comparing pointers shows that the second load returned the same object and did not build an
    // equal one.
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Sprites/Test"), atlas) << "loaded once";

    const engine::Sprite* blue = atlas->Find("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->PixelRect().x, 32.0f);
    EXPECT_EQ(blue->GetTexture()->Width(), 64);
    EXPECT_EQ(blue->GetTexture()->Height(), 32);
    // The blue half starts at pixel 32 of 64, so u runs from 32 / 64 = 0.5 to (32 + 32) / 64 = 1.
    EXPECT_FLOAT_EQ(blue->UvMin().x, 0.5f);
    EXPECT_FLOAT_EQ(blue->UvMax().x, 1.0f);
    EXPECT_FLOAT_EQ(blue->Size().x, 1.0f) << "32 pixels at 32 pixels per unit";

    const engine::Sprite* both = atlas->Find("both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Pivot(), engine::Vector2(0.0f, 0.5f));
    EXPECT_EQ(atlas->Find("Blue"), nullptr) << "names are case-sensitive";
}

// One faulty sheet as raw text, with a piece of the error that it must cause.
struct BadSheet {
    const char* sheet;
    const char* message;
};

class BadAtlas : public Atlas, public ::testing::WithParamInterface<BadSheet> {};

TEST_P(BadAtlas, IsRefusedNamingTheFileAndPlace) {
    // WriteTestAtlas has already made the Sprites folder, which ofstream would not create. The
    // unnamed stream closes at the end of the statement, so the text is on disk before the load.
    std::ofstream(dir / "Sprites/Bad.atlas.json") << GetParam().sheet;
    const SpriteAtlas* atlas = nullptr;
    ASSERT_NO_THROW(atlas = Resources::Load<SpriteAtlas>("Sprites/Bad"));
    EXPECT_EQ(atlas, nullptr);
    // Other lines may be logged too, so all are searched, but the file name and the message must
    // stand in the same line.
    bool named = false;
    for (const engine::LogLine& line : world.Log().Lines())
        named = named || (line.message.find("Bad.atlas.json") != std::string::npos &&
                          line.message.find(GetParam().message) != std::string::npos);
    EXPECT_TRUE(named) << "expected an error with \"" << GetParam().message << "\"";
}

// Some rows sit just past a limit. Sprite "b" ends at 60 + 8 = 68 in a picture 64 wide. 1e999 is
// too large even for a double, so parsing itself fails, while 1e39 parses but exceeds the float
// maximum of about 3.4e38 and needs a check of its own. The long picture name has over 300
// characters, more than the 255 that file systems commonly allow, so asking for the file can raise
// an error instead of a plain "no".
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadAtlas,
    ::testing::Values(
        BadSheet{"not json", "not a JSON object"},
        BadSheet{R"({"image": "Missing.png", "sprites": []})", "Missing.png"},
        BadSheet{R"({"image": "../Test.png", "sprites": []})", "beside the sheet"},
        BadSheet{R"({"image": "Test.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8}]})",
                 "sprites[0]"},
        BadSheet{
            R"({"image": "Test.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8},
                                  {"name": "b", "x": 60, "y": 0, "w": 8, "h": 8}]})",
            "sprites[1]: rectangle outside the 64x32 picture"},
        BadSheet{R"({"image": "Test.png", "sprites": [], "pixelsPerUnit": 1e999})", "not a JSON object"},
        BadSheet{R"({"image": "Test.png", "sprites": [], "pixelsPerUnit": 1e39})",
                 "\"pixelsPerUnit\" must be a positive finite number"},
        BadSheet{R"({"image": "Test.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8,
                                  "pivot": [0.5, -1e39]}]})",
                 "sprites[0]: \"pivot\" must be [x, y] of finite numbers"},
        BadSheet{R"({"image": "Test.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 1e39, "h": 8}]})",
                 "sprites[0]: needs"},
        BadSheet{R"({"image": ")"
                 "Test-png-name-longer-than-any-file-system-allows-"
                 "0123456789012345678901234567890123456789012345678901234567890123456789"
                 "0123456789012345678901234567890123456789012345678901234567890123456789"
                 "0123456789012345678901234567890123456789012345678901234567890123456789"
                 "0123456789012345678901234567890123456789012345678901234567890123456789.png"
                 R"(", "sprites": []})",
                 "not found"}));

TEST_F(Atlas, SceneDataNamesSpritesByAtlasAndName) {
    std::vector<engine::GameObject*> roots;
    const auto scene = nlohmann::json::parse(R"({"objects": [{"name": "Door", "components": [
        {"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "blue"}}]}]})");
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "Door.scene.json", &roots));
    const auto* renderer = roots.at(0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer->sprite, nullptr);
    // The renderer must point at the atlas's own sprite, not at a copy of it.
    EXPECT_EQ(renderer->sprite, Resources::Load<SpriteAtlas>("Sprites/Test")->Find("blue"));

    const auto missing = nlohmann::json::parse(R"({"objects": [{"name": "Door", "components": [
        {"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "green"}}]}]})");
    // The atlas exists but has no "green", so exactly one error is expected, naming the sprite,
    // the atlas and the scene file.
    const auto errors = engine::SceneLoader::Check(missing, "Door.scene.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sprite \"green\" not in atlas \"Sprites/Test\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("Door.scene.json"), std::string::npos) << errors[0];
}

}  // namespace
