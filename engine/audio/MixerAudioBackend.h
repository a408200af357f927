// Sound through SDL2_mixer: clips are decoded on first play and kept; each sound plays on a
// channel of its own, with the channel's volume.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    // Sounds that can play at once; a sound started while all are busy is dropped.
    static constexpr int kChannels = 32;

    // Null when no audio device opens (the reason is logged).
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayOneShot(const AudioClip& clip, float volume) override;
    Voice Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    MixerAudioBackend();
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    Voice Play(const AudioClip& clip, float volume, int loops);
    int ChannelOf(Voice voice) const;

    std::unordered_map<std::uint32_t, ChunkPtr> chunks_;  // by clip id; null: undecodable
    std::vector<Voice> channelVoices_;                    // the voice each channel last played
};

}  // namespace engine
