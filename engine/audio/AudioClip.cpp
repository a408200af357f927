/*
 * Loads sound files into AudioClip objects and reads clip references from scene data. LoadFile
 * reads the whole file, measures its length with the WAV or Ogg reader and moves the still encoded
 * bytes into the clip. A sound whose length cannot be found is refused, so the length check is
 * also the format check. Scene fields go through Resources::Load instead of calling LoadFile
 * directly.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Atomic, so clips made on different threads still get different ids. Counting starts at 1.
std::uint32_t NextClipId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// SDL decodes WAV without an audio device; the length follows from the decoded size.
bool WavLength(const std::vector<unsigned char>& bytes, float& length) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    const std::unique_ptr<SDL_RWops, StreamCloser> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 tells SDL not to close the stream, which leaves the unique_ptr as its only closer.
    if (!stream || !SDL_LoadWAV_RW(stream.get(), 0, &spec, &samples, &size)) return false;
    // Only the decoded size is needed, so the samples are freed at once.
    SDL_FreeWAV(samples);
    // One frame holds a sample for each channel: 16-bit stereo is 16 / 8 * 2 = 4 bytes. At 44100
    // Hz, 176400 decoded bytes are 44100 frames, or 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) return false;
    length = static_cast<float>(size / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
    return true;
}

// Builds the value from the last byte down to the first, whatever the machine's byte order: 44 AC
// 00 00 in hex becomes 0xAC44, which is 44100.
std::uint64_t LittleEndian(const unsigned char* p, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Ogg Vorbis: the sample rate from the identification header, the sample count from the
// granule position of the last page.
bool OggLength(const std::vector<unsigned char>& bytes, float& length) {
    static const unsigned char kIdentification[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto begin = bytes.begin(), end = bytes.end();
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return false;
    const auto id = std::search(begin, end, std::begin(kIdentification), std::end(kIdentification));
    // The sample rate is at offsets 12 to 15 from the marker, so 16 bytes must remain. A marker
    // that was not found leaves 0 and fails here too.
    if (end - id < 16) return false;
    const std::uint64_t rate = LittleEndian(&*id + 12, 4);
    std::size_t last = std::string::npos;
    // Walks back from the end to find the last page. Starting 14 bytes before the end keeps the 8
    // bytes at offset 6, read below, inside the data. The index is unsigned, so the loop leaves at
    // 0 before it could wrap.
    for (std::size_t i = bytes.size() >= 14 ? bytes.size() - 14 : 0;; --i) {
        if (std::memcmp(&bytes[i], "OggS", 4) == 0) {
            last = i;
            break;
        }
        if (i == 0) break;
    }
    if (rate == 0 || last == std::string::npos) return false;
    // A final position of 88200 at 44100 Hz gives 2 seconds. The division is done in double to
    // keep large counts exact enough before narrowing.
    length = static_cast<float>(static_cast<double>(LittleEndian(&bytes[last + 6], 8)) /
                                static_cast<double>(rate));
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::vector<unsigned char> bytes, float length)
    : path_(std::move(path)), bytes_(std::move(bytes)), length_(length), id_(NextClipId()) {
    // Reads path_ and not the parameter, which has been moved from by now.
    const std::size_t slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string_view path) {
    std::optional<std::vector<unsigned char>> bytes = AssetFiles::ReadBytes(file);
    if (!bytes) {
        Log::Error("Audio clip " + file.string() + ": cannot be read");
        return nullptr;
    }
    float length = 0.0f;
    // The extension alone picks the reader: exactly ".ogg" is read as Ogg, everything else as WAV.
    const bool ogg = file.extension() == ".ogg";
    if (!(ogg ? OggLength(*bytes, length) : WavLength(*bytes, length))) {
        Log::Error("Audio clip " + file.string() + ": not a " + (ogg ? "Ogg Vorbis" : "WAV") + " sound");
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::string(path), std::move(*bytes), length);
}

// Null is a valid value meaning no clip. A value of the wrong type is an error and leaves `out` as
// it was, while a path that does not load is an error and sets it to null.
void FieldCodec<const AudioClip*, void>::Read(const AudioClip*& out, const nlohmann::json& value,
                                              LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        context.Error("expected an audio clip path such as \"Audios/win\", found " +
                      json_read::Describe(value));
        return;
    }
    const std::string path = value.get<std::string>();
    out = Resources::Load<AudioClip>(path);
    if (!out) context.Error("audio clip \"" + path + "\" not found");
}

}  // namespace engine
