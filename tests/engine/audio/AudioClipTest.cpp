/*
 * Loads sounds from a temporary asset root, both directly through Resources and by way of scene
 * data. The direct loads check name, path, length and caching, then what happens to broken and
 * missing files. The scene tests check that a clip's path is resolved while the objects are being
 * built, so that a bad path fails the load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace audio_test {
namespace {

class AudioClips : public ::testing::Test {
  protected:
    // Must stay above `world`, which is built from its path; members are constructed in the order
    // they are declared.
    SoundRoot root;
    testing_support::TestWorld world{root.Path()};
};

TEST_F(AudioClips, LoadWavAndOggWithNameAndLength) {
    struct Case {
        const char* path;
        const char* name;
        float length;
    };
    // The two WAV lengths are those SoundRoot writes; the tone's comes from the Ogg fixture.
    for (const Case c : {Case{"Audios/click", "click", 0.25f}, Case{"Audios/Music/bg", "bg", 2.0f},
                         Case{"Audios/tone", "tone", 0.75f}}) {
        SCOPED_TRACE(c.path);
        const engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Path(), c.path);
        EXPECT_NEAR(clip->Length(), c.length, 1e-3f);
        EXPECT_EQ(engine::Resources::Load<engine::AudioClip>(c.path), clip) << "loaded once";
    }
}

// The path is asked for without an extension, but the log has to name the actual file.
TEST_F(AudioClips, FileThatIsNoSoundIsRefusedWithItsName) {
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audios/broken"), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "broken.wav"));
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Audios/missing"), nullptr);
}

TEST_F(AudioClips, SceneDataNamesClipsByResourcePath) {
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Music"},
           {"components",
            {{{"type", "AudioSource"}, {"clip", "Audios/door"}, {"volume", 0.5}, {"loop", true}}}}}}}};
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "music.scene.json"));
    auto* source = engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>();
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->Name(), "door");
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->loop);

    const nlohmann::json missing = {
        {"objects",
         {{{"name", "Broken"}, {"components", {{{"type", "AudioSource"}, {"clip", "Audios/nothing"}}}}}}}};
    // An unknown clip fails the call, and the object that named it is not left in the scene.
    EXPECT_FALSE(engine::SceneLoader::AddObjects(missing, "broken.scene.json"));
    EXPECT_TRUE(world.Log().Contains("audio clip \"Audios/nothing\" not found"));
    EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr);
}

}  // namespace
}  // namespace audio_test
