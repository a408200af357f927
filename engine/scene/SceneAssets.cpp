#include "engine/scene/SceneAssets.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"

namespace engine {
namespace {

std::unique_ptr<nlohmann::json> ParseFile(const std::filesystem::path& file, std::string_view path) {
    const std::optional<std::string> text = AssetFiles::Read(file);
    if (!text) return nullptr;
    auto document = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false, true));
    if (document->is_discarded()) {
        Log::Error(std::string(path) + ": not valid JSON");
        return nullptr;
    }
    return document;
}

}  // namespace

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
