/*
 * Wraps a few engine calls for reuse: making an object from a prefab path, normalising a fresh
 * copy, and recolouring a tree of images. The helpers are static and share no state, so they can
 * be called in any order.
 */
#include "ui/EngineTool.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"

namespace game {

engine::GameObject* EngineTool::InstantiateGO(std::string_view path) {
    const engine::PrefabAsset* prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (!prefab) {
        engine::Log::Error("无法加载资源，路径为: " + std::string(path));
        return nullptr;
    }
    return engine::Instantiate(*prefab);
}

void EngineTool::PlaceCopyAtOrigin(engine::GameObject& copy) {
    copy.GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    constexpr std::string_view kCloneSuffix = "(Clone)";
    std::string name = copy.Name();
    // Each search resumes where the last suffix was cut, so repeated ones go too:
    // "A(Clone)(Clone)" becomes "A(Clone)", then "A".
    for (std::size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix, at))
        name.erase(at, kCloneSuffix.size());
    copy.SetName(std::move(name));
}

void EngineTool::FadeImgIncludeChilds(engine::Image* img, bool showColor, bool showRaycast) {
    if (!img) return;
    std::vector<engine::Image*> images;
    img->GetGameObject()->GetComponentsInChildren<engine::Image>(images);
    // The image itself counts even when its object is inactive.
    if (images.empty() || images.front() != img) images.insert(images.begin(), img);
    // The whole colour is replaced, not just its alpha, so an image's own tint is lost after
    // either call.
    const engine::Color shown{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color hidden{0.0f, 0.0f, 0.0f, 0.0f};
    for (engine::Image* image : images) {
        image->color = showColor ? shown : hidden;
        image->raycastTarget = showRaycast;
    }
}

}  // namespace game
