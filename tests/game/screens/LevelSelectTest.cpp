// The level select screen of the shipped main scene: a first tap selects a level (it pulses and
// gets the marker), a second tap on it plays it, locked levels ignore taps.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"

namespace screens_test {
namespace {

// Reads a selection from three signs: firstClick, which is true while a button is idle and false
// once it is selected; the button whose anchor is the parent of the marker Xzgq_Qc; and the
// button's scale, which rises above 1 while it pulses. Each test starts on the level select,
// reached through the start button. Some then tap, while others change levels through the facade
// or the level system and check that the buttons follow. Buttons are named from 1 but LevelAt
// counts from 0, so Level_1 plays LevelAt(0).
class LevelSelect : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.Start();
        fixture.Tap("Start_Bt");
        ASSERT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    }

    // The number must belong to a button in the scene, because the object and its component are
    // used without a check.
    game::LevelEvent& Button(int number) {
        return *fixture.Object("Level_" + std::to_string(number))->GetComponent<game::LevelEvent>();
    }
    // The level button whose anchor holds the current-level marker, or 0.
    int MarkedButton() {
        // The marker is moved between buttons by changing its parent, so the parent alone tells
        // where it is.
        const engine::Transform* parent = fixture.Object("Xzgq_Qc")->GetTransform()->Parent();
        // Only the first three buttons are searched; a marker on a later one would also give 0.
        for (int number = 1; number <= 3; ++number)
            if (parent == Button(number).qcPoint.Get()) return number;
        return 0;
    }
    // One axis stands for the whole scale; an idle button is at 1.
    float Scale(int number) { return Button(number).GetTransform()->LocalScale().x; }

    ScreensFixture fixture;
};

TEST_F(LevelSelect, OneButtonPerCatalogueEntryInOrder_LockedOnesGrey) {
    const auto& buttons = fixture.Facade().GetlevelGoList();
    // Fatal on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(buttons.size(), fixture.Facade().GetLevelSystem()->Levels.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(buttons[i]);
        EXPECT_EQ(buttons[i]->Name(), "Level_" + std::to_string(i + 1));
        // Compares addresses: the button must point at the catalogue entry itself, so that a later
        // change such as an unlock is seen through it.
        EXPECT_EQ(buttons[i]->level, &fixture.LevelAt(static_cast<int>(i)));
        const engine::Material* look = buttons[i]->mImage->material;
        // No material is the normal look. The comparison works both ways: locked needs greyscale,
        // unlocked must not have it.
        EXPECT_EQ(look != nullptr && look->Greyscale(), !buttons[i]->level->UnLock);
    }
    // These two make sure the loop has met both an unlocked and a locked level.
    EXPECT_TRUE(fixture.LevelAt(0).UnLock);
    EXPECT_FALSE(fixture.LevelAt(1).UnLock);
}

TEST_F(LevelSelect, FirstTapSelects_SecondTapLoadsAtNormalScale) {
    fixture.Tap("Level_1");
    EXPECT_FALSE(Button(1).firstClick);
    EXPECT_EQ(MarkedButton(), 1);
    EXPECT_TRUE(fixture.Active("Xzgq_Qc"));
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    fixture.StepSeconds(0.15f);
    EXPECT_GT(Scale(1), 1.0f) << "the selected button pulses";

    fixture.Tap("Level_1");
    EXPECT_TRUE(Button(1).firstClick);
    // Stopping the pulse must also undo the enlargement it had reached.
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    // A pulse still running would have changed the scale again by now.
    fixture.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f) << "the pulse was stopped";
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(0));
    // The first level load of the first run adds the tutorial to the in-level panels.
    EXPECT_EQ(fixture.StackNames(), (std::vector<std::string>{"ItemInventoryTab_Panel", "AD_Panel",
                                                              "Top_Panel", "XinShouJiaoCheng_Panel"}));
}

TEST_F(LevelSelect, LockedLevelTap_ChangesNothing) {
    fixture.Tap("Level_1");
    // Tapped twice because on an unlocked level the second tap is the one that plays. Neither may
    // take the selection away from level 1.
    fixture.Tap("Level_2");
    fixture.Tap("Level_2");
    EXPECT_FALSE(Button(1).firstClick);
    EXPECT_TRUE(Button(2).firstClick);
    EXPECT_EQ(MarkedButton(), 1);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
}

TEST_F(LevelSelect, TappingAnotherLevel_MovesTheSelection) {
    // On a first run level 2 is locked and would ignore the tap.
    fixture.Facade().UnlockAllLevel();
    fixture.Tap("Level_1");
    // Gives the pulse time to enlarge button 1, so the reset to 1 below has something to undo.
    fixture.StepSeconds(0.1f);
    fixture.Tap("Level_2");
    EXPECT_TRUE(Button(1).firstClick);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_FALSE(Button(2).firstClick);
    EXPECT_EQ(MarkedButton(), 2);
    fixture.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_GT(Scale(2), 1.0f);

    // Level 1 is idle again: a tap selects it rather than playing it.
    fixture.Tap("Level_1");
    EXPECT_FALSE(Button(1).firstClick);
    EXPECT_TRUE(Button(2).firstClick);
    EXPECT_EQ(MarkedButton(), 1);
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
}

TEST_F(LevelSelect, SelectionAfterTheTappedButtonInTheList_StillEndsAtOneSelected) {
    fixture.Facade().UnlockAllLevel();
    // The reverse of the order above: the old selection now comes after the tapped button in the
    // list, so a pass over the buttons reaches the new one first. Clearing the old selection must
    // not depend on that order.
    fixture.Tap("Level_3");
    fixture.Tap("Level_1");
    EXPECT_FALSE(Button(1).firstClick);
    EXPECT_TRUE(Button(2).firstClick);
    EXPECT_TRUE(Button(3).firstClick);
    EXPECT_FLOAT_EQ(Scale(3), 1.0f);
    EXPECT_EQ(MarkedButton(), 1);
}

TEST_F(LevelSelect, LoadingALevelElsewhere_MovesTheMarkerToItsButton) {
    fixture.Facade().UnlockAllLevel();
    fixture.Tap("Level_1");
    // Index 2 is the third level, hence button 3, although button 1 was the one selected.
    fixture.Facade().LoadLevel(&fixture.LevelAt(2));
    EXPECT_EQ(MarkedButton(), 3);
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(2));
}

TEST_F(LevelSelect, WinningUnlocksTheNextButton_ItThenPlays) {
    // Reports level 1 as won without playing it. That shows its pass mark and takes the grey
    // material off button 2.
    fixture.Facade().UpdateLevelInfo2(fixture.LevelAt(0));
    EXPECT_TRUE(Button(1).pass_Img->ActiveSelf());
    EXPECT_EQ(Button(2).mImage->material, nullptr);
    fixture.Tap("Level_2");
    fixture.Tap("Level_2");
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(1));
    // Only the first panel is compared: it is enough to show that the level select has given way
    // to the level.
    EXPECT_EQ(fixture.StackNames().front(), "ItemInventoryTab_Panel");
}

TEST_F(LevelSelect, ReadingTheCatalogueAgain_LeavesNoButtonOnAnOldEntry) {
    game::LevelSystem& system = *fixture.Facade().GetLevelSystem();
    // Reading again can move the storage of Levels, which would leave pointers held by the buttons
    // aimed at old entries.
    system.LoadLevels();
    for (const engine::Ref<game::LevelEvent>& button : system.LevelGOList) {
        ASSERT_TRUE(button);
        const game::Level* level = button->level;
        // The pointer is only compared with the bounds of the storage and never followed, because
        // a stale one could not be read. Null is fine too: it means the button is not bound.
        const bool inCatalogue =
            level >= system.Levels.data() && level < system.Levels.data() + system.Levels.size();
        EXPECT_TRUE(level == nullptr || inCatalogue) << button->Name();
    }
    // Bound again, the buttons play the entries just read.
    system.InitLevelInfo();
    fixture.Tap("Level_1");
    fixture.Tap("Level_1");
    EXPECT_EQ(fixture.Facade().GetCurrLevel(), &fixture.LevelAt(0));
}

}  // namespace
}  // namespace screens_test
