/*
 * Loads whole assets through SDL streams. ReadText and ReadBytes both build on Read, which opens
 * with Open and so logs its failures, while TryOpen hands the reason back to its caller. The
 * stream's owning pointer closes it on every way out.
 */
#include "engine/io/AssetFiles.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void RWopsCloser::operator()(SDL_RWops* stream) const {
    SDL_RWclose(stream);
}

AssetPlace AssetFiles::Locate(const std::filesystem::path& file) {
    // A name longer than the file system allows is only an error code here, never an exception.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A folder ends the search here as Missing. A path whose status finds nothing, or fails, goes
    // on to SDL, and a stream that opens there means Package. The probe stream is closed again at
    // once.
    if (std::filesystem::exists(status))
        return std::filesystem::is_regular_file(status) ? AssetPlace::FileSystem : AssetPlace::Missing;
    std::string ignored;
    return TryOpen(file, ignored) ? AssetPlace::Package : AssetPlace::Missing;
}

RWopsPtr AssetFiles::TryOpen(const std::filesystem::path& file, std::string& error) {
    RWopsPtr stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) error = "Could not read " + file.string() + ": " + SDL_GetError();
    return stream;
}

RWopsPtr AssetFiles::Open(const std::filesystem::path& file) {
    std::string error;
    RWopsPtr stream = TryOpen(file, error);
    if (!stream) Log::Error(error);
    return stream;
}

std::optional<std::string> AssetFiles::Read(const std::filesystem::path& file) {
    RWopsPtr stream = Open(file);
    if (!stream) return std::nullopt;
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) {
        Log::Error("Could not read " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    // One read may deliver less than was asked. With a size of 10, a first read of 6 leaves done
    // at 6 and the next asks for 4. A count of 0 means end or error, and stopping on it keeps the
    // loop from spinning.
    while (done < content.size()) {
        const std::size_t count = SDL_RWread(stream.get(), content.data() + done, 1, content.size() - done);
        if (count == 0) break;
        done += count;
    }
    // A file that shrank while it was read is a short read, not its whole content.
    if (done != content.size()) {
        Log::Error("Could not read " + file.string() + ": only " + std::to_string(done) + " of " +
                   std::to_string(content.size()) + " bytes");
        return std::nullopt;
    }
    return content;
}

std::optional<std::vector<unsigned char>> AssetFiles::ReadBytes(const std::filesystem::path& file) {
    std::optional<std::string> content = Read(file);
    if (!content) return std::nullopt;
    return std::vector<unsigned char>(content->begin(), content->end());
}

std::optional<std::string> AssetFiles::ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = Read(file);
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text && text->starts_with(kBom)) text->erase(0, kBom.size());
    return text;
}

}  // namespace engine
