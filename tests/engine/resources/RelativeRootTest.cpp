// An empty asset root, as the phone's entry passes (its package's root): resource paths are
// relative to the working directory and go through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../render/TestPictures.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class RelativeRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(temp / "game/Texts/plain.txt", "plain");
        Write(temp / "outside.txt", "secret");
        fs::create_symlink(temp / "outside.txt", temp / "game/Texts/escape.txt");
        fs::create_directories(temp / "game/Texts/folder.txt");
        render_test::WriteTestAtlas(temp / "game");
        fs::current_path(temp / "game");
        engine::Resources::SetRoot("");
    }
    void TearDown() override {
        fs::current_path(previous);
        engine::Resources::SetRoot(testing_support::AssetsDir());
    }

    fs::path previous = fs::current_path();
    testing_support::TempDir temp;
    testing_support::TestWorld world{temp.Path()};
};

TEST_F(RelativeRoot, AssetsAreFoundAndChecked) {
    EXPECT_EQ(engine::Resources::Find("Texts/plain", engine::TextAsset::kEndings),
              fs::path("Texts/plain.txt"));
    EXPECT_EQ(engine::Resources::LoadText("Texts/plain"), std::optional<std::string>("plain"));
    const engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->Find("red"), nullptr);
    // A folder is no asset, and a link may not lead out of the root.
    EXPECT_EQ(engine::Resources::LoadText("Texts/folder"), std::nullopt);
    EXPECT_EQ(engine::Resources::LoadText("Texts/escape"), std::nullopt);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "outside the asset root): Texts/escape"));
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Error, "Texts/plain"));
}

}  // namespace
