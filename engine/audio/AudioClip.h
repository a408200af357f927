// A sound loaded from the asset root (.wav or .ogg): its encoded bytes, kept for the backend
// to decode on first play, and its length. Clips are loaded once and cached by Resources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

class LoadContext;
class CloneMap;

class AudioClip {
  public:
    static constexpr std::string_view kEndings[] = {".wav", ".ogg"};
    // Null (and an error naming the file) when the file is not a sound we can read.
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string_view path);

    AudioClip(std::string path, std::vector<unsigned char> bytes, float length);

    // The last part of the resource path: "win" for "Audios/win".
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Seconds.
    float Length() const { return length_; }
    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    // Unique for the run, also after the cache was cleared: backends key decoded sound by it.
    std::uint32_t Id() const { return id_; }

  private:
    std::string path_;
    std::string name_;
    std::vector<unsigned char> bytes_;
    float length_ = 0.0f;
    std::uint32_t id_ = 0;
};

// Clip fields in scene data: the resource path ("Audios/win") or null.
TB_DECLARE_VALUE_CODEC(const AudioClip*);

}  // namespace engine
