// The shipped main scene as a whole: it starts without a complaint, every panel is known to the
// stack, and the buttons bound in its data reach the right screens.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "commands/QBUIFlippable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelType.h"

namespace screens_test {
namespace {

// Joins each logged message above or beside Info level into one text, a message per line.
// Comparing that text with an empty string makes a failed check print the complaints themselves.
std::string Complaints(const engine::LogCapture& log) {
    std::string lines;
    for (const engine::LogLine& line : log.Lines())
        if (line.level != engine::LogLevel::Info) lines += line.message + "\n";
    return lines;
}

TEST(MainScene, StartsWithoutComplaint_HomeShownAndEveryPanelKnown) {
    ScreensFixture fixture;
    fixture.Start();
    // Start has already run one frame. The five more let a complaint raised shortly after start-up
    // reach the log before it is read.
    fixture.Step(5);
    EXPECT_EQ(Complaints(fixture.world.Log()), "");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});

    game::UIManager& ui = game::UIManager::Instance();
    // Walks the enum by number, which needs its values to run from 0 to kUIPanelTypeCount - 1
    // without a gap. A panel type added inside that range is tested here with no edit.
    for (int value = 0; value < game::kUIPanelTypeCount; ++value) {
        const auto type = static_cast<game::UIPanelType>(value);
        SCOPED_TRACE(std::string(game::UIPanelTypeName(type)));
        game::BasePanel* panel = ui.FindPanel(type);
        // A missing panel ends the test here, because the checks below dereference the pointer.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Name(), game::UIPanelTypeName(type));
        // Only the home screen shows; every other panel was entered and left by the warm-up.
        const float alpha = panel->GetComponent<engine::CanvasGroup>()->alpha;
        EXPECT_FLOAT_EQ(alpha, type == game::UIPanelType::Home_Panel ? 1.0f : 0.0f);
    }
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
    const engine::AudioSource& music = *fixture.Facade().BgAC;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip->Name(), "bg");
    EXPECT_FALSE(fixture.Active("ZZ"));
    EXPECT_FALSE(fixture.Active("UiZZ"));
}

// Both arrows must hold the same sprite, so the left one points left only through its
// QBUIFlippable, set to flip horizontally and not vertically. The right arrow must have no such
// component, or the shared picture could be turned there as well.
TEST(MainScene, LeftArrowsShowTheRightArrowsPictureMirrored) {
    ScreensFixture fixture;
    fixture.Start();
    const engine::Transform* canvas = engine::GameObject::Find("UICanvas")->GetTransform();
    for (const auto& [left, right] : {std::pair{"Top_Panel/LMove_Bt", "Top_Panel/RMove_Bt"},
                                      std::pair{"Level_Panel/LeftPage_Bt", "Level_Panel/RightPage_Bt"}}) {
        SCOPED_TRACE(left);
        const engine::Transform* l = canvas->Find(left);
        const engine::Transform* r = canvas->Find(right);
        ASSERT_NE(l, nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(l->GetComponent<engine::Image>()->sprite, r->GetComponent<engine::Image>()->sprite);
        const auto* flipper = l->GetComponent<game::QBUIFlippable>();
        ASSERT_NE(flipper, nullptr);
        EXPECT_TRUE(flipper->horizontal());
        EXPECT_FALSE(flipper->vertical());
        EXPECT_EQ(r->GetComponent<game::QBUIFlippable>(), nullptr);
    }
}

// The whole stack is compared, not just its top. That shows the level select is taken off while
// the achievements are up, not merely covered, and that the back button puts it there again as the
// single entry.
TEST(MainScene, AchievementsButton_LeavesTheLevelSelect_BackReturns) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("Start_Bt");
    fixture.Tap("Archieve_Btn");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Achievement_Panel"});
    fixture.Tap("Achievement_Panel/Back_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
}

TEST(MainScene, LevelSelectHomeButton_ShowsTheHomeScreen) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("Start_Bt");
    fixture.Tap("Level_Panel/Home_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
    EXPECT_TRUE(fixture.Object("Home_Panel")->ActiveSelf());
}

// Each test starts on the settlement screen reached from level 0, with the masks still up. The
// buttons then differ in which level is current afterwards, which panels are stacked and whether
// the masks come down.
class SettlementButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stored before the scene starts and before a level loads. With this value at 1 a level
        // load does not open the tutorial, which would otherwise be on top of the stack.
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        fixture.Start();
        fixture.Facade().LoadLevel(&fixture.LevelAt(0));
        fixture.Step();
        fixture.Facade().ShowJieSuan_PanelInfo("win-sw7_cg1-null");
        // The settlement screen is not expected at once: 1.6 s of game time pass before it must be
        // on top.
        fixture.StepSeconds(1.6f);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the button tests never
        // tap on a wrong screen.
        ASSERT_EQ(fixture.StackNames().back(), "JieSuan_Panel");
        // The masks stay up under the settlement screen, which must still take taps.
        ASSERT_TRUE(fixture.Active("UiZZ"));
    }
    // Built anew for each test before SetUp runs, so no stack, level or mask carries over from one
    // button test to the next.
    ScreensFixture fixture;
};

TEST_F(SettlementButtons, NextButton_PlaysTheUnlockedNextLevel) {
    fixture.Tap("NextStage_Bt");
    // Compares addresses: the current level must be the very element held in the level system's
    // Levels, and an equal copy would fail.
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(1));
    // Listed bottom first. The exact match also proves that the settlement panel has left the
    // stack.
    EXPECT_EQ(fixture.StackNames(),
              (std::vector<std::string>{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
    EXPECT_FALSE(fixture.Active("UiZZ"));
}

TEST_F(SettlementButtons, ReplayButton_PlaysTheLevelAgain) {
    fixture.Tap("ResetLevel_Bt");
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(0));
    EXPECT_EQ(fixture.StackNames().back(), "Top_Panel");
    // Checks that a level object exists again, beyond the facade merely naming level 0 as current.
    EXPECT_TRUE(fixture.Facade().GetLevelSystem()->CurrLevel_Go);
}

TEST_F(SettlementButtons, HomeButton_ShowsTheHomeScreenWithTheMasksDown) {
    fixture.Tap("ZhuYe_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
    EXPECT_FALSE(fixture.Active("UiZZ"));
    EXPECT_FALSE(fixture.Active("ZZ"));
}

TEST(MainScene, NextAfterTheLastLevel_ShowsTheLevelSelectAlone) {
    engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
    ScreensFixture fixture;
    fixture.Start();
    // Unlocking everything rules out a locked level as the reason why no next level starts.
    fixture.Facade().UnlockAllLevel();
    // Levels count from 0 while the number in the result text counts from 1: with 10 levels, last
    // is 9 and the text below contains "sw10".
    const int last = static_cast<int>(fixture.Facade().GetLevelSystem()->Levels.size()) - 1;
    fixture.Facade().LoadLevel(&fixture.LevelAt(last));
    fixture.Facade().ShowJieSuan_PanelInfo("win-sw" + std::to_string(last + 1) + "_cg1-null");
    fixture.StepSeconds(1.6f);
    fixture.Tap("NextStage_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    EXPECT_FALSE(fixture.Active("UiZZ"));
    EXPECT_EQ(fixture.Data().GetIntegerVariable("CurrScreen"), 1);
}

// The volume is set to 0.7 because the default is 1.0, so a sound that ignored the variable would
// fail. The record is cleared after the start-up, which leaves only what the block plays.
TEST(MainScene, KaiMenClip_PlaysTheDoorAtTheGameVolume) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Data().SetFloatVariable("Volume", 0.7f);
    fixture.audio->ClearPlayed();
    fixture.Facade().BlockStartExecution("KaiMenClip");
    // Must be fatal: with nothing played, reading element 0 below would be out of range.
    ASSERT_EQ(fixture.OneShots(), std::vector<std::string>{"door"});
    EXPECT_FLOAT_EQ(fixture.audio->Played()[0].volume, 0.7f);
}

}  // namespace
}  // namespace screens_test
