/*
 * Builds the sound files the audio tests load. WriteWav assembles a complete WAV in memory, header
 * fields first and then zeroed samples, and writes it in one go; SoundRoot uses it to fill a
 * temporary directory.
 */
#include "AudioFixture.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace audio_test {
namespace {

// Writes the lowest byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56 00 00 in four
// bytes.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Copies exactly four characters, so a shorter tag needs padding, as in "fmt ".
void PutText(std::vector<char>& out, const char* text) {
    out.insert(out.end(), text, text + 4);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 5512.5 frames and becomes 5513, or 11026
    // bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5f);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<char> out;
    PutText(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    Put(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    PutText(out, "data");
    Put(out, dataBytes, 4);
    out.resize(out.size() + dataBytes, 0);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

SoundRoot::SoundRoot() {
    WriteWav(dir_ / "Audios/click.wav", 0.25f);
    WriteWav(dir_ / "Audios/door.wav", 0.5f);
    WriteWav(dir_ / "Audios/Music/bg.wav", 2.0f);
    std::filesystem::copy_file(testing_support::SourceDir() / "tests/engine/audio/fixtures/tone.ogg",
                               dir_ / "Audios/tone.ogg");
    std::ofstream(dir_ / "Audios/broken.wav") << "not a sound";
}

}  // namespace audio_test
