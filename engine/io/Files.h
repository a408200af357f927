// Whole-file reads and writes for the game's own files in the persistent data directory.
// Every write replaces its file atomically (a temporary file beside it, flushed to disk,
// renamed over the target, the directory flushed): a crash or power loss mid-write leaves
// either the old content or the new one, never a truncated file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
  public:
    // The file's text without a leading UTF-8 byte-order mark. Empty when the file is missing
    // (silently) or cannot be read (logged).
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // The file's bytes, nothing stripped.
    static std::optional<std::vector<unsigned char>> ReadBytes(const std::filesystem::path& path);

    // Replace the file's content; false, with the reason in the log, when it could not be
    // written (the old content is then untouched). The directory must exist.
    static bool WriteText(const std::filesystem::path& path, std::string_view text, bool withBom = false);
    static bool WriteBytes(const std::filesystem::path& path, std::span<const unsigned char> bytes);

    // A regular file (or a link to one) exists at the path.
    static bool Exists(const std::filesystem::path& path);

    // Keeps a damaged file for inspection: renames "Level.json" to "Level.json.bad", or to
    // "Level.json.bad.1", ".bad.2", ... when that name is taken, so no earlier copy is lost.
    // Returns the new path; empty, with the reason in the log, when the file could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view suffix = ".bad");

    // Removes what writes that died mid-way left in `directory`: their temporary files, unless
    // the process that made one still runs (another instance on the same data). Called at
    // start-up, before this process writes. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& directory);

    // Tests: the next write stops after this many bytes of its temporary file and returns false
    // without renaming or cleaning up, as if the process had died at that moment.
    static void SimulateCrashInNextWrite(std::size_t bytesBeforeCrash);
};

}  // namespace engine
