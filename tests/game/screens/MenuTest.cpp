// The menu and the tutorial of the shipped main scene: the scene mask while they are shown, the
// volume slider and the data flowchart's "Volume_Changed", saved volumes at start-up, and the
// tutorial's animation with its sounds.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "ui/CaiDan_Panel.h"

namespace screens_test {
namespace {

using engine::SettingsStore;

// Asks the facade afresh on each call, so it may be used only once Start has loaded the scene. The
// reference belongs to that scene and must not be kept beyond it.
engine::AudioSource& Music() {
    return *game::GameFacade::Instance()->BgAC;
}

// Each test starts inside level 0 with the menu opened by its own button, so the stack has
// Top_Panel under CaiDan_Panel.
class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without this the level load would put the tutorial on top, and the tap on the menu
        // button would not start from the plain level screen.
        SettingsStore::SetInt("_FirstEnterLevel", 1);
        fixture.Start();
        fixture.Facade().LoadLevel(&fixture.LevelAt(0));
        fixture.Step();
        fixture.Tap("Menu_Bt");
        ASSERT_EQ(fixture.StackNames().back(), "CaiDan_Panel");
    }
    engine::Slider& VolumeSlider() { return *fixture.Object("VolumeSlider")->GetComponent<engine::Slider>(); }

    ScreensFixture fixture;
};

TEST_F(Menu, WhileShown_TheSceneMaskIsUp) {
    EXPECT_TRUE(fixture.Active("ZZ"));
    fixture.Tap("CaiDan_Panel/Close_Bt");
    EXPECT_EQ(fixture.StackNames().back(), "Top_Panel");
    EXPECT_FALSE(fixture.Active("ZZ"));
}

// Both panels use the one mask object, so closing the upper one could leave the lower one without
// it. The check after the close guards the order: first the tutorial's exit, then the menu's
// resume.
TEST_F(Menu, TutorialOverTheMenu_LeavesTheMaskUpWhenItCloses) {
    fixture.Tap("Help_Bt");
    EXPECT_EQ(fixture.StackNames().back(), "XinShouJiaoCheng_Panel");
    fixture.Tap("XinShou_Close");
    // The tutorial's exit dropped the mask; the menu, resumed, raises it again.
    EXPECT_EQ(fixture.StackNames().back(), "CaiDan_Panel");
    EXPECT_TRUE(fixture.Active("ZZ"));
}

// A press at the slider's middle gives a value near 0.5, and the later checks use the value really
// reached. The music runs at 0.4 of the game volume: a value of 0.5 gives Volume 0.5 and BGVolume
// 0.2, both in the data flowchart and in the saved settings.
TEST_F(Menu, DraggingTheSlider_SetsBothVolumesAppliesAndSavesThem) {
    engine::Vector2 middle;
    ASSERT_TRUE(engine::Input::ScreenPointOf(*fixture.Object("VolumeSlider"), middle));
    engine::Input::InjectPointerDown(middle);
    // A frame between press and release lets the slider handle the press before the pointer goes
    // up.
    fixture.Step();
    engine::Input::InjectPointerUp(middle);
    fixture.Step();

    const float value = VolumeSlider().Value();
    ASSERT_NEAR(value, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(fixture.Data().GetFloatVariable("Volume"), value);
    EXPECT_FLOAT_EQ(fixture.Data().GetFloatVariable("BGVolume"), 0.4f * value);
    EXPECT_FLOAT_EQ(Music().volume, 0.4f * value);
    EXPECT_FLOAT_EQ(SettingsStore::GetFloat("_Volume"), value);
    EXPECT_FLOAT_EQ(SettingsStore::GetFloat("_BGVolume"), 0.4f * value);
}

TEST_F(Menu, ChangeNotMadeByThePlayer_ChangesNoVolume) {
    VolumeSlider().SetValueWithoutNotify(0.2f);
    fixture.Object("CaiDan_Panel")->GetComponent<game::CaiDan_Panel>()->OnVolumeChanged(false);
    EXPECT_FLOAT_EQ(fixture.Data().GetFloatVariable("Volume"), 1.0f);
    EXPECT_FLOAT_EQ(Music().volume, 0.4f);
    // Passes when the key was never saved or when it holds exactly 0.4; only a different saved
    // value fails.
    EXPECT_FALSE(SettingsStore::HasKey("_BGVolume") && SettingsStore::GetFloat("_BGVolume") != 0.4f);
}

// The settings are stored between the fixture's construction and Start, so they are in place when
// the scene reads them. The pair keeps the usual ratio, 0.4 * 0.3 = 0.12, and the slider has to
// show the 0.3.
TEST(MenuVolumes, SavedVolumes_AreAppliedAtStartUp) {
    ScreensFixture fixture;
    SettingsStore::SetFloat("_Volume", 0.3f);
    SettingsStore::SetFloat("_BGVolume", 0.12f);
    SettingsStore::SetInt("_IsBgMusicOn", 1);
    fixture.Start();
    EXPECT_FLOAT_EQ(fixture.Data().GetFloatVariable("Volume"), 0.3f);
    EXPECT_FLOAT_EQ(fixture.Data().GetFloatVariable("BGVolume"), 0.12f);
    EXPECT_FLOAT_EQ(Music().volume, 0.12f);
    EXPECT_FLOAT_EQ(fixture.Object("VolumeSlider")->GetComponent<engine::Slider>()->Value(), 0.3f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip->Name(), "bg");

    fixture.audio->ClearPlayed();
    // Storing an item plays a sound, which shows that the loaded volume reaches new one-shots and
    // not only the variable.
    fixture.Facade().StoreItem("1");
    ASSERT_FALSE(fixture.audio->Played().empty());
    EXPECT_EQ(fixture.audio->Played().front().clip, "Get");
    EXPECT_FLOAT_EQ(fixture.audio->Played().front().volume, 0.3f);
}

// Nothing is stored for _FirstEnterLevel here, so this counts as a first run. The level load
// itself must then write the 1 that keeps the tutorial away from later runs.
TEST(Tutorial, FirstLevelLoad_PlaysTheTutorialWithItsSounds_CloseStopsIt) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("Start_Bt");
    // Drops what the start-up and the start button played, since the click counts below are exact.
    fixture.audio->ClearPlayed();
    fixture.Tap("Level_1");
    fixture.Tap("Level_1");
    ASSERT_EQ(fixture.StackNames().back(), "XinShouJiaoCheng_Panel");
    EXPECT_EQ(SettingsStore::GetInt("_FirstEnterLevel"), 1);
    EXPECT_TRUE(fixture.Active("ZZ"));
    auto* animator = fixture.Object("Tutorial")->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->CurrentState(), "xinShouJiaoCheng");

    // Three lines appear with a click each; the hand's tap clicks 0.15 s after its event.
    fixture.StepSeconds(2.5f);
    EXPECT_EQ(fixture.OneShots(), (std::vector<std::string>{"click", "click", "click"}));
    // Brings the total to 2.7 s. The record is not cleared in between, so the fourth click is
    // counted on top of the first three.
    fixture.StepSeconds(0.2f);
    EXPECT_EQ(fixture.OneShots().size(), 4u);
    for (const engine::PlayedSound& sound : fixture.audio->Played())
        if (sound.oneShot) {
            EXPECT_FLOAT_EQ(sound.volume, 1.0f);
        }

    fixture.Tap("XinShou_Close");
    EXPECT_EQ(fixture.StackNames().back(), "Top_Panel");
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(fixture.Active("ZZ"));
}

// Repeats the taps of the first run with the flag already at 1, so the flag alone accounts for the
// tutorial staying closed and its animator disabled.
TEST(Tutorial, LaterRuns_StartLevelsWithoutIt) {
    ScreensFixture fixture;
    SettingsStore::SetInt("_FirstEnterLevel", 1);
    fixture.Start();
    fixture.Tap("Start_Bt");
    fixture.Tap("Level_1");
    fixture.Tap("Level_1");
    EXPECT_EQ(fixture.StackNames().back(), "Top_Panel");
    EXPECT_FALSE(fixture.Object("Tutorial")->GetComponent<engine::Animator>()->Enabled());
}

}  // namespace
}  // namespace screens_test
