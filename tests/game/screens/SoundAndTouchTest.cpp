// Level music, sounds from animation events, the touch ripple and the scene loader.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "support/TestPaths.h"
#include "ui/ChangeBGMusic.h"
#include "ui/PlaySoundByAni.h"

namespace screens_test {
namespace {

engine::AudioSource& Music() {
    return *game::GameFacade::Instance()->BgAC;
}

// Runs the shipped scene with one extra object that plays sounds. The record is cleared last in
// SetUp, so the default music started with the scene is not counted by any test.
class Sounds : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.Start();
        // Created after Start, because loading the scene removes objects that were there before.
        player = engine::GameObject::Create("Animated")->AddComponent<game::PlaySoundByAni>();
        fixture.audio->ClearPlayed();
    }
    // The music that was started, oldest first.
    std::vector<std::string> MusicStarts() {
        std::vector<std::string> names;
        for (const engine::PlayedSound& sound : fixture.audio->Played())
            if (!sound.oneShot) names.push_back(sound.clip);
        return names;
    }
    // A level-like object whose flowchart switches the music in its block "Music".
    flow::Flowchart& LevelWithMusic(bool needRevert) {
        fixture.world.AddObjects(std::string(R"({"objects": [{"name": "LevelMusic", "components": [
            {"type": "Flowchart", "blocks": [{"name": "Music", "commands": [
              {"type": "ChangeBGMusic", "soundClip": "Audios/bg2", "needRevert": )") +
                                 (needRevert ? "true" : "false") + "}]}]}]}]}");
        fixture.Step();
        return *engine::GameObject::Find("LevelMusic")->GetComponent<flow::Flowchart>();
    }

    ScreensFixture fixture;
    game::PlaySoundByAni* player = nullptr;
};

TEST_F(Sounds, PlaySound_PlaysOnceAtTheGameVolume) {
    fixture.Data().SetFloatVariable("Volume", 0.6f);
    player->PlaySound(engine::Resources::Load<engine::AudioClip>("Audios/door"));
    ASSERT_EQ(fixture.audio->Played().size(), 1u);
    // Compares the full record, so the clip, the volume and the one-shot flag are checked
    // together.
    EXPECT_EQ(fixture.audio->Played()[0], (engine::PlayedSound{"door", 0.6f, true, false}));
}

// The text gives a clip and a delay: "door-0.5" must be silent at 0.45 s and heard by 0.55 s.
// Changing the volume to 0.25 in between tells the two possible moments of reading it apart.
TEST_F(Sounds, PlaySoundByIE_WaitsThenPlaysAtTheVolumeOfThatMoment) {
    player->PlaySoundByIE("door-0.5");
    fixture.StepSeconds(0.45f);
    EXPECT_TRUE(fixture.OneShots().empty());
    // The volume is read when the sound plays, not when it was asked for.
    fixture.Data().SetFloatVariable("Volume", 0.25f);
    fixture.StepSeconds(0.1f);
    ASSERT_EQ(fixture.OneShots(), std::vector<std::string>{"door"});
    EXPECT_FLOAT_EQ(fixture.audio->Played()[0].volume, 0.25f);
}

// The cases are no delay at all, a delay that is not a number, an empty delay, and a good delay of
// 0 with an unknown sound. The first two must also be named in the log.
TEST_F(Sounds, PlaySoundByIE_WithoutTwoGoodPieces_PlaysNothing) {
    for (const char* argument : {"door", "door-soon", "door-", "nosuchsound-0"}) {
        SCOPED_TRACE(argument);
        player->PlaySoundByIE(argument);
    }
    // Gives a delay of 0 time to run out, so the silence is not just a sound still to come.
    fixture.StepSeconds(0.2f);
    EXPECT_TRUE(fixture.OneShots().empty());
    EXPECT_TRUE(fixture.world.Log().Contains("\"door\" is not <sound>-<seconds>"));
    EXPECT_TRUE(fixture.world.Log().Contains("\"soon\" in \"door-soon\" is not a number of seconds"));
}

// The start record is what proves the rule: entering the block twice adds one "bg2", and
// destroying the level adds one "bg". Checking the current clip alone would miss a restart of the
// same music.
TEST_F(Sounds, LevelMusic_SwitchesOnce_AndTheDefaultComesBackWithTheLevelGone) {
    flow::Flowchart& level = LevelWithMusic(true);
    level.ExecuteBlock("Music");
    EXPECT_EQ(Music().clip->Name(), "bg2");
    EXPECT_TRUE(Music().IsPlaying());
    fixture.Step();
    // Entering it again with the same music playing does not restart it.
    level.ExecuteBlock("Music");
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"bg2"});

    engine::GameObject::Destroy(level.GetGameObject());
    // The default music is checked only after a frame has passed since the destroy call.
    fixture.Step();
    EXPECT_EQ(Music().clip->Name(), "bg");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(MusicStarts(), (std::vector<std::string>{"bg2", "bg"}));
}

// The same steps with needRevert false: the level goes, yet "bg2" stays and no second start is
// recorded.
TEST_F(Sounds, LevelMusicWithoutRevert_KeepsPlayingAfterTheLevel) {
    flow::Flowchart& level = LevelWithMusic(false);
    level.ExecuteBlock("Music");
    engine::GameObject::Destroy(level.GetGameObject());
    fixture.Step();
    EXPECT_EQ(Music().clip->Name(), "bg2");
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"bg2"});
}

// Needs no main scene, as the summary comes from the command's own clip: an error text while there
// is none, then the clip's name.
TEST(ChangeBGMusicCommand, Summary_NamesTheClipOrTheError) {
    testing_support::TestWorld world;
    game::ChangeBGMusic* command = engine::GameObject::Create("Flow")->AddComponent<game::ChangeBGMusic>();
    command->needRevert = false;
    EXPECT_EQ(command->GetSummary(), "Error: No sound clip selected");
    command->soundClip = engine::Resources::Load<engine::AudioClip>("Audios/bg2");
    EXPECT_EQ(command->GetSummary(), "bg2");
    EXPECT_EQ(command->GetButtonColor(), (flow::Color32{242, 209, 176, 255}));
}

// Two taps far apart are needed: the second shows that the ripple moves from where the first left
// it and starts over, though its animation state has the same name.
TEST(TouchRipple, EveryTap_RestartsTheRippleWhereItLanded) {
    ScreensFixture fixture;
    fixture.Start();
    engine::GameObject* ripple = fixture.Object("ClickAnim");
    auto* animator = ripple->GetComponent<engine::Animator>();

    struct Tap {
        float x, y;
    };
    for (const Tap tap : {Tap{300.0f, 500.0f}, Tap{800.0f, 1500.0f}}) {
        SCOPED_TRACE(tap.x);
        fixture.TapAt(tap.x, tap.y);
        // The expected point comes from the main camera, so the test holds if the camera is moved.
        // Only x and y are compared with it; the ripple's depth is checked against 0 by itself.
        const engine::Vector3 world = engine::Camera::Main()->ScreenToWorldPoint({tap.x, tap.y, 0.0f});
        const engine::Vector3 at = ripple->GetTransform()->Position();
        EXPECT_NEAR(at.x, world.x, 1e-4f);
        EXPECT_NEAR(at.y, world.y, 1e-4f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
        EXPECT_EQ(animator->CurrentState(), "ClickAnim");
        // Two frames since the press: the ripple runs from its start again.
        EXPECT_LT(animator->NormalizedTime(), 0.15f);
    }
}

// Start is left out on purpose, so the main scene can only come from the component. Finding
// UICanvas shows that the scene was loaded, and the missing Loader shows that it replaced the old
// objects instead of joining them.
TEST(LoadingComponent, SwitchesToItsSceneOnceStarted) {
    ScreensFixture fixture;
    fixture.world.AddObjects(R"({"objects": [{"name": "Loader", "components": [
        {"type": "Loading", "sceneName": "Scenes/Main"}]}]})");
    // The switch must be complete within two frames of adding the object.
    fixture.Step(2);
    EXPECT_NE(engine::GameObject::Find("UICanvas"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Loader"), nullptr);
}

}  // namespace
}  // namespace screens_test
