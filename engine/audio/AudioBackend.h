// Where sounds go: the device through SDL2_mixer, or a silent recorder when there is none.
// Game code does not see the difference; it plays through Audio and AudioSource.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

class AudioBackend {
  public:
    // A playing sound started by Start; 0 is none. A finished or stopped voice is not reused.
    using Voice = std::uint32_t;

    virtual ~AudioBackend() = default;

    // Plays the clip once at a volume in 0..1; several may sound at once.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Holds every sound where it is (the app in the background) and lets it go on again.
    virtual void SetPaused(bool paused) = 0;

  protected:
    // Numbers are unique for the run, so a voice kept across a change of backend never names
    // another sound.
    static Voice NewVoice();
};

}  // namespace engine
