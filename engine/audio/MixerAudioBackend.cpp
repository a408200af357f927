/*
 * Plays clips on SDL_mixer channels. Open brings up the audio subsystem and the device, and the
 * destructor takes them down in reverse. Play finds the decoded chunk, takes a free channel and
 * records a new voice number for it in channelVoices_. Stop, SetVolume and IsPlaying turn the
 * voice back into a channel through that table, and do nothing or answer false once the channel
 * has gone to another sound.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Closed by us whatever the decoder did: SDL_mixer leaves it open on some failures.
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// Maps 0..1 to SDL_mixer's 0..128; adding 0.5 rounds to the nearest step, so 0.7 gives 89.6 and
// becomes 90.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: the sound device did not open (") + Mix_GetError() +
                     "), playing silently");
        // A failed open undoes the steps already taken, since no object exists whose destructor
        // would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of channelVoices_, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() : channelVoices_(kChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop first, so none is still playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    // Chunks go before the device they were decoded for.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a pointer the map keeps owning. A failed decode is stored as null, so the clip is
// reported once and later plays return early without decoding again.
Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    auto it = chunks_.find(clip.Id());
    if (it != chunks_.end()) return it->second.get();
    const auto& bytes = clip.Bytes();
    const std::unique_ptr<SDL_RWops, StreamCloser> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves closing to the unique_ptr. The stream is needed only while decoding; the chunk
    // has its own samples.
    ChunkPtr chunk(stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr);
    if (!chunk) Log::Error("Audio clip " + clip.Path() + ": cannot be decoded (" + Mix_GetError() + ")");
    return chunks_.emplace(clip.Id(), std::move(chunk)).first->second.get();
}

// `loops` counts repeats after the first play: 0 plays once, -1 repeats until stopped. The result
// is 0 when the clip cannot be decoded, all channels are busy or the play call fails.
AudioBackend::Voice MixerAudioBackend::Play(const AudioClip& clip, float volume, int loops) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    // The volume is set before the sound starts, so it never begins loud.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return 0;
    const Voice voice = NewVoice();
    // Overwrites the channel's former voice. If voice 5 ended on channel 2 and voice 9 starts
    // there, a late Stop(5) finds no channel and cannot cut off voice 9.
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void MixerAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    Play(clip, volume, 0);
}

AudioBackend::Voice MixerAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    return Play(clip, volume, loop ? -1 : 0);
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    // Unused channels hold 0 in the table, so without this test voice 0 would match one of them.
    if (voice == 0) return -1;
    auto it = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    return it == channelVoices_.end() ? -1 : static_cast<int>(it - channelVoices_.begin());
}

void MixerAudioBackend::Stop(Voice voice) {
    // The table entry stays after a halt; IsPlaying still answers false because the channel is no
    // longer playing.
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ended by itself keeps its table entry until the channel is reused, so the mixer
    // has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
