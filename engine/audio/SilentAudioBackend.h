// The backend without a device (headless runs, or no device opened). It records what would have
// played, at which volume, and keeps each voice playing for its clip's length of game time, so
// the game behaves as it does with sound.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct PlayedSound {
    std::string clip;  // the clip's name
    float volume = 0.0f;
    bool oneShot = false;
    bool loop = false;

    bool operator==(const PlayedSound&) const = default;
};

class SilentAudioBackend : public AudioBackend {
  public:
    void PlayOneShot(const AudioClip& clip, float volume) override;
    Voice Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    // Voices last for game time, which stands still while paused: only the state is kept.
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const { return paused_; }

    // Everything played since the backend was made or last cleared, oldest first.
    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // The voices sounding now, oldest first, with their current volumes (oneShot false).
    std::vector<PlayedSound> PlayingNow() const;

  private:
    struct VoiceState {
        Voice voice = 0;
        std::string clip;
        double endsAt = 0.0;  // game time; ignored when looping
        bool loop = false;
        float volume = 0.0f;
    };
    const VoiceState* Find(Voice voice) const;

    std::vector<PlayedSound> played_;
    std::vector<VoiceState> voices_;
    bool paused_ = false;
};

}  // namespace engine
