/*
 * Checks that Resources judges a file by where its links finally lead, not by the path it was
 * asked for. The fixture builds a real root and a folder outside it, joins them with links of
 * several kinds and sets the root itself to a link. Links that stay inside must load as plain
 * files do, and those that lead out must give nothing and log an error.
 */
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

// Makes the missing parent folders first, since ofstream does not, and has closed the file on
// return.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// An asset root with links in it; the root itself is reached through a link too.
class ResourceLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(real / "Texts/plain.txt", "plain");
        Write(outside / "secret.txt", "secret");
        Write(outside / "Folder/secret.txt", "secret");
        fs::create_symlink(real / "Texts/plain.txt", real / "Texts/sameplace.txt");
        // A relative target is resolved from the folder that holds the link, so this is
        // Texts/plain.txt, and the climbing link below goes from real/Texts up to temp/outside.
        fs::create_symlink("plain.txt", real / "Texts/relative.txt");
        fs::create_directory_symlink(real / "Texts", real / "Alias");
        fs::create_symlink(outside / "secret.txt", real / "Texts/escape.txt");
        fs::create_symlink("../../outside/secret.txt", real / "Texts/climb.txt");
        fs::create_directory_symlink(outside / "Folder", real / "Folder");
        // With the root a link too, comparing unresolved root paths with resolved file paths would
        // refuse even plain files.
        fs::create_directory_symlink(real, temp / "root");
        engine::Resources::SetRoot(temp / "root");
    }
    void TearDown() override { engine::Resources::SetRoot(testing_support::AssetsDir()); }

    // `temp` must stay first: the members below it are built from its path.
    testing_support::TempDir temp;
    testing_support::TestWorld world{temp.Path()};
    fs::path real = temp / "real";
    fs::path outside = temp / "outside";
};

TEST_F(ResourceLinks, LinksThatStayInsideTheRootWork) {
    for (const char* path : {"Texts/plain", "Texts/sameplace", "Texts/relative", "Alias/plain"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(engine::Resources::LoadText(path), std::optional<std::string>("plain"));
    }
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(ResourceLinks, LinksThatLeadOutsideTheRootAreRefusedWithAnError) {
    for (const char* path : {"Texts/escape", "Texts/climb", "Folder/secret"}) {
        SCOPED_TRACE(path);
        // The log is emptied so that each path is judged by its own load.
        world.Log().Clear();
        EXPECT_EQ(engine::Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(
            world.Log().Contains(engine::LogLevel::Error, std::string("outside the asset root): ") + path));
    }
}

// An atlas's picture sits beside its sheet; as a link it may not lead out of the root either.
TEST_F(ResourceLinks, AnAtlasPictureLinkedFromOutsideTheRootIsRefused) {
    // The outside picture is a good one, so the refusal can only come from where it lies.
    render_test::WriteTestAtlas(outside);
    render_test::WriteTestAtlas(real / "Pictures");
    const std::string sheet =
        R"({"image": "Linked.png", "sprites": [{"name": "red", "x": 0, "y": 0, "w": 32, "h": 32}]})";
    Write(real / "Sprites/Near/Linked.atlas.json", sheet);
    // This link leaves the sheet's folder but not the root, which is allowed. Near and Far have
    // the same sheet and differ only in the link's target.
    fs::create_symlink(real / "Pictures/Sprites/Test.png", real / "Sprites/Near/Linked.png");
    Write(real / "Sprites/Far/Linked.atlas.json", sheet);
    fs::create_symlink(outside / "Sprites/Test.png", real / "Sprites/Far/Linked.png");

    const engine::SpriteAtlas* near = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Near/Linked");
    ASSERT_NE(near, nullptr);
    EXPECT_NE(near->Find("red"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::SpriteAtlas>("Sprites/Far/Linked"), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error,
                                     "Linked.png is a link that leads outside the asset root"));
}

}  // namespace
