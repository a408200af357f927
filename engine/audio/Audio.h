// The game's sound output: one backend for the run, and one-shot sounds through it. Until Open
// succeeds the backend is silent, so headless runs and tests need no device.
#pragma once

#include <memory>

namespace engine {

class AudioBackend;
class AudioClip;
class SilentAudioBackend;

class Audio {
  public:
    // Opens the sound device through SDL2_mixer; when `silent`, or when no device opens, the
    // silent backend stays. True when a device opened.
    static bool Open(bool silent = false);
    // Back to a fresh silent backend, not paused (the device is closed).
    static void Close();

    static AudioBackend& Backend();
    // A fresh silent backend in place of the current one, for tests to read what was played.
    static SilentAudioBackend& UseSilentBackend();

    // Pauses or resumes every sound (the app in the background); a backend opened later starts
    // in the same state.
    static void SetPaused(bool paused);
    static bool Paused();

    // Plays the clip once at a volume in 0..1 (clamped); nothing for a null clip.
    static void PlayOneShot(const AudioClip* clip, float volume = 1.0f);
};

}  // namespace engine
