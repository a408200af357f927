/*
 * Runs sound, music and settings commands inside flowchart blocks and checks their effect from
 * outside. The sound cases use a silent backend that records what was played, and step frames to
 * follow waiting and fading. The settings cases save variables to a store in a temporary folder,
 * overwrite them and load them back. Records placed after a command show when the block moved past
 * it.
 */
#include "FlowFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"
#include "flow/MusicManager.h"
#include "flow/commands/PlaySound.h"
#include "flow/commands/SaveVariable.h"
#include "flow/commands/SetMusicVolume.h"
#include "support/TestPaths.h"

namespace flow_test {
namespace {

using Labels = std::vector<std::string>;

class Sounds : public FlowTest {
  protected:
    // Installed before the clip is loaded and before a command can play, so the cases can inspect
    // playback through this reference.
    engine::SilentAudioBackend& backend = engine::Audio::UseSilentBackend();
    const engine::AudioClip* get = engine::Resources::Load<engine::AudioClip>("Audios/Get");
    flow::Flowchart* flowchart = MakeFlowchart("Level");
    flow::Block* block = flowchart->AddBlock("Main");
};

TEST_F(Sounds, PlaySoundPlaysOnceAtItsVolumeAndCanWaitForTheEnd) {
    ASSERT_NE(get, nullptr);
    auto* play = block->AddCommand<flow::PlaySound>();
    play->soundClip = get;
    play->volume = flow::FloatSlot(0.4f);
    play->waitUntilFinished = true;
    // Runs only once PlaySound lets the block continue, so its label marks the end of the wait.
    AddRecord(block, "after");
    flowchart->ExecuteBlock(block);
    ASSERT_EQ(backend.Played().size(), 1u);
    EXPECT_EQ(backend.Played()[0], (engine::PlayedSound{"Get", 0.4f, true, false}));
    const int frames = FramesUntil([&] { return !Seen().empty(); });
    // Frames are 1/60 of a second, and waiting can only end on a frame. A clip of 0.51 seconds,
    // for example, would end after 31 frames or 0.517 seconds, so one frame of tolerance is
    // allowed, plus a little for rounding.
    EXPECT_NEAR(frames / 60.0f, get->Length(), 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(play->GetSummary(), "Get");
    play->soundClip = nullptr;
    EXPECT_EQ(play->GetSummary(), "Error: No sound clip selected");
}

TEST_F(Sounds, MusicPlaysStopsAndFades) {
    const engine::AudioClip* bg = engine::Resources::Load<engine::AudioClip>("Audios/bg");
    ASSERT_NE(bg, nullptr);
    flow::MusicManager& music = flow::MusicManager::Instance();
    music.PlayMusic(bg);
    music.PlayMusic(bg);
    EXPECT_TRUE(music.IsMusicPlaying());
    EXPECT_EQ(backend.Played().size(), 1u) << "the clip already playing is not restarted";

    auto* volume = block->AddCommand<flow::SetMusicVolume>();
    volume->volume = flow::FloatSlot(0.2f);
    volume->fadeDuration = 1.0f;
    volume->waitUntilFinished = true;
    AddRecord(block, "faded");
    flowchart->ExecuteBlock(block);
    Frames(30);
    // The fade runs from 1.0 to 0.2 over 60 frames, so halfway it is at 1.0 - 0.8 * 0.5 = 0.6. One
    // frame changes it by about 0.013, which is within the tolerance.
    EXPECT_NEAR(music.MusicVolume(), 0.6f, 0.02f);
    EXPECT_TRUE(Seen().empty());
    // Brings the total to 61 frames, one past the end of the fade, so the volume is at its target
    // and the block has gone on.
    Frames(31);
    EXPECT_FLOAT_EQ(music.MusicVolume(), 0.2f);
    EXPECT_EQ(Seen(), Labels{"faded"});
    // Gives the backend one more frame to receive the final volume before it is read there.
    Frames(1);
    ASSERT_FALSE(backend.PlayingNow().empty());
    EXPECT_FLOAT_EQ(backend.PlayingNow().back().volume, 0.2f) << "the playing music got the new volume";

    music.StopMusic();
    EXPECT_FALSE(music.IsMusicPlaying());
}

class SavedVariables : public FlowTest {
  protected:
    // The temporary folder is a member, so it exists before this body opens the store in it. The
    // destructor body closes the store before the folder member is destroyed. A new fixture per
    // test means each one starts with an empty store.
    SavedVariables() { engine::SettingsStore::Open(data.Path()); }
    ~SavedVariables() override { engine::SettingsStore::Close(); }

    template <class C>
    C* Add(flow::Block* block, const std::string& key, flow::Variable* variable) {
        C* command = block->AddCommand<C>();
        command->key = flow::StringSlot(key);
        command->variable.variable = variable;
        return command;
    }

    testing_support::TempDir data;
    flow::Flowchart* flowchart = MakeFlowchart("Data");
};

TEST_F(SavedVariables, SaveAndLoadUnderASettingsKey) {
    auto* volume = flowchart->AddVariable<flow::FloatVariable>("Volume", 0.3f);
    auto* music = flowchart->AddVariable<flow::BooleanVariable>("MusicOn", true);
    auto* level = flowchart->AddVariable<flow::IntegerVariable>("Level", 7);
    auto* who = flowchart->AddVariable<flow::StringVariable>("Who", "玩家");
    flow::Block* save = flowchart->AddBlock("Save");
    Add<flow::SaveVariable>(save, "_Volume", volume);
    Add<flow::SaveVariable>(save, "_IsBgMusicOn", music);
    Add<flow::SaveVariable>(save, "_Level", level);
    Add<flow::SaveVariable>(save, "_Who", who);
    flowchart->ExecuteBlock(save);
    EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat("_Volume"), 0.3f);
    // A boolean is stored as an integer, so true reads back as 1.
    EXPECT_EQ(engine::SettingsStore::GetInt("_IsBgMusicOn"), 1);
    EXPECT_EQ(engine::SettingsStore::GetInt("_Level"), 7);
    EXPECT_EQ(engine::SettingsStore::GetString("_Who"), "玩家");

    // Every variable gets a value unlike the saved one, so the checks after loading cannot pass on
    // leftovers.
    volume->value = 0.0f;
    music->value = false;
    level->value = 0;
    who->value.clear();
    flow::Block* load = flowchart->AddBlock("Load");
    Add<flow::LoadVariable>(load, "_Volume", volume);
    Add<flow::LoadVariable>(load, "_IsBgMusicOn", music);
    Add<flow::LoadVariable>(load, "_Level", level);
    Add<flow::LoadVariable>(load, "_Who", who);
    flowchart->ExecuteBlock(load);
    EXPECT_FLOAT_EQ(volume->value, 0.3f);
    EXPECT_TRUE(music->value);
    EXPECT_EQ(level->value, 7);
    EXPECT_EQ(who->value, "玩家");
}

TEST_F(SavedVariables, ANeverSavedKeyLeavesTheVariableAndVectorsCannotBeSaved) {
    auto* volume = flowchart->AddVariable<flow::FloatVariable>("Volume", 0.8f);
    auto* where = flowchart->AddVariable<flow::Vector3Variable>("Where");
    flow::Block* block = flowchart->AddBlock("Main");
    // The key is absent from the fresh store, so loading must leave 0.8 alone rather than write a
    // zero.
    Add<flow::LoadVariable>(block, "_Nothing", volume);
    Add<flow::SaveVariable>(block, "_Where", where);
    // Neither the missing key nor the refused save may hold up the block; this record shows that
    // it reached the end.
    AddRecord(block, "went on");
    flowchart->ExecuteBlock(block);
    EXPECT_FLOAT_EQ(volume->value, 0.8f);
    EXPECT_FALSE(engine::SettingsStore::HasKey("_Where"));
    EXPECT_TRUE(
        world.Log().Contains(engine::LogLevel::Error, "a Vector3 variable (\"Where\") cannot be saved"));
    EXPECT_EQ(Seen(), Labels{"went on"});
}

}  // namespace
}  // namespace flow_test
