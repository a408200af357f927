/*
 * Turns scene and prefab documents into live objects and copies live ones. Documents go through
 * ObjectBuilder, which makes detached trees; these join the active Scene only once the builder's
 * context shows no error, so bad data leave the scene as it was. Copies of live objects go through
 * ObjectCloner, which first makes the whole tree and then fills its fields. An async load just
 * stores a path, which a frame hook picks up.
 */
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneAssets.h"

namespace engine {
namespace {

using nlohmann::json;

// Both phases for every root of a scene document; empty on any error.
std::vector<std::unique_ptr<GameObject>> BuildScene(const json& document, ObjectBuilder& builder) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        builder.Context().Error("a scene file needs an \"objects\" array");
        return roots;
    }
    for (const auto& [key, value] : document.items())
        if (key != "objects") builder.Context().Error("unknown scene key \"" + key + "\"");
    for (const json& node : document["objects"])
        if (auto root = builder.BuildNode(node, "")) roots.push_back(std::move(root));
    // Phase two runs even after phase-one errors, so one attempt reports both kinds. An empty
    // result can also come from a valid file with no objects, so callers test Failed() instead.
    if (!builder.ApplyFields()) roots.clear();
    return roots;
}

// Empty when no scene is waiting. There is one slot, so a newer request replaces one that has not
// run yet.
std::string pendingScene;
bool asyncHookAdded = false;

}  // namespace

bool SceneLoader::LoadScene(std::string_view path) {
    const SceneAsset* scene = Resources::Load<SceneAsset>(path);
    if (!scene) {
        Log::Error("Scene not found: " + std::string(path));
        return false;
    }
    ObjectBuilder builder(scene->path);
    auto roots = BuildScene(*scene->document, builder);
    if (builder.Context().Failed()) {
        builder.LogErrors();
        return false;
    }
    Scene& active = Scene::Active();
    active.Clear();
    active.SetName(std::string(path));
    active.AttachRoots(std::move(roots));
    return true;
}

void SceneLoader::LoadSceneAsync(std::string path) {
    pendingScene = std::move(path);
    // One hook serves later requests too; adding it per call would pile up hooks.
    if (asyncHookAdded) return;
    asyncHookAdded = true;
    FrameLoop::AddHook(
        FramePhase::Input,
        [] {
            if (pendingScene.empty()) return;
            // The slot is emptied before loading, so a request made during LoadScene survives for
            // a later run. The local string keeps the path alive for the string_view that
            // LoadScene takes.
            const std::string path = std::move(pendingScene);
            pendingScene.clear();
            LoadScene(path);
        },
        -1000);
}

bool SceneLoader::IsLoading() {
    return !pendingScene.empty();
}

bool SceneLoader::AddObjects(const json& document, const std::string& fileName,
                             std::vector<GameObject*>* rootsOut) {
    ObjectBuilder builder(fileName);
    auto roots = BuildScene(document, builder);
    if (builder.Context().Failed()) {
        builder.LogErrors();
        return false;
    }
    // The addresses are taken before the move, which leaves the objects themselves where they are.
    // The list is appended to, not cleared.
    if (rootsOut)
        for (auto& root : roots) rootsOut->push_back(root.get());
    Scene::Active().AttachRoots(std::move(roots));
    return true;
}

std::vector<std::string> SceneLoader::Check(const json& document, const std::string& fileName) {
    ObjectBuilder builder(fileName);
    if (document.is_object() && document.contains("root")) {
        // The tree has to outlive ApplyFields, which writes through raw pointers into it. It is
        // destroyed at the end of this block without being attached.
        auto root = builder.BuildNode(document["root"], "");
        builder.ApplyFields();
    } else {
        BuildScene(document, builder);
    }
    return builder.Context().Errors();
}

namespace {

struct WorldPlacement {
    Vector3 position;
    Quaternion rotation;
};

// Restores world position and rotation after attaching; scale is left alone. Under an unrotated,
// unscaled parent at x = 10, a prefab at x = 2 lands at world x = 12 by its local value; with
// worldPositionStays it is put back to world x = 2, a local x of -8.
void PlaceUnder(GameObject& object, Transform* parent, bool worldPositionStays, const WorldPlacement& world) {
    if (worldPositionStays && parent) {
        object.GetTransform()->SetPosition(world.position);
        object.GetTransform()->SetRotation(world.rotation);
    }
}

}  // namespace

GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent, bool worldPositionStays) {
    // Listing the prefab itself lets a nested instance of it be refused at once.
    ObjectBuilder builder(prefab.path, {prefab.path});
    std::unique_ptr<GameObject> object;
    const json& document = *prefab.document;
    if (!document.is_object() || !document.contains("root"))
        builder.Context().Error("a prefab file needs a \"root\" node");
    else
        object = builder.BuildNode(document["root"], "");
    if (object) builder.ApplyFields();
    if (builder.Context().Failed() || !object) {
        builder.LogErrors();
        return nullptr;
    }
    object->SetName(object->Name() + "(Clone)");
    // The prefab's values are world values when it is placed in world space under a parent.
    const WorldPlacement world{object->GetTransform()->LocalPosition(),
                               object->GetTransform()->LocalRotation()};
    GameObject* raw = Scene::Active().Attach(std::move(object), parent);
    PlaceUnder(*raw, parent, worldPositionStays, world);
    return raw;
}

// Copies live objects: every component by its registered fields, references inside the copied
// subtree remapped to the copies.
class ObjectCloner {
  public:
    // Fields are copied in a second pass, once map_ knows the whole subtree; otherwise a reference
    // to an object copied later could not be remapped. The walk through Base() covers inherited
    // fields, and customCopy runs after them.
    std::unique_ptr<GameObject> Clone(const GameObject& original) {
        auto copy = CloneTree(original);
        for (auto [to, from] : pairs_) {
            for (const TypeInfo* type = &from->Type(); type; type = type->Base())
                for (const FieldInfo& field : type->fields) field.copy(*to, *from, map_);
            if (from->Type().customCopy) from->Type().customCopy(*to, *from, map_);
        }
        return copy;
    }

  private:
    std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
        const auto* originalRect = dynamic_cast<const RectTransform*>(original.GetTransform());
        auto copy = GameObject::CreateDetached(original.Name(), originalRect != nullptr);
        copy->tagId_ = original.tagId_;
        copy->activeSelf_ = original.activeSelf_;
        map_.Add(&original, copy.get());

        Transform* transform = copy->GetTransform();
        map_.Add(original.GetTransform(), transform);
        // A rect's registered fields are copied in the second pass through pairs_. A plain
        // Transform is not entered there, so its position is set here.
        if (originalRect) {
            auto* rect = static_cast<RectTransform*>(transform);
            rect->localZ = originalRect->localZ;
            pairs_.emplace_back(rect, originalRect);
        } else {
            transform->SetLocalPosition(original.GetTransform()->LocalPosition());
        }
        transform->SetLocalRotation(original.GetTransform()->LocalRotation());
        transform->SetLocalScale(original.GetTransform()->LocalScale());

        for (const auto& component : original.Components()) {
            // CreateDetached already made the transform. Components waiting for destruction are
            // left out, as are such children below, so map_ has no entry for them.
            if (component.get() == original.GetTransform() || component->destroyPending_) continue;
            Component* componentCopy = copy->AddComponent(component->Type());
            if (!componentCopy) continue;
            componentCopy->enabled_ = component->enabled_;
            map_.Add(component.get(), componentCopy);
            pairs_.emplace_back(componentCopy, component.get());
        }
        for (const auto& child : original.Children()) {
            if (child->destroyPending_) continue;
            auto childCopy = CloneTree(*child);
            childCopy->parent_ = copy.get();
            copy->children_.push_back(std::move(childCopy));
        }
        return copy;
    }

    // Neither member is cleared, so a cloner serves one Clone call; Instantiate makes a fresh one
    // each time.
    CloneMap map_;
    std::vector<std::pair<Component*, const Component*>> pairs_;
};

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const WorldPlacement world{original.GetTransform()->Position(), original.GetTransform()->Rotation()};
    std::unique_ptr<GameObject> copy = ObjectCloner().Clone(original);
    copy->SetName(original.Name() + "(Clone)");
    GameObject* raw = Scene::Active().Attach(std::move(copy), parent);
    PlaceUnder(*raw, parent, worldPositionStays, world);
    return raw;
}

}  // namespace engine
