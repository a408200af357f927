// A level's pictures are let go when its scene is removed, from the atlas cache and from the
// renderer, and come back when the level is played again.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "commands/PTextureMgr.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"

namespace screens_test {
namespace {

constexpr const char* kLevelAtlases[] = {"Sprites/Levels/Level1/Bg", "Sprites/Levels/Level1/Props"};

class LevelAtlasRelease : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.Start();
        engine::Graphics::CreateTarget(1080, 1920);
        fixture.Facade().LoadLevel(&fixture.LevelAt(0));
        fixture.Step(2);
        // An item picture of the level, looked up by name as the item bar does.
        const std::string name = Atlas(kLevelAtlases[1]).Sprites().front().Name();
        ASSERT_NE(game::PTextureMgr::Instance()->LoadAtlasSprite(kLevelAtlases[1], name), nullptr);
        for (const char* path : kLevelAtlases) ASSERT_TRUE(Drawn(path)) << path;
    }
    void TearDown() override { engine::Graphics::DestroyTarget(); }

    static const engine::SpriteAtlas& Atlas(const char* path) {
        return *engine::Resources::Load<engine::SpriteAtlas>(path);
    }
    static bool Drawn(const char* path) { return Atlas(path).GetTexture().HoldsRendererCopy(); }
    static bool InAtlasCache(const char* path) {
        const std::string name = Atlas(path).Sprites().front().Name();
        return game::PTextureMgr::Instance()->FindSpriteFormBuffer(path, name) != nullptr;
    }

    ScreensFixture fixture;
};

TEST_F(LevelAtlasRelease, RemovedLevelLetsGoOfItsAtlases_PlayedAgainTheyComeBack) {
    fixture.Facade().RemoveLevelGo();
    fixture.Step();
    for (const char* path : kLevelAtlases) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Drawn(path));
        EXPECT_FALSE(Atlas(path).GetTexture().HoldsPixels());
    }
    EXPECT_FALSE(InAtlasCache(kLevelAtlases[1]));

    fixture.Facade().LoadLevel(&fixture.LevelAt(0));
    fixture.Step();
    for (const char* path : kLevelAtlases) EXPECT_TRUE(Drawn(path)) << path;
    EXPECT_FALSE(InAtlasCache(kLevelAtlases[1]));
    const std::string name = Atlas(kLevelAtlases[1]).Sprites().front().Name();
    EXPECT_NE(game::PTextureMgr::Instance()->LoadAtlasSprite(kLevelAtlases[1], name), nullptr);
}

TEST_F(LevelAtlasRelease, LevelPlacedAgainInTheSameFrameKeepsItsPictures) {
    fixture.Facade().RemoveLevelGo();
    fixture.Facade().LoadLevel(&fixture.LevelAt(0));
    // Released at the end of this frame, they would be gone once it is over.
    fixture.Step();
    for (const char* path : kLevelAtlases) EXPECT_TRUE(Drawn(path)) << path;
}

}  // namespace
}  // namespace screens_test
