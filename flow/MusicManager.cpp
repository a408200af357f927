/*
 * Plays one-shot sounds directly and music through one audio source that is created when first
 * needed. A volume change is either applied at once or stored as a fade, which Update then
 * advances each frame and finishes by calling the stored callback.
 */
#include "flow/MusicManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

namespace flow {

TB_REGISTER(MusicManager, engine::Component) {}

MusicManager& MusicManager::Instance() {
    static engine::Ref<MusicManager> instance;
    // Tested on each call, so a new holder is made whenever the reference is empty.
    if (!instance) {
        engine::GameObject* holder = engine::GameObject::Create("MusicManager");
        holder->SetPersistent(true);
        instance = holder->AddComponent<MusicManager>();
    }
    return *instance;
}

void MusicManager::PlaySound(const engine::AudioClip* clip, float volume) {
    engine::Audio::PlayOneShot(clip, volume);
}

void MusicManager::Awake() {
    Source();
}

engine::AudioSource* MusicManager::Source() {
    if (!source_) {
        auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source_ = source;
    }
    return source_.Get();
}

void MusicManager::PlayMusic(const engine::AudioClip* clip, bool loop) {
    engine::AudioSource* source = Source();
    // A null clip leaves the current music playing.
    if (!clip) return;
    if (source->clip == clip && source->IsPlaying()) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void MusicManager::StopMusic() {
    Source()->Stop();
}

bool MusicManager::IsMusicPlaying() const {
    return source_ && source_->IsPlaying();
}

float MusicManager::MusicVolume() const {
    return source_ ? source_->volume : 1.0f;
}

void MusicManager::SetAudioVolume(float volume, float duration, std::function<void()> onComplete) {
    engine::AudioSource* source = Source();
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Handled apart from a fade, which also keeps a zero duration out of the division in Update.
    if (duration <= 0.0f) {
        fading_ = false;
        onFadeComplete_ = {};
        source->volume = volume;
        if (onComplete) onComplete();
        return;
    }
    // Starts from the volume reached so far, so replacing a fade causes no jump.
    fadeFrom_ = source->volume;
    fadeTo_ = volume;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fading_ = true;
    onFadeComplete_ = std::move(onComplete);
}

void MusicManager::Update() {
    if (!fading_) return;
    fadeElapsed_ += engine::Time::DeltaTime();
    // Fading from 1 to 0.5 over 2 seconds, 0.5 seconds in gives t = 0.25 and volume 0.875. The cap
    // stops a long frame from overshooting the target.
    const float t = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
    Source()->volume = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t < 1.0f) return;
    fading_ = false;
    // Moved out and cleared before the call, so the callback can start a new fade without its
    // state being overwritten here.
    std::function<void()> onComplete = std::move(onFadeComplete_);
    onFadeComplete_ = {};
    if (onComplete) onComplete();
}

}  // namespace flow
