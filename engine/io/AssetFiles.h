// Reads of files under the asset root. They go through SDL's RWops, which also reads the
// assets packed inside an Android package, so nothing here assumes a desktop file system.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

struct RWopsCloser {
    void operator()(SDL_RWops* stream) const;
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;

// Where an asset's file is: a regular file of the file system (where links may lead out of the
// asset root), or only reachable through SDL (an Android package's assets, which are no files).
enum class AssetPlace { Missing, FileSystem, Package };

class AssetFiles {
  public:
    // Anything on the file system that is not a regular file (a folder) counts as missing.
    static AssetPlace Locate(const std::filesystem::path& file);
    // An open stream over the file, or null with the reason in the log.
    static RWopsPtr Open(const std::filesystem::path& file);
    // The same with the reason in `error` instead (worker threads do not log).
    static RWopsPtr TryOpen(const std::filesystem::path& file, std::string& error);
    // The file's bytes, nothing stripped; empty, with the reason in the log, when unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    static std::optional<std::vector<unsigned char>> ReadBytes(const std::filesystem::path& file);
    // The text without a leading UTF-8 byte-order mark.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace engine
