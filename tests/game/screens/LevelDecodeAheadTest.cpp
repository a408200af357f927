// The level select decodes the selected level's pictures ahead: the first tap on a level's
// button starts it, the second tap's load finds the pixels ready (or waits for them), and
// leaving the level select without playing lets go of them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ScreensFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"

namespace screens_test {
namespace {

// Follows a level's pictures from the decode ahead to the renderer. Started lists the files being
// decoded or waiting to be taken, and it empties once a frame has drawn them or the selection is
// dropped. The tests compare that list with the files of the level's atlases, then ask each atlas
// texture whether it still holds pixels or a renderer copy. SetUp leaves every test on the level
// select with all levels unlocked and a render target in place.
class LevelDecodeAhead : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.Start();
        // A small target with the 9:16 shape of a 1080 by 1920 screen: 72 / 128 = 0.5625.
        engine::Graphics::CreateTarget(72, 128);
        // Locked buttons ignore taps, and several tests select level 3.
        fixture.Facade().GetLevelSystem()->UnlockAllLevel();
        fixture.Tap("Start_Bt");
        // A fatal failure in SetUp keeps the test body from running on the wrong screen.
        ASSERT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    }
    // Runs before the fixture member is destroyed, so the target goes while the scene still
    // exists.
    void TearDown() override { engine::Graphics::DestroyTarget(); }

    static const engine::Texture& Picture(const std::string& atlas) {
        return engine::Resources::Load<engine::SpriteAtlas>(atlas)->GetTexture();
    }
    // Keeps the order of the atlases given, because the result is compared element by element with
    // Started.
    static std::vector<std::filesystem::path> Files(std::initializer_list<const char*> atlases) {
        std::vector<std::filesystem::path> files;
        for (const char* atlas : atlases) files.push_back(Picture(atlas).File());
        return files;
    }
    // Sleeps between polls to leave the processor to the decoding. It steps no frame, so nothing
    // is drawn or taken while waiting.
    static void WaitUntilFinished() {
        while (!engine::PicturesAhead::Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ScreensFixture fixture;
};

// The order is part of the expectation: it must be the order in which the decodes are started. The
// list lives at namespace scope, so the array behind it lasts as long as the tests.
const std::initializer_list<const char*> kLevel1 = {"Sprites/Levels/Level1/Bg",
                                                    "Sprites/Levels/Level1/Props"};
const std::initializer_list<const char*> kLevel3 = {"Sprites/Levels/Level3/Bg1", "Sprites/Levels/Level3/Bg2",
                                                    "Sprites/Levels/Level3/Props"};

TEST_F(LevelDecodeAhead, FirstTapDecodesTheLevelsOwnPictures_SecondTapsLoadTakesThem) {
    fixture.Tap("Level_1");
    // Equality, not containment: pictures of other levels or shared ones must not be in the list.
    EXPECT_EQ(engine::PicturesAhead::Started(), Files(kLevel1));
    for (const char* atlas : kLevel1) EXPECT_FALSE(Picture(atlas).HoldsRendererCopy()) << atlas;
    WaitUntilFinished();

    fixture.Tap("Level_1");
    ASSERT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(0));
    // Loading alone is not enough here; the pictures are taken when a frame draws them.
    fixture.Step();
    EXPECT_TRUE(engine::PicturesAhead::Started().empty())
        << "the first frame took every picture decoded ahead";
    for (const char* atlas : kLevel1) {
        SCOPED_TRACE(atlas);
        EXPECT_TRUE(Picture(atlas).HoldsRendererCopy());
        EXPECT_FALSE(Picture(atlas).HoldsPixels()) << "let go once the renderer holds its copy";
    }
}

TEST_F(LevelDecodeAhead, SecondTapBeforeTheDecodeIsDone_TheLoadWaitsAndDrawsThem) {
    // The taps follow each other without WaitUntilFinished, so the load may meet a decode still
    // running. The outcome must be the same either way.
    fixture.Tap("Level_3");
    fixture.Tap("Level_3");
    ASSERT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(2));
    fixture.Step();
    for (const char* atlas : kLevel3) EXPECT_TRUE(Picture(atlas).HoldsRendererCopy()) << atlas;
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
    fixture.Facade().RemoveLevelGo();
    fixture.Step();
    // Removing the level must not start a new decode or put the taken pictures back in the list.
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
    for (const char* atlas : kLevel3) EXPECT_FALSE(Picture(atlas).HoldsRendererCopy()) << atlas;
}

TEST_F(LevelDecodeAhead, SelectingAnotherLevel_DropsTheFirstOnesPictures) {
    fixture.Tap("Level_1");
    fixture.Tap("Level_3");
    EXPECT_EQ(engine::PicturesAhead::Started(), Files(kLevel3));
    // Playing another level than the one selected drops the selection's pictures too.
    fixture.Facade().LoadLevel(&fixture.LevelAt(1));
    // LevelAt counts from 0, so the level loaded is level 2 while level 3 was selected. The list
    // is empty at once, before a frame has run.
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
}

TEST_F(LevelDecodeAhead, LeavingTheLevelSelectWithoutPlaying_LetsGoOfThem) {
    fixture.Tap("Level_1");
    // Waiting first makes sure there are decoded pixels to let go of, so the checks below cover
    // more than a cancelled decode.
    WaitUntilFinished();
    fixture.Tap("Level_Panel/Home_Bt");
    fixture.Step();
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
    for (const char* atlas : kLevel1) {
        SCOPED_TRACE(atlas);
        EXPECT_FALSE(Picture(atlas).HoldsPixels());
        EXPECT_FALSE(Picture(atlas).HoldsRendererCopy());
    }
}

TEST_F(LevelDecodeAhead, AWinDecodesTheNextLevelDuringTheWait_NextsLoadTakesThem) {
    fixture.Facade().LoadLevel(&fixture.LevelAt(1));
    fixture.Step();
    // The text starts with "win"; the loss test below sends one that starts with "lose".
    fixture.Facade().ShowJieSuan_PanelInfo("win-sw2_cg1-null");
    EXPECT_EQ(engine::PicturesAhead::Started(), Files(kLevel3)) << "level 3 follows level 2";
    // Lets the wait after the win run out, so that NextStage_Bt is there to be tapped.
    fixture.StepSeconds(1.6f);
    WaitUntilFinished();
    fixture.Tap("NextStage_Bt");
    ASSERT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(2));
    fixture.Step();
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
    for (const char* atlas : kLevel3) EXPECT_TRUE(Picture(atlas).HoldsRendererCopy()) << atlas;
}

TEST_F(LevelDecodeAhead, ALossDecodesNothingAhead) {
    fixture.Facade().LoadLevel(&fixture.LevelAt(1));
    fixture.Step();
    fixture.Facade().ShowJieSuan_PanelInfo("lose-sw2_sb1-null");
    // Checked right after the call, at the same point where the win test already finds level 3's
    // files.
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
}

}  // namespace
}  // namespace screens_test
