/*
 * Stands in for a device by recording what is played and working out from game time when each
 * sound would end. played_ gets an entry for every sound begun, while voices_ holds only those
 * from Start, which can be stopped, changed or queried.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

// No voice is made, so one-shots appear in played_ but not in PlayingNow.
void SilentAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    played_.push_back({clip.Name(), volume, true, false});
}

AudioBackend::Voice SilentAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    played_.push_back({clip.Name(), volume, false, loop});
    // Finished voices are forgotten here, so the list stays as long as what plays.
    const double now = Time::TimeSinceStart();
    std::erase_if(voices_, [now](const VoiceState& v) { return !v.loop && v.endsAt <= now; });
    const Voice voice = NewVoice();
    // A 2.5 s clip started at 10 s ends at 12.5 s. For a looping voice the end time is stored but
    // ignored.
    voices_.push_back({voice, clip.Name(), now + clip.Length(), loop, volume});
    return voice;
}

void SilentAudioBackend::Stop(Voice voice) {
    std::erase_if(voices_, [voice](const VoiceState& v) { return v.voice == voice; });
}

void SilentAudioBackend::SetVolume(Voice voice, float volume) {
    for (VoiceState& v : voices_)
        if (v.voice == voice) v.volume = volume;
}

// A stopped or forgotten voice is not found and counts as not playing.
bool SilentAudioBackend::IsPlaying(Voice voice) const {
    const VoiceState* state = Find(voice);
    return state && (state->loop || Time::TimeSinceStart() < state->endsAt);
}

// Filters through IsPlaying because finished voices stay in the list until the next Start. The
// volume is the current one, after any SetVolume.
std::vector<PlayedSound> SilentAudioBackend::PlayingNow() const {
    std::vector<PlayedSound> playing;
    for (const VoiceState& v : voices_)
        if (IsPlaying(v.voice)) playing.push_back({v.clip, v.volume, false, v.loop});
    return playing;
}

const SilentAudioBackend::VoiceState* SilentAudioBackend::Find(Voice voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const VoiceState& v) { return v.voice == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
