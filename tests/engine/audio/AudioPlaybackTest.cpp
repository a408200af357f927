/*
 * Tests playback at two levels. The first half drives Audio and AudioSource against the silent
 * backend, whose record of sounds can be compared exactly while game time is stepped by hand. The
 * second half opens the real mixer on a dummy driver and works with its voices directly. The last
 * tests cover the static Audio state: which backend is in use and how a pause carries over when it
 * changes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "AudioFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace engine {
void PrintTo(const PlayedSound& s, std::ostream* os) {
    *os << s.clip << "@" << s.volume << (s.oneShot ? " once" : "") << (s.loop ? " loop" : "");
}
}  // namespace engine

namespace audio_test {
namespace {

using engine::PlayedSound;

const engine::AudioClip* Clip(const char* path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

class AudioPlayback : public ::testing::Test {
  protected:
    SoundRoot root;
    testing_support::TestWorld world{root.Path()};
    // Comes after the world so that the backend is chosen once the world is set up.
    engine::SilentAudioBackend& silent = engine::Audio::UseSilentBackend();
};

TEST_F(AudioPlayback, OneShotsAreRecordedWithTheirVolumes) {
    engine::Audio::PlayOneShot(Clip("Audios/click"), 0.4f);
    engine::Audio::PlayOneShot(Clip("Audios/door"), 0.4f);
    engine::Audio::PlayOneShot(Clip("Audios/click"));
    engine::Audio::PlayOneShot(Clip("Audios/click"), 1.5f);
    engine::Audio::PlayOneShot(nullptr, 0.7f);
    EXPECT_EQ(silent.Played(), (std::vector<PlayedSound>{{"click", 0.4f, true, false},
                                                         {"door", 0.4f, true, false},
                                                         {"click", 1.0f, true, false},
                                                         {"click", 1.0f, true, false}}));
}

// The door lasts 0.5 s. After 0.45 s it still plays; another 0.1 s makes 0.55 s and it has ended,
// though hardly any real time has passed.
TEST_F(AudioPlayback, SourcePlaysForItsClipLengthOfGameTime) {
    auto* source = engine::GameObject::Create("Sfx")->AddComponent<engine::AudioSource>();
    EXPECT_FALSE(source->IsPlaying()) << "no clip: playOnAwake plays nothing";
    source->clip = Clip("Audios/door");
    source->volume = 0.8f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    world.StepSeconds(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(silent.Played(), (std::vector<PlayedSound>{{"door", 0.8f, false, false}}));
}

TEST_F(AudioPlayback, LoopingMusicPlaysUntilStoppedOrDisabled) {
    // Made outside the scene so that the clip and loop are set before the source wakes. On a live
    // object, playOnAwake would come too early and find no clip, as in the test above.
    engine::GameObject* object = engine::GameObject::CreateDetached("Music").release();
    auto* music = object->AddComponent<engine::AudioSource>();
    music->clip = Clip("Audios/Music/bg");
    music->loop = true;
    // Hands ownership to the scene; `object` is only a plain pointer from here on.
    engine::Scene::Active().Attach(std::unique_ptr<engine::GameObject>(object));
    EXPECT_TRUE(music->IsPlaying()) << "playOnAwake";
    // Well past the clip's 2 s, so only looping can keep it playing.
    world.StepSeconds(5.0f);
    EXPECT_TRUE(music->IsPlaying());

    // A changed volume reaches the backend with the next step, not on assignment, so the first
    // check still sees 1.0.
    music->volume = 0.3f;
    EXPECT_EQ(silent.PlayingNow(), (std::vector<PlayedSound>{{"bg", 1.0f, false, true}}));
    world.Step();
    EXPECT_EQ(silent.PlayingNow(), (std::vector<PlayedSound>{{"bg", 0.3f, false, true}}));
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(silent.PlayingNow().empty());

    music->Play();
    object->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(music->IsPlaying()) << "enabled again, it starts over";
    // The three starts are the one on waking, the Play() call and the one on being enabled again.
    EXPECT_EQ(silent.Played().size(), 3u);
}

}  // namespace
}  // namespace audio_test

namespace audio_test {
namespace {

// The real mixer on SDL's dummy driver: what tests can see is whether channels play.
class MixerBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = engine::MixerAudioBackend::Open();
        ASSERT_NE(mixer, nullptr);
    }

    SoundRoot root;
    testing_support::TestWorld world{root.Path()};
    // Declared last and so destroyed first, while the world and the sound files still exist.
    std::unique_ptr<engine::MixerAudioBackend> mixer;
};

TEST_F(MixerBackend, VoicesPlayUntilStoppedAndOneShotsShareTheDevice) {
    const engine::AudioClip* music = Clip("Audios/Music/bg");
    const engine::AudioBackend::Voice voice = mixer->Start(*music, 0.5f, true);
    // A voice of 0 means that nothing was started.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    for (int i = 0; i < 5; ++i) mixer->PlayOneShot(*Clip("Audios/tone"), 0.2f);
    mixer->SetVolume(voice, 0.1f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    // A later sound takes the freed channel; the old voice stays finished.
    const engine::AudioBackend::Voice next = mixer->Start(*Clip("Audios/door"), 1.0f, false);
    EXPECT_TRUE(mixer->IsPlaying(next));
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

// The four bytes are no sound format. Start reports that with voice 0, and the log names the
// clip's path.
TEST_F(MixerBackend, ClipThatCannotBeDecodedPlaysNothing) {
    const engine::AudioClip bad("Audios/bad", {'n', 'o', 'p', 'e'}, 1.0f);
    EXPECT_EQ(mixer->Start(bad, 1.0f, false), 0u);
    mixer->PlayOneShot(bad, 1.0f);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Audios/bad"));
}

TEST_F(MixerBackend, PauseHoldsEveryPlayingSoundUntilResumed) {
    const engine::AudioBackend::Voice music = mixer->Start(*Clip("Audios/Music/bg"), 0.5f, true);
    const engine::AudioBackend::Voice door = mixer->Start(*Clip("Audios/door"), 1.0f, false);
    ASSERT_NE(music, 0u);
    ASSERT_NE(door, 0u);
    mixer->SetPaused(true);
    // With -1, SDL_mixer returns the number of paused channels: the music and the door.
    EXPECT_EQ(Mix_Paused(-1), 2);
    // Paused sounds still hold their channels: they go on, not over, when resumed.
    EXPECT_TRUE(mixer->IsPlaying(music));
    mixer->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer->IsPlaying(music));
}

// The pause outlives a change of backend: a device opened in the background stays quiet.
TEST(AudioDevice, PauseCarriesToTheNextBackendAndClosingEndsIt) {
    engine::Audio::SetPaused(true);
    EXPECT_TRUE(engine::Audio::UseSilentBackend().Paused());
    engine::Audio::Close();
    EXPECT_FALSE(engine::Audio::Paused());
    // After Close(), asking for the backend gives a silent one, which must not inherit the earlier
    // pause.
    const auto* silent = dynamic_cast<const engine::SilentAudioBackend*>(&engine::Audio::Backend());
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->Paused());
}

TEST(AudioDevice, SilentWhenAskedTo) {
    // False here means that no real device was opened; a usable backend is still in place.
    EXPECT_FALSE(engine::Audio::Open(true));
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(&engine::Audio::Backend()), nullptr);
}

}  // namespace
}  // namespace audio_test
