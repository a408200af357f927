// The home screen of the shipped main scene: the start button, the opening animation, the
// real-name check with the device identity and its renewal asked for from the SDK's thread.
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "game/Level_Panel.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/Home_Panel.h"

namespace screens_test {
namespace {

using engine::SettingsStore;
using game::Home_Panel;

// Drives the shipped main scene through ScreensFixture and checks what a tap, an SDK call or a
// direct method call leaves behind: the stored identity, the calls recorded by otherSdk, the panel
// stack and which objects are active. Each HomeScreen test builds its own fixture. Settings a test
// depends on are written after the fixture is built but before Start, because the scene acts on
// them from there on. LooksLikeUUID and RealNameCall state the expected form of an identity and of
// the recorded call that carries it.
bool LooksLikeUUID(const std::string& text) {
    // Static, so the pattern is compiled once. regex_match must cover the whole text, so stray
    // characters before or after the 36 fail, and so do upper-case digits.
    static const std::regex pattern("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, pattern);
}

// The result is compared as a whole with a recorded call, so its spelling has to match the
// recorder's entry exactly.
std::string RealNameCall(const std::string& uuid) {
    return "Tap.CheckRealNameInfoByUUID(" + uuid + ")";
}

TEST(HomeIdentity, NewUUIDs_AreRandomVersionFourInGroups) {
    const std::string first = Home_Panel::NewUUID();
    const std::string second = Home_Panel::NewUUID();
    EXPECT_TRUE(LooksLikeUUID(first)) << first;
    EXPECT_NE(first, second);
    // Index 14 opens the third group (8 + 1 + 4 + 1 = 14) and holds the version. Index 19 opens
    // the fourth group (14 + 4 + 1) and holds the variant, which may be 8, 9, a or b.
    EXPECT_EQ(first[14], '4');
    EXPECT_NE(std::string("89ab").find(first[19]), std::string::npos);
}

TEST(HomeScreen, FirstRun_CreatesSavesAndSendsTheIdentity) {
    ScreensFixture fixture;
    fixture.Start();
    const std::string uuid = SettingsStore::GetString(Home_Panel::kUserUUIDKey);
    EXPECT_TRUE(LooksLikeUUID(uuid)) << uuid;
    // Comparing the whole list also proves that the check was sent exactly once.
    EXPECT_EQ(fixture.otherSdk->Calls(), std::vector<std::string>{RealNameCall(uuid)});
    // Reading the file itself shows the identity was saved to disk during Start, not just kept in
    // memory.
    EXPECT_NE(game_test::ReadRaw(fixture.world.DataDir() / "settings.json").find(uuid), std::string::npos);
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
}

TEST(HomeScreen, LaterRun_SendsTheStoredIdentityUnchanged) {
    ScreensFixture fixture;
    const std::string stored = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
    SettingsStore::SetString(Home_Panel::kUserUUIDKey, stored);
    fixture.Start();
    // The extra frames would bring out a late second call or a replaced identity.
    fixture.Step(3);
    EXPECT_EQ(SettingsStore::GetString(Home_Panel::kUserUUIDKey), stored);
    EXPECT_EQ(fixture.otherSdk->Calls(), std::vector<std::string>{RealNameCall(stored)});
}

TEST(HomeScreen, ChangeUserUUIDFromTheSdkThread_RenewsTheIdentityOnTheNextFrame) {
    ScreensFixture fixture;
    fixture.Start();
    const std::string old = SettingsStore::GetString(Home_Panel::kUserUUIDKey);
    // A real second thread makes the call. It is joined before anything is read, and no frame runs
    // in between, so the next checks see only what the call itself did.
    std::thread sdk(
        [] { QBPluginSDK::QBPluginSDKMgr::QBPluginListener()->onCallFunc("ChangeUserUUID", "{}"); });
    sdk.join();
    // Only a flag was set on the SDK's thread.
    EXPECT_EQ(SettingsStore::GetString(Home_Panel::kUserUUIDKey), old);
    // The one call is the check sent by Start.
    EXPECT_EQ(fixture.otherSdk->Calls().size(), 1u);

    fixture.Step();
    const std::string renewed = SettingsStore::GetString(Home_Panel::kUserUUIDKey);
    EXPECT_TRUE(LooksLikeUUID(renewed));
    EXPECT_NE(renewed, old);
    // The order matters: the check from Start carries the old identity, and the renewal sends the
    // new one after it.
    EXPECT_EQ(fixture.otherSdk->Calls(),
              (std::vector<std::string>{RealNameCall(old), RealNameCall(renewed)}));
    EXPECT_NE(game_test::ReadRaw(fixture.world.DataDir() / "settings.json").find(renewed), std::string::npos);
    // A renewal request that stayed set after being handled would send a third call in these
    // frames.
    fixture.Step(2);
    EXPECT_EQ(fixture.otherSdk->Calls().size(), 2u) << "one renewal per event";
}

TEST(HomeScreen, StartButton_LeavesForTheLevelSelect) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("Start_Bt");
    // The whole stack is compared, so the home screen has to be gone from it and not merely
    // covered.
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    EXPECT_FALSE(fixture.Object("Home_Panel")->ActiveSelf());
    EXPECT_FLOAT_EQ(fixture.Object("Level_Panel")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST(HomeScreen, StartButton_WhileTheOpeningAnimationIsDue_DoesNothing) {
    ScreensFixture fixture;
    // The value 1 makes the opening animation due. Tests that leave the key unset get a start
    // button that works.
    SettingsStore::SetInt(Home_Panel::kFirstPlayOpeningAniKey, 1);
    fixture.Start();
    fixture.Tap("Start_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
    EXPECT_TRUE(fixture.Object("Home_Panel")->ActiveSelf());
}

TEST(HomeScreen, OpeningAnimation_HidesTheScreensAndPlacesACopyAtTheOrigin) {
    ScreensFixture fixture;
    SettingsStore::SetInt(Home_Panel::kFirstPlayOpeningAniKey, 1);
    fixture.Start();
    engine::GameObject* opening = engine::GameObject::Create("OpeningAni");
    // The original stands away from the origin and is switched off, so a copy that simply kept its
    // position would be caught by the last check.
    opening->GetTransform()->SetPosition({5.0f, 5.0f, 0.0f});
    opening->SetActive(false);
    auto* home = fixture.Object("Home_Panel")->GetComponent<Home_Panel>();
    home->OpeningAni = opening;
    // Only x is expected to change, from 3.75 to 0. The y of -0.98 and the z of -10 must survive.
    engine::Camera::Main()->GetTransform()->SetPosition({3.75f, -0.98f, -10.0f});

    home->FirsrtPlayOpeningAni();
    EXPECT_FALSE(fixture.Object("Home_Panel")->ActiveSelf());
    EXPECT_FLOAT_EQ(fixture.Object("Level_Panel")->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(engine::Camera::Main()->GetTransform()->Position(), engine::Vector3(0.0f, -0.98f, -10.0f));
    // The copy is looked up under the original's name, so it must carry that name unchanged; the
    // pointer comparison below tells the two apart.
    engine::GameObject* copy = engine::GameObject::Find("OpeningAni");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, opening);
    EXPECT_EQ(copy->GetTransform()->Position(), engine::Vector3(0.0f));
}

TEST(HomeScreen, OpeningAnimationNotDue_ChangesNothing) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Object("Home_Panel")->GetComponent<Home_Panel>()->FirsrtPlayOpeningAni();
    EXPECT_TRUE(fixture.Object("Home_Panel")->ActiveSelf());
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
}

TEST(HomeScreen, ComingHomeFromALevel_RemovesTheLevelScene) {
    ScreensFixture fixture;
    fixture.Start();
    fixture.Tap("Start_Bt");
    // The first tap selects the level and the second plays it. The first load of a first run
    // brings up the tutorial, which is closed before the menu button is used.
    fixture.Tap("Level_1");
    fixture.Tap("Level_1");
    fixture.Tap("XinShou_Close");
    engine::GameObject* level = fixture.Facade().GetLevelSystem()->CurrLevel_Go.Get();
    ASSERT_NE(level, nullptr);

    fixture.Tap("Menu_Bt");
    // Only the top is checked, since the menu opens over the panels of the running level.
    EXPECT_EQ(fixture.StackNames().back(), "CaiDan_Panel");
    fixture.Tap("CaiDan_Panel/Home_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Home_Panel"});
    EXPECT_TRUE(fixture.Object("Home_Panel")->ActiveSelf());
    // The Ref is asked again instead of using the raw pointer taken above, which says nothing
    // about whether the object still exists.
    EXPECT_FALSE(fixture.Facade().GetLevelSystem()->CurrLevel_Go);
    EXPECT_FALSE(fixture.Active("ZZ"));
    EXPECT_FALSE(fixture.Active("UiZZ"));
}

}  // namespace
}  // namespace screens_test
