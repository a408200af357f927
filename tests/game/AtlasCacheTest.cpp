/*
 * Checks how PTextureMgr loads sprite atlases, caches them and searches numbered series of them.
 * LoadAtlasSprite reads an atlas when it is first needed, while FindSpriteFormBuffer looks just at
 * what is already cached. The log tells the two kinds of miss apart: an atlas that is not cached
 * gives a silent null, and a cached atlas without the name gives a warning. The series calls try
 * the first path, then the same path with 2, 3 and so on appended. The fixture creates a new world
 * and manager for each test, so the cache starts empty.
 */
#include <gtest/gtest.h>

#include "GameTestWorld.h"
#include "commands/PTextureMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using game::PTextureMgr;

class AtlasCache : public ::testing::Test {
  protected:
    // The manager must be a component in the scene before Instance() is asked for it. A failed
    // ASSERT in SetUp keeps the test body from running with a null pointer.
    void SetUp() override {
        engine::GameObject::Create("Textures")->AddComponent<PTextureMgr>();
        textures = PTextureMgr::Instance();
        ASSERT_NE(textures, nullptr);
    }
    // Counts warnings whose whole text matches the name. The condition is a bool, so each line
    // adds 0 or 1.
    int Warnings(const std::string& name) {
        int count = 0;
        for (const engine::LogLine& line : world.Log().Lines())
            count += line.level == engine::LogLevel::Warning &&
                     line.message == "图片名:" + name + ";在图集中找不到";
        return count;
    }

    game_test::GameTestWorld world;
    PTextureMgr* textures = nullptr;
};

TEST_F(AtlasCache, LoadsAnAtlasOnFirstUseAndServesLaterNamesFromTheCache) {
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
    const engine::Sprite* red = textures->LoadAtlasSprite("Sprites/Test", "red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Name(), "red");
    // Blue was never asked for before; it is found because loading red brought in the whole atlas.
    const engine::Sprite* blue = textures->FindSpriteFormBuffer("Sprites/Test", "blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "blue"), blue);
    // This also covers the first look-up, which missed because the atlas was not cached yet: that
    // case logs nothing.
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(AtlasCache, AMissingNameWarnsOnEveryLookUp) {
    // The atlas holds "red", so this differs just in case and misses. The atlas is cached all the
    // same, which is why the look-up through the buffer warns too: three calls, three warnings.
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(Warnings("Red"), 3);
}

TEST_F(AtlasCache, APathWithNothingUnderItIsCachedEmpty) {
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Nothing", "red"), nullptr);
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Nothing", "red"), nullptr);
    // The second warning comes from FindSpriteFormBuffer, so the empty atlas must have an entry in
    // the cache; without one that call would stay silent.
    EXPECT_EQ(Warnings("red"), 2);
}

TEST_F(AtlasCache, ADeletedAtlasIsForgottenUntilLoadedAgain) {
    ASSERT_NE(textures->LoadAtlasSprite("Sprites/Test", "red"), nullptr);
    textures->DeleteAtlas("Sprites/Test");
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
    // The silent miss shows that the entry itself is gone, not merely emptied, since an empty
    // entry would have logged a warning.
    EXPECT_TRUE(world.Log().Lines().empty());
    EXPECT_NE(textures->LoadAtlasSprite("Sprites/Test", "red"), nullptr);
    EXPECT_NE(textures->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
}

// Fixture series: Series (first, shared), Series2 (shared, second), Series3 (third); Gap
// (before_gap) and Gap3 (after_gap) with no Gap2.
struct SeriesCase {
    const char* first;
    const char* name;
    const char* foundIn;  // null: found nowhere
    // The paths tried, in order, including the one that holds the name.
    std::vector<std::string> searched;
};

TEST_F(AtlasCache, ASeriesIsSearchedInNumberOrderUpToTheFirstMissingNumber) {
    // "shared" is in two atlases and the lower number wins. For "after_gap" the search stops at
    // the missing Gap2, so Gap3 is never reached although it holds the name. The first path is
    // listed even when nothing is under it.
    const std::vector<SeriesCase> cases = {
        {"Sprites/Series", "first", "Sprites/Series", {"Sprites/Series"}},
        {"Sprites/Series", "shared", "Sprites/Series", {"Sprites/Series"}},
        {"Sprites/Series", "second", "Sprites/Series2", {"Sprites/Series", "Sprites/Series2"}},
        {"Sprites/Series",
         "third",
         "Sprites/Series3",
         {"Sprites/Series", "Sprites/Series2", "Sprites/Series3"}},
        {"Sprites/Series", "nowhere", nullptr, {"Sprites/Series", "Sprites/Series2", "Sprites/Series3"}},
        {"Sprites/Gap", "before_gap", "Sprites/Gap", {"Sprites/Gap"}},
        {"Sprites/Gap", "after_gap", nullptr, {"Sprites/Gap"}},
        {"Sprites/Nothing", "first", nullptr, {"Sprites/Nothing"}},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.name);
        std::vector<std::string> searched;
        const engine::Sprite* sprite = textures->FindSeriesSprite(c.first, c.name, searched);
        EXPECT_EQ(searched, c.searched);
        if (!c.foundIn) {
            EXPECT_EQ(sprite, nullptr);
            // Nothing more can be checked without a sprite, and the lines below would read through
            // a null pointer.
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name(), c.name);
        // The very sprite the atlas that holds it hands out.
        EXPECT_EQ(sprite, textures->FindSpriteFormBuffer(c.foundIn, c.name));
    }
    // FindSeriesSprite reports a miss through null and the searched list alone; it logs no
    // warning.
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(AtlasCache, ASeriesLooksNoFurtherThanTheAtlasThatHoldsTheName_AndDecodesNothing) {
    const engine::Sprite* first = textures->LoadSeriesSprite("Sprites/Series", "first");
    ASSERT_NE(first, nullptr);
    // The continuation's sheet was never read.
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Series2", "second"), nullptr);

    const engine::Sprite* third = textures->LoadSeriesSprite("Sprites/Series", "third");
    ASSERT_NE(third, nullptr);
    // Nobody loaded Series2 by name; the search for "third" had to read it on the way to Series3
    // and left it in the cache.
    const engine::Sprite* second = textures->FindSpriteFormBuffer("Sprites/Series2", "second");
    ASSERT_NE(second, nullptr);
    // Reading sheets on the way decodes no picture; drawing does.
    for (const engine::Sprite* sprite : {first, second, third})
        EXPECT_FALSE(sprite->GetTexture()->HoldsPixels());
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(AtlasCache, ANameInNoAtlasOfTheSeriesWarnsNamingTheAtlasesSearched) {
    EXPECT_EQ(textures->LoadSeriesSprite("Sprites/Series", "nowhere"), nullptr);
    EXPECT_EQ(textures->LoadSeriesSprite("Sprites/Gap", "after_gap"), nullptr);
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : world.Log().Lines())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.message);
    // Comparing the whole list also shows that a failed series search gives one warning in total,
    // not one for each atlas it passed.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "图片名:nowhere;在图集中找不到 (Sprites/Series, Sprites/Series2, Sprites/Series3)",
                  "图片名:after_gap;在图集中找不到 (Sprites/Gap)"}));
}

TEST_F(AtlasCache, TheManagerOfANewSceneReplacesTheOldOne) {
    // The manager held in textures belonged to the scene being reset, so the test fetches the new
    // one and leaves the old pointer alone.
    engine::Scene::Reset();
    engine::GameObject::Create("Textures")->AddComponent<PTextureMgr>();
    PTextureMgr* fresh = PTextureMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
}

}  // namespace
