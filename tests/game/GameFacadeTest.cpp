/*
 * Checks the game facade from start-up through level loading to masks and sounds, against the
 * fixture scene. The tests drive the facade through a FacadeFixture and read the effects back from
 * the panel stack, data flowchart, settings store, camera and recording back ends. Order matters:
 * the fixture's constructor opens the settings store and the first frame runs the start-up, so
 * stored keys a test wants start-up to see are written between the two. Two parameterised suites
 * hold the tables for variable strings and for camera layouts.
 */
#include <gtest/gtest.h>

#include "FacadeFixture.h"
#include "RecordingPanel.h"
#include "TestComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"
#include "game/Level_Panel.h"
#include "ui/Top_Panel.h"
#include "ui/UIManager.h"

namespace {

using engine::SettingsStore;
using engine::Vector3;
using game::Level;
using game::UIManager;
using game::UIPanelType;
using game_test::FacadeFixture;
using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Needs a loaded scene, since the main camera is dereferenced without a check.
Vector3 CameraPosition() {
    return engine::Camera::Main()->GetTransform()->Position();
}

// Compares with a tolerance because positions such as -0.98 have no exact float form. EXPECT
// rather than ASSERT lets one failure report all three axes.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// ---- Start-up

TEST(FacadeStartUp, FirstRunSeedsEveryKey) {
    FacadeFixture game;
    game.LoadAndStart();
    // The default of -1 differs from the seeded values, so a key that was not written fails here
    // instead of passing as 0.
    EXPECT_EQ(SettingsStore::GetFloat("_Volume", -1), 1.0f);
    EXPECT_EQ(SettingsStore::GetFloat("_BGVolume", -1), 0.4f);
    EXPECT_EQ(SettingsStore::GetInt("_IsBgMusicOn", -1), 1);
    EXPECT_EQ(SettingsStore::GetInt("_FirstEnterLevel", -1), 0);
    EXPECT_EQ(SettingsStore::GetInt("_FirstPlayOpeningAni", -1), 0);
}

// One volume key is enough to stop the seeding of the whole volume group: with _Volume stored as
// 0.3, the other two stay absent. The two first-time flags are handled one by one, so
// _FirstEnterLevel keeps its 1 while the missing _FirstPlayOpeningAni still gets 0.
TEST(FacadeStartUp, AnyVolumeKeyPresentSeedsNoVolumeKeyAndKeepsFlags) {
    FacadeFixture game;
    SettingsStore::SetFloat("_Volume", 0.3f);
    SettingsStore::SetInt("_FirstEnterLevel", 1);
    game.LoadAndStart();
    EXPECT_EQ(SettingsStore::GetFloat("_Volume"), 0.3f);
    EXPECT_FALSE(SettingsStore::HasKey("_BGVolume"));
    EXPECT_FALSE(SettingsStore::HasKey("_IsBgMusicOn"));
    EXPECT_EQ(SettingsStore::GetInt("_FirstEnterLevel"), 1);
    EXPECT_EQ(SettingsStore::GetInt("_FirstPlayOpeningAni", -1), 0);
}

// Warm-up enters and exits the panels one after another, so that they exist before play begins.
// Home_Panel comes last and gets no exit, which is why it alone remains on the stack. The
// comparison is exact, so a change in the warm-up order or a second entry fails the test.
TEST(FacadeStartUp, WarmsUpEveryPanelInOrderAndLeavesTheHomeScreenOnTop) {
    FacadeFixture game;
    game.LoadAndStart();
    // The panels of this fixture that record their calls, in the warm-up order.
    EXPECT_EQ(
        game_test::RecordingPanel::Calls(),
        (Names{"Achievement_Panel.OnEnter", "Achievement_Panel.OnExit", "ItemInventoryTab_Panel.OnEnter",
               "ItemInventoryTab_Panel.OnExit", "TiShi_Mall_Panel.OnEnter", "TiShi_Mall_Panel.OnExit",
               "CaiDan_Panel.OnEnter", "CaiDan_Panel.OnExit", "AD_Panel.OnEnter", "AD_Panel.OnExit",
               "GetItem_Panel.OnEnter", "GetItem_Panel.OnExit", "XinShouJiaoCheng_Panel.OnEnter",
               "XinShouJiaoCheng_Panel.OnExit", "Home_Panel.OnEnter"}));
    EXPECT_EQ(game.StackNames(), (Names{"Home_Panel"}));
    // Walks the enum by number, from 0 to the count less one, and so also covers the panels that
    // do not record their calls. This relies on the enumerators being numbered without gaps.
    for (int type = 0; type < game::kUIPanelTypeCount; ++type)
        EXPECT_NE(UIManager::Instance().FindPanel(static_cast<UIPanelType>(type)), nullptr) << type;
    EXPECT_NE(game.Facade().TopPanel(), nullptr);
    EXPECT_NE(game.Facade().LevelPanel(), nullptr);
    EXPECT_NE(game.Facade().jieSuanPanel(), nullptr);
    EXPECT_FALSE(game.Data().GetBooleanVariable("IsTest"));
    // The level select strip is hidden again after its warm-up.
    EXPECT_FALSE(game.Active("Grid"));
}

TEST(FacadeStartUp, BindsTheLevelButtonsGreyingLockedLevels) {
    FacadeFixture game;
    game.LoadAndStart();
    const auto& buttons = game.Facade().GetlevelGoList();
    ASSERT_EQ(buttons.size(), 4u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const game::LevelEvent& button = *buttons[i];
        // Compares addresses: the button has to point at the level object held by the level
        // system, not at a copy of it.
        EXPECT_EQ(button.level, &game.LevelAt(static_cast<int>(i)));
        // A locked level's button carries the shared grey material, compared by address, and an
        // unlocked one has no material set.
        EXPECT_EQ(button.mImage->material, button.level->UnLock ? nullptr : &engine::Material::Grey()) << i;
        EXPECT_FALSE(button.pass_Img->ActiveSelf());
    }
}

// ---- Data flowchart variables

struct VarCase {
    // A name, a value and a type letter joined by dashes: f for float, i for integer, b for
    // Boolean.
    const char* text;
    float speed;  // expected values afterwards; the flowchart starts with Speed 0, Count 0, Flag true
    int count;
    bool flag;
    const char* error;  // logged error, or empty
};

// Each row runs as a test of its own with a new fixture, so a variable set by one row cannot reach
// the next.
class SetDataFCVar : public ::testing::TestWithParam<VarCase> {};

TEST_P(SetDataFCVar, SetsTheNamedVariableOrChangesNothing) {
    FacadeFixture game;
    game.LoadAndStart();
    // With the flag true beforehand, a write of false can be told from no write: "Flag-0-b" ends
    // false, while the ignored "Flag-2-b" leaves it true.
    game.Data().SetBooleanVariable("Flag", true);
    // Drops the start-up messages, so that the check for an empty log below sees just what
    // SetDataFCVar writes.
    game.world.Log().Clear();
    const VarCase& c = GetParam();
    game.Facade().SetDataFCVar(c.text);
    EXPECT_FLOAT_EQ(game.Data().GetFloatVariable("Speed"), c.speed);
    EXPECT_EQ(game.Data().GetIntegerVariable("Count"), c.count);
    EXPECT_EQ(game.Data().GetBooleanVariable("Flag"), c.flag);
    // Tests the first character, so an empty text means that no error is expected. The log must
    // then have no lines at all, whatever their level. The message with front() is evaluated only
    // when that check fails, and at that point there is a line to show.
    if (*c.error)
        EXPECT_TRUE(game.world.Log().Contains(c.error));
    else
        EXPECT_TRUE(game.world.Log().Lines().empty()) << game.world.Log().Lines().front().message;
}

// The rows separate silent rejection from logged errors. "Speed--2-f" splits at each dash into
// Speed, an empty part, 2 and f; the third part is then 2, which is no type letter, so a negative
// number cannot be passed this way. "Flag-1-b-extra" is accepted with its fourth part ignored,
// whereas "Flag-1" has two parts and is logged as too short. "Count-99999999999-i" is beyond a
// 32-bit integer and is reported rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Strings, SetDataFCVar,
    ::testing::Values(VarCase{"Speed-5.5-f", 5.5f, 0, true, ""}, VarCase{"Count-3-i", 0, 3, true, ""},
                      VarCase{"Flag-0-b", 0, 0, false, ""}, VarCase{"Flag-1-b-extra", 0, 0, true, ""},
                      VarCase{"Flag-2-b", 0, 0, true, ""}, VarCase{"Flag-true-b", 0, 0, true, ""},
                      VarCase{"Count-3-x", 0, 0, true, ""},
                      VarCase{"Flag-1", 0, 0, true, "传入的字符，解析后总长度小于3"},
                      VarCase{"", 0, 0, true, "传入的字符，解析后总长度小于3"},
                      VarCase{"Speed--2-f", 0, 0, true, ""},
                      VarCase{"Speed-fast-f", 0, 0, true, "is not a number"},
                      VarCase{"Count-2.5-i", 0, 0, true, "is not a whole number"},
                      VarCase{"Count-99999999999-i", 0, 0, true, "is not a whole number"},
                      VarCase{"Missing-1-i", 0, 0, true, "Missing"}));

// The block's mark shows that it really ran. For an unknown name the lookup returns null and
// starting it logs an error, with the name joined straight onto the message.
TEST(FacadeBlocks, StartsADataBlockByNameAndLogsAMissingOne) {
    FacadeFixture game;
    game.LoadAndStart();
    game.Facade().BlockStartExecution("KaiMenClip");
    EXPECT_EQ(MarkCommand::Marks(), (Names{"KaiMenClip"}));
    EXPECT_EQ(game.Facade().FindDataFCBlock("Nope"), nullptr);
    game.Facade().BlockStartExecution("Nope");
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Error, "没找到BlockNope"));
}

// ---- Screen layout

struct LayoutCase {
    int sizeType;
    int initScreen;
    // When false, the camera has to stay where the test put it, and the camera field of the row is
    // not read.
    bool moves;
    Vector3 camera;  // where the camera ends when it moves
    bool left;
    bool right;
};

class LevelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LevelLayout, PlacesTheCameraAndShowsTheMoveButtons) {
    FacadeFixture game;
    game.LoadAndStart();
    const LayoutCase& c = GetParam();
    // No row of the table expects this position, so a camera that was left alone cannot be
    // mistaken for one that was placed.
    const Vector3 elsewhere{9.0f, 9.0f, -10.0f};
    engine::Camera::Main()->GetTransform()->SetPosition(elsewhere);
    game::Top_Panel& top = *game.Facade().TopPanel();
    // Both buttons start visible, so a row that expects false proves that the call hides them and
    // not that they were hidden already.
    top.LMove_Bt->GetGameObject()->SetActive(true);
    top.RMove_Bt->GetGameObject()->SetActive(true);

    // A level made here, outside the level system's list, is enough: the layout takes its values
    // from the object passed in.
    Level level;
    level.Id = 7;
    level.SizeType = c.sizeType;
    level.InitScreen = c.initScreen;
    game.Facade().SetLevelInitData(level);

    ExpectNear(CameraPosition(), c.moves ? c.camera : elsewhere);
    EXPECT_EQ(top.LMove_Bt->GetGameObject()->ActiveSelf(), c.left);
    EXPECT_EQ(top.RMove_Bt->GetGameObject()->ActiveSelf(), c.right);
    // Both variables take the level's values even in rows where the camera does not move.
    EXPECT_EQ(game.Data().GetIntegerVariable("CurrScreenType"), c.sizeType);
    EXPECT_EQ(game.Data().GetIntegerVariable("CurrScreen"), c.initScreen);
}

// Neighbouring screens lie 7.5 apart for size types 1 and 3, and 8.55 apart for 2 and 4. For type
// 3, screens 1, 2 and 3 put the camera at -3.75, 3.75 and 11.25. The left button shows when there
// is a screen with a lower number and the right one when there is a higher, so the middle screen
// of three shows both. A pair outside the table, such as type 4 with screen 0, leaves the camera
// alone and hides both buttons.
INSTANTIATE_TEST_SUITE_P(Table, LevelLayout,
                         ::testing::Values(LayoutCase{0, 2, true, {0, -0.98f, -10}, false, false},
                                           LayoutCase{1, 2, true, {3.75f, -0.98f, -10}, true, false},
                                           LayoutCase{1, 1, true, {-3.75f, -0.98f, -10}, false, true},
                                           LayoutCase{1, 3, false, {}, false, false},
                                           LayoutCase{2, 2, true, {4.275f, -0.98f, -10}, true, false},
                                           LayoutCase{2, 1, true, {-4.275f, -0.98f, -10}, false, true},
                                           LayoutCase{2, 3, false, {}, false, false},
                                           LayoutCase{3, 3, true, {11.25f, -0.98f, -10}, true, false},
                                           LayoutCase{3, 2, true, {3.75f, -0.98f, -10}, true, true},
                                           LayoutCase{3, 1, true, {-3.75f, -0.98f, -10}, false, true},
                                           LayoutCase{4, 3, true, {12.825f, -0.98f, -10}, true, false},
                                           LayoutCase{4, 2, true, {4.275f, -0.98f, -10}, true, true},
                                           LayoutCase{4, 1, true, {-4.275f, -0.98f, -10}, false, true},
                                           LayoutCase{4, 0, false, {}, false, false},
                                           LayoutCase{5, 1, false, {}, false, false}));

// Both halves use the same panel, so the second call has to undo the first: hide the clock again
// and bring the number back.
TEST(LevelLayoutTopBar, ShowsTheClockOrTheLevelNumber) {
    FacadeFixture game;
    game.LoadAndStart();
    game::Top_Panel& top = *game.Facade().TopPanel();
    Level level;
    level.Id = 12;
    level.NeedTime = true;
    game.Facade().SetLevelInitData(level);
    EXPECT_TRUE(top.Zhong_Img->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(top.LevelNum_Text->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(top.Zhen_Img->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);

    level.NeedTime = false;
    game.Facade().SetLevelInitData(level);
    EXPECT_FALSE(top.Zhong_Img->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(top.LevelNum_Text->GetGameObject()->ActiveSelf());
    // The wording follows from the fixture's default language, English.
    EXPECT_EQ(top.LevelNum_Text->text, "12 Order");
}

// The label is a static function of the language name and the number text, so no fixture is
// needed. French has no wording of its own and gets the English one.
TEST(LevelLayoutTopBar, LevelNumberFollowsTheSystemLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"Chinese", "第 12 单"},
                                                         {"ChineseSimplified", "第 12 单"},
                                                         {"ChineseTraditional", "第 12 單"},
                                                         {"Japanese", "第 12 食"},
                                                         {"Korean", "제 12 찬"},
                                                         {"French", "12 Order"}};
    for (const auto& [language, label] : cases)
        EXPECT_EQ(game::Top_Panel::LevelNumLabel(language, "12"), label);
}

// ---- Level loading

TEST(FacadeLoadLevel, ALockedLevelChangesNothingButTheLastLevelId) {
    FacadeFixture game;
    game.LoadAndStart();
    // Starts from a value that no level here uses, so the 1 found afterwards must have been
    // written by the call. It is the id of the level that was current, at index 0, and not of the
    // locked level that was asked for. The write therefore comes before the lock check, and the
    // rest of the load after it.
    game.Facade().lastLevelId = -1;
    game.Facade().LoadLevel(&game.LevelAt(1));
    EXPECT_EQ(game.Facade().lastLevelId, 1);
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(0));
    EXPECT_FALSE(game.Active("Beta"));
    EXPECT_EQ(game.StackNames(), (Names{"Home_Panel"}));
    EXPECT_TRUE(game.ads->calls.empty());
}

TEST(FacadeLoadLevel, FirstLoadShowsTheLevelTheInLevelPanelsAndTheTutorialOnce) {
    FacadeFixture game;
    game.LoadAndStart();
    // Masks up and music playing give the load something to hide and to stop; without them the
    // checks below would pass even if it did neither.
    game.Facade().ShowZzScence();
    flow::MusicManager::Instance().PlayMusic(engine::Resources::Load<engine::AudioClip>("Audios/bg"));
    game.Facade().LoadLevel(&game.LevelAt(0));

    EXPECT_TRUE(game.Active("Alpha"));
    EXPECT_FALSE(flow::MusicManager::Instance().IsMusicPlaying());
    // The tutorial goes on top of the three in-level panels, and Home_Panel has left the stack.
    EXPECT_EQ(game.StackNames(),
              (Names{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel", "XinShouJiaoCheng_Panel"}));
    // The stored flag turns to 1 with the first load, which is what keeps the tutorial off the
    // stack in the second load below.
    EXPECT_EQ(SettingsStore::GetInt("_FirstEnterLevel"), 1);
    EXPECT_FALSE(game.Active("ZZ"));
    EXPECT_FALSE(game.Active("UiZZ"));
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(0));
    ExpectNear(CameraPosition(), {0, -0.98f, -10});
    // The marker sits on the level's button anchor.
    engine::GameObject* marker = game.Facade().LevelPanel()->Xzgq_Qc->GetGameObject();
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->Parent()->Name(), "Anchor");
    EXPECT_EQ(marker->Parent()->Parent()->Name(), "Level_1");
    // The facade asks for the banner at the end of the frame.
    game.world.Step();
    EXPECT_EQ(game.ads->calls, (Names{"ShowBanner banner"}));

    // Takes the first level's object away before another level is loaded. The second load builds
    // the panel stack anew instead of adding to the old one, and lastLevelId becomes 1, the id of
    // the level just left.
    game.Facade().RemoveLevelGo();
    game.Facade().LoadLevel(&game.LevelAt(2));
    EXPECT_EQ(game.StackNames(), (Names{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
    EXPECT_EQ(game.Facade().lastLevelId, 1);
}

TEST(FacadeLoadLevel, NoTutorialWhenItWasShownInAnEarlierRun) {
    FacadeFixture game;
    // Stored before start-up, which keeps a flag that is already present, so the load finds 1 and
    // leaves the tutorial out.
    SettingsStore::SetInt("_FirstEnterLevel", 1);
    game.LoadAndStart();
    game.Facade().LoadLevel(&game.LevelAt(0));
    EXPECT_EQ(game.StackNames(), (Names{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
}

TEST(FacadeLoadLevel, AMissingSceneSkipsTheLayoutKeepsTheMasksAndStillBecomesCurrent) {
    FacadeFixture game;
    game.LoadAndStart();
    // Without this the lock check could end the load before the scene is looked up, and the
    // missing prefab would not be reported.
    game.Facade().UnlockAllLevel();
    game.Facade().ShowZzScence();
    game.Facade().LoadLevel(&game.LevelAt(3));
    EXPECT_TRUE(
        game.world.Log().Contains(engine::LogLevel::Error, "无法加载资源，路径为: Prefabs/Levels/Delta"));
    // SetLevelInitData would have written the level's size type here, so -1 shows that the layout
    // step was skipped. The masks stay up for the same reason, yet the level is still made
    // current.
    EXPECT_EQ(game.Data().GetIntegerVariable("CurrScreenType"), -1);
    EXPECT_TRUE(game.Active("ZZ"));
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(3));
}

TEST(FacadeLoadNextLevel, LoadsTheLevelAfterTheCurrentOne) {
    FacadeFixture game;
    game.LoadAndStart();
    // Level index 1 is locked in the fixture, so without this LoadNextLevel would be turned away
    // and the current level would not change.
    game.Facade().UnlockAllLevel();
    game.Facade().LoadLevel(&game.LevelAt(0));
    game.Facade().RemoveLevelGo();
    game.Facade().LoadNextLevel();
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(1));
    EXPECT_TRUE(game.Active("Beta"));
}

TEST(FacadeLoadNextLevel, AfterTheLastLevelResetsAndShowsTheLevelSelect) {
    FacadeFixture game;
    game.LoadAndStart();
    // Makes the last of the four levels current directly, because loading it would fail on its
    // missing scene.
    game.Levels().SetCurrLevel(&game.LevelAt(3));
    game.Facade().LoadNextLevel();
    // With no next level, the facade runs the reset block and opens the level select. The current
    // level stays the last one; it does not wrap round to the first.
    EXPECT_EQ(MarkCommand::Marks(), (Names{"ResetDataAndPopAll"}));
    EXPECT_EQ(game.StackNames().back(), "Level_Panel");
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(3));
}

TEST(FacadeResetCurrLevel, RebuildsTheCurrentLevelScene) {
    FacadeFixture game;
    game.LoadAndStart();
    game.Facade().LoadLevel(&game.LevelAt(0));
    engine::GameObject* first = engine::GameObject::Find("Alpha");
    game.Facade().ResetCurrLevel();
    // A frame passes before the second lookup, so that it does not depend on the old object being
    // removed at once.
    game.world.Step();
    engine::GameObject* second = engine::GameObject::Find("Alpha");
    ASSERT_NE(second, nullptr);
    // The old pointer is compared but not dereferenced, since its object may be gone by now.
    EXPECT_NE(second, first);
    EXPECT_EQ(game.Facade().lastLevelId, 1);
}

TEST(FacadeTestMode, PlaysTheLevelPlacedInTheSceneWithoutTheHomeScreen) {
    FacadeFixture game;
    game.Load();
    // Has to come after Load, which brings the facade into being, and before Start, whose frame
    // reads the flag. The tagged object must be in the scene by then too, because start-up looks
    // for the placed level.
    game.Facade().IsTest = true;
    game.world.AddObjects(R"({"objects": [{"name": "Gamma", "tag": "Level"}]})");
    game.Facade().ShowZzScence();
    game.Start();

    EXPECT_TRUE(game.Data().GetBooleanVariable("IsTest"));
    EXPECT_EQ(game.StackNames(), (Names{"AD_Panel", "Top_Panel", "ItemInventoryTab_Panel"}));
    // The object placed in the scene is matched to its entry in the level list, here index 2.
    EXPECT_EQ(game.Facade().GetCurrLevel(), &game.LevelAt(2));
    EXPECT_EQ(game.Levels().CurrLevel_Go->Name(), "Gamma");
    EXPECT_FALSE(game.Active("ZZ"));
    // The position of screen 2 for size types 2 and 4 in the layout table, so start-up applies the
    // layout to the placed level as well.
    ExpectNear(CameraPosition(), {4.275f, -0.98f, -10});

    // No tutorial and no adverts on a level load in test mode.
    game.Facade().LoadLevel(&game.LevelAt(0));
    // The banner is requested at the end of a frame, so without this step the empty advert list
    // would prove nothing.
    game.world.Step();
    EXPECT_EQ(game.StackNames(), (Names{"ItemInventoryTab_Panel", "AD_Panel", "Top_Panel"}));
    EXPECT_TRUE(game.ads->calls.empty());
}

// ---- Masks, sounds

TEST(FacadeMasks, ShowAndHideBothMasksAndResetThePanelsForTheSettlementAnimation) {
    FacadeFixture game;
    game.LoadAndStart();
    game.Facade().ShowZzScence();
    EXPECT_TRUE(game.Active("ZZ"));
    EXPECT_TRUE(game.Active("UiZZ"));
    game.Facade().HideZzScence();
    EXPECT_FALSE(game.Active("ZZ"));
    EXPECT_FALSE(game.Active("UiZZ"));
    // Brings the masks back after they were hidden and replaces the home screen with the three
    // in-level panels, in the same order as a test mode start.
    game.Facade().ShowZzScence_JSAni();
    EXPECT_TRUE(game.Active("ZZ"));
    EXPECT_EQ(game.StackNames(), (Names{"AD_Panel", "Top_Panel", "ItemInventoryTab_Panel"}));
}

TEST(FacadeSounds, StoreItemPlaysThePickUpSoundAtTheDataVolume) {
    FacadeFixture game;
    game.LoadAndStart();
    // Differs from the seeded volumes 1.0 and 0.4, so a sound at 0.25 must have taken its volume
    // from the flowchart variable.
    game.Data().SetFloatVariable("Volume", 0.25f);
    game.Facade().StoreItem("3");
    // Stops the test here if nothing was played, as the next line reads the first entry.
    ASSERT_EQ(game.audio->Played().size(), 1u);
    EXPECT_EQ(game.audio->Played()[0], (engine::PlayedSound{"Get", 0.25f, true, false}));
}

TEST(FacadeSounds, ChangeBGACPlaysTheNewMusic) {
    FacadeFixture game;
    game.LoadAndStart();
    game.Facade().ChangeBGAC("Audios/bg");
    // The source is dereferenced next, so a missing one has to end the test. The clip is later
    // known by the last part of its path, "bg".
    ASSERT_TRUE(game.Facade().BgAC);
    EXPECT_TRUE(game.Facade().BgAC->IsPlaying());
    ASSERT_FALSE(game.audio->PlayingNow().empty());
    EXPECT_EQ(game.audio->PlayingNow().back().clip, "bg");
}

}  // namespace
