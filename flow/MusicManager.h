// The flowchart runtime's sound player: one-shot sounds at a volume, and one music track on an
// audio source of its own, whose volume can fade. It lives on a persistent object
// "MusicManager", made on first use.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace flow {

class MusicManager : public engine::Component {
    TB_COMPONENT(MusicManager)
  public:
    static MusicManager& Instance();

    // Plays the clip once at a volume in 0..1; nothing for a null clip.
    static void PlaySound(const engine::AudioClip* clip, float volume);
    // Plays the clip as music; the clip already playing is left alone.
    void PlayMusic(const engine::AudioClip* clip, bool loop = true);
    void StopMusic();
    bool IsMusicPlaying() const;
    // Moves the music volume to `volume` over `duration` seconds (at once for 0), then calls
    // onComplete; a new change replaces one in progress (whose onComplete then never runs).
    void SetAudioVolume(float volume, float duration, std::function<void()> onComplete = {});
    float MusicVolume() const;

    void Awake() override;
    void Update() override;

  private:
    engine::AudioSource* Source();

    engine::Ref<engine::AudioSource> source_;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
    std::function<void()> onFadeComplete_;
};

}  // namespace flow
