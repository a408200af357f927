// Plays one clip on its object: background music and looping sounds. Disabling the source
// stops it; with playOnAwake it starts whenever it is enabled.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
    TB_COMPONENT(AudioSource)
  public:
    const AudioClip* clip = nullptr;
    // 0..1; a change reaches a playing sound at the next frame.
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    // Starts the clip from its beginning (a playing one restarts); nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    AudioBackend::Voice voice_ = 0;
    float playingVolume_ = 0.0f;
};

}  // namespace engine
