// Scene and prefab files as resources: parsed JSON, kept for building objects from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct PrefabAsset {
    static constexpr std::string_view kEndings[] = {".prefab.json"};
    static std::unique_ptr<PrefabAsset> LoadFile(const std::filesystem::path& file, std::string_view path);
    ~PrefabAsset();

    std::string path;  // resource path, for messages
    std::unique_ptr<nlohmann::json> document;
};

struct SceneAsset {
    static constexpr std::string_view kEndings[] = {".scene.json"};
    static std::unique_ptr<SceneAsset> LoadFile(const std::filesystem::path& file, std::string_view path);
    ~SceneAsset();

    std::string path;
    std::unique_ptr<nlohmann::json> document;
};

}  // namespace engine
