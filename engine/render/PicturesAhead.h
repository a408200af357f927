// Pictures decoded ahead of their first draw: a screen that knows what comes next (the level
// the player has selected) starts the decode on worker threads, and the first draw of such a
// picture takes its pixels, waiting for the decode if it has not finished yet. Pixels that no
// draw takes are dropped with Drop, so nothing decoded ahead stays behind.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/PictureDecode.h"

namespace engine {

class PicturesAhead {
  public:
    // Starts decoding these picture files in the background; files already started are left.
    static void Start(std::vector<std::filesystem::path> files);
    // The pixels decoded ahead for that file, waiting for its decode; nothing when none started.
    static std::optional<DecodeJob> Take(const std::filesystem::path& file);
    // Drops what was started for these files and not taken yet.
    static void Drop(std::span<const std::filesystem::path> files);
    // The files started and not taken yet.
    static std::vector<std::filesystem::path> Started();
    // Whether the decode of every file started has finished.
    static bool Finished();
};

}  // namespace engine
