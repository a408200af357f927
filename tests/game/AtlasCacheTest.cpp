#include <gtest/gtest.h>

#include "GameTestWorld.h"
#include "commands/PTextureMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace {

using game::PTextureMgr;

class AtlasCache : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject::Create("Textures")->AddComponent<PTextureMgr>();
        textures = PTextureMgr::Instance();
        ASSERT_NE(textures, nullptr);
    }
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
    const engine::Sprite* blue = textures->FindSpriteFormBuffer("Sprites/Test", "blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "blue"), blue);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(AtlasCache, AMissingNameWarnsOnEveryLookUp) {
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Test", "Red"), nullptr);
    EXPECT_EQ(Warnings("Red"), 3);
}

TEST_F(AtlasCache, APathWithNothingUnderItIsCachedEmpty) {
    EXPECT_EQ(textures->LoadAtlasSprite("Sprites/Nothing", "red"), nullptr);
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Nothing", "red"), nullptr);
    EXPECT_EQ(Warnings("red"), 2);
}

TEST_F(AtlasCache, ADeletedAtlasIsForgottenUntilLoadedAgain) {
    ASSERT_NE(textures->LoadAtlasSprite("Sprites/Test", "red"), nullptr);
    textures->DeleteAtlas("Sprites/Test");
    EXPECT_EQ(textures->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
    EXPECT_TRUE(world.Log().Lines().empty());
    EXPECT_NE(textures->LoadAtlasSprite("Sprites/Test", "red"), nullptr);
    EXPECT_NE(textures->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
}

TEST_F(AtlasCache, TheManagerOfANewSceneReplacesTheOldOne) {
    engine::Scene::Reset();
    engine::GameObject::Create("Textures")->AddComponent<PTextureMgr>();
    PTextureMgr* fresh = PTextureMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FindSpriteFormBuffer("Sprites/Test", "red"), nullptr);
}

}  // namespace
