/*
 * Ties a component's life to one backend voice: enabling may start it, disabling stops it, and
 * Update carries volume changes to it. voice_ is 0 when nothing was started or after Stop, but
 * keeps its number when a sound ends by itself, so IsPlaying also asks the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(AudioSource, Component) {
    r.Field("clip", &AudioSource::clip);
    r.Field("volume", &AudioSource::volume);
    r.Field("loop", &AudioSource::loop);
    r.Field("playOnAwake", &AudioSource::playOnAwake);
    r.Method("Play", &AudioSource::Play);
    r.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Comes before the clip test, so a source keeps at most one voice and calling Play after
    // clearing the clip ends the old sound.
    Stop();
    if (!clip) return;
    playingVolume_ = std::clamp(volume, 0.0f, 1.0f);
    voice_ = Audio::Backend().Start(*clip, playingVolume_, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    const float wanted = std::clamp(volume, 0.0f, 1.0f);
    // playingVolume_ holds the clamped value last sent, so the backend is called only on a real
    // change; going from 1.0 to 1.5 sends nothing.
    if (voice_ != 0 && wanted != playingVolume_) {
        playingVolume_ = wanted;
        Audio::Backend().SetVolume(voice_, wanted);
    }
}

}  // namespace engine
