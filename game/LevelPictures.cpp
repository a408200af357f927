/*
 * Finds a level's picture files by searching its prefab document for atlas paths, then loading
 * each atlas to ask for its texture's file. A missing prefab gives an empty list, and atlases that
 * cannot be found or have no file are left out.
 */
#include "game/LevelPictures.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"

namespace game {
namespace {

// Descends through nested arrays and objects and keeps the first occurrence of each path, in the
// order met.
void CollectAtlasPaths(const nlohmann::json& value, const std::string& prefix,
                       std::vector<std::string>& into) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.starts_with(prefix) && std::find(into.begin(), into.end(), text) == into.end())
            into.push_back(text);
    } else if (value.is_structured()) {
        for (const nlohmann::json& child : value) CollectAtlasPaths(child, prefix, into);
    }
}

}  // namespace

std::vector<std::filesystem::path> LevelPictureFiles(const std::string& prefabPath,
                                                     const std::string& spritesFolder) {
    std::vector<std::filesystem::path> files;
    const engine::PrefabAsset* prefab = engine::Resources::Load<engine::PrefabAsset>(prefabPath);
    if (!prefab || !prefab->document) return files;
    std::vector<std::string> atlasPaths;
    // The added slash keeps a folder such as "A" from also matching "AB".
    CollectAtlasPaths(*prefab->document, spritesFolder + "/", atlasPaths);
    for (const std::string& path : atlasPaths) {
        if (!engine::Resources::Find(path, engine::SpriteAtlas::kEndings)) continue;
        if (const engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>(path))
            if (!atlas->GetTexture().File().empty()) files.push_back(atlas->GetTexture().File());
    }
    return files;
}

}  // namespace game
