// An asset root of sounds for the audio tests: WAV files of exact lengths written on the spot,
// and a short Ogg Vorbis tone.
#pragma once

#include <filesystem>
#include <string>

#include "support/TestPaths.h"

namespace audio_test {

// A mono 16-bit WAV of `seconds` of silence at 22050 Hz.
void WriteWav(const std::filesystem::path& file, float seconds);

class SoundRoot {
  public:
    SoundRoot();
    const std::filesystem::path& Path() const { return dir_.Path(); }

  private:
    testing_support::TempDir dir_;
};

}  // namespace audio_test
