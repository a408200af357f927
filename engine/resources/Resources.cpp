/*
 * Maps resource paths to files under a configurable root and loads plain text and byte assets.
 * Find first checks the path's spelling, then tries each ending in turn, and finally resolves
 * links to confirm that a file on disk really lies under the root. The root and the cache are
 * shared by the whole program.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"

namespace engine {

std::map<Resources::Key, Resources::Holder> Resources::cache_;

namespace {

// Relative, so until SetRoot is called it is resolved against the working directory.
std::filesystem::path assetRoot = "assets";

}  // namespace

std::unique_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file, std::string_view) {
    auto content = AssetFiles::ReadText(file);
    // A failed read returns null without logging here.
    if (!content) return nullptr;
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(*content);
    return asset;
}

std::unique_ptr<BytesAsset> BytesAsset::LoadFile(const std::filesystem::path& file, std::string_view) {
    auto content = AssetFiles::ReadBytes(file);
    if (!content) return nullptr;
    auto asset = std::make_unique<BytesAsset>();
    asset->bytes = std::move(*content);
    return asset;
}

void Resources::SetRoot(const std::filesystem::path& root) {
    assetRoot = root;
    // Cache entries loaded under the previous root must not answer requests made under the new
    // one.
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return assetRoot;
}

// Looks at the spelling only and never touches the disk. "Sprites/Main/UI1" passes, while
// "../UI1", "/UI1" and "C:/UI1" do not.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find(':') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::span<const std::string_view> endings) {
    if (!IsSafePath(path)) {
        Log::Error("Resource path refused (outside the asset root): " + std::string(path));
        return std::nullopt;
    }
    for (std::string_view ending : endings) {
        // The ending is appended as text, so a dot in the name survives: "v1.2" with ".png"
        // becomes "v1.2.png".
        std::filesystem::path file = assetRoot / (std::string(path) + std::string(ending));
        const AssetPlace place = AssetFiles::Locate(file);
        // The order of `endings` sets the priority, as the first file that exists is returned.
        if (place == AssetPlace::Missing) continue;
        if (place == AssetPlace::FileSystem && !IsInsideRoot(file)) {
            Log::Error("Resource path refused (a link leads outside the asset root): " + std::string(path));
            // A link out of the root ends the search instead of moving on to the next ending.
            return std::nullopt;
        }
        return file;
    }
    return std::nullopt;
}

bool Resources::IsInsideRoot(const std::filesystem::path& file) {
    std::error_code fileError, rootError;
    // canonical follows links and needs the file to exist, so a missing file counts as outside.
    const std::filesystem::path real = std::filesystem::canonical(file, fileError);
    // An empty root (a phone's: its package's) is the working directory.
    const std::filesystem::path root =
        std::filesystem::canonical(assetRoot.empty() ? std::filesystem::path(".") : assetRoot, rootError);
    if (fileError || rootError) return false;
    // Compares part by part, not as text: with root /data/assets, /data/assets2/a.png is outside
    // although the string begins the same way.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

void Resources::ClearCache() {
    cache_.clear();
}

}  // namespace engine
