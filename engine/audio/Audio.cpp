/*
 * Owns the single sound backend and forwards calls to it. The backend starts silent, Open swaps in
 * the mixer, and Close or UseSilentBackend swaps a silent one back. References from Backend() end
 * with such a swap, so callers should fetch it anew.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

// Kept outside the backend so that the state outlives a swap and can be handed to the next one.
bool paused = false;

}  // namespace

AudioBackend::Voice AudioBackend::NewVoice() {
    // Starts at 1 because 0 means no voice.
    static Voice next = 1;
    return next++;
}

bool Audio::Open(bool silent) {
    if (silent) return false;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open();
    if (!mixer) return false;
    Current() = std::move(mixer);
    Current()->SetPaused(paused);
    return true;
}

void Audio::Close() {
    // Cleared first, since UseSilentBackend passes this value to the new backend.
    paused = false;
    UseSilentBackend();
}

AudioBackend& Audio::Backend() {
    return *Current();
}

SilentAudioBackend& Audio::UseSilentBackend() {
    // The old backend (and any device) closes before the new one takes over.
    Current().reset();
    auto silent = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend& result = *silent;
    Current() = std::move(silent);
    result.SetPaused(paused);
    return result;
}

void Audio::SetPaused(bool value) {
    paused = value;
    Backend().SetPaused(value);
}

bool Audio::Paused() {
    return paused;
}

void Audio::PlayOneShot(const AudioClip* clip, float volume) {
    if (clip) Backend().PlayOneShot(*clip, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
