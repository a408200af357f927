/*
 * Reads scene and prefab files and parses them into assets that own the JSON document. Both kinds
 * share ParseFile, and a null result means the file could not be read or parsed.
 */
#include "engine/scene/SceneAssets.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"

namespace engine {
namespace {

std::unique_ptr<nlohmann::json> ParseFile(const std::filesystem::path& file, std::string_view path) {
    const std::optional<std::string> text = AssetFiles::Read(file);
    if (!text) return nullptr;
    try {
        // Comments are allowed: level authors annotate their scenes.
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(*text, nullptr, true, true));
    } catch (const nlohmann::json::exception& e) {
        // The parser's reason names the line and column, which is what a level author needs.
        std::string reason = e.what();
        if (const std::size_t start = reason.find("] "); start != std::string::npos) reason.erase(0, start + 2);
        Log::Error(std::string(path) + ": not valid JSON: " + reason);
        return nullptr;
    }
}

}  // namespace

// Defined here because the header only forward-declares json, and unique_ptr needs the complete
// type to delete it.
PrefabAsset::~PrefabAsset() = default;
SceneAsset::~SceneAsset() = default;

std::unique_ptr<PrefabAsset> PrefabAsset::LoadFile(const std::filesystem::path& file, std::string_view path) {
    auto document = ParseFile(file, path);
    if (!document) return nullptr;
    auto asset = std::make_unique<PrefabAsset>();
    asset->path = std::string(path);
    asset->document = std::move(document);
    return asset;
}

std::unique_ptr<SceneAsset> SceneAsset::LoadFile(const std::filesystem::path& file, std::string_view path) {
    auto document = ParseFile(file, path);
    if (!document) return nullptr;
    auto asset = std::make_unique<SceneAsset>();
    asset->path = std::string(path);
    asset->document = std::move(document);
    return asset;
}

}  // namespace engine
