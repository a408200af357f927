// Builds objects from scene and prefab files (see README.md in this folder), replaces the
// running scene, and copies live objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;
struct PrefabAsset;

class SceneLoader {
  public:
    // Replaces the running scene with the scene file at `path` (persistent roots stay).
    // On bad data every error is logged, nothing is built and the running scene stays.
    static bool LoadScene(std::string_view path);
    // The same at the start of the next frame; IsLoading() tells whether one is waiting.
    static void LoadSceneAsync(std::string path);
    static bool IsLoading();

    // Builds the root objects of a scene document into the running scene (tests, tools).
    static bool AddObjects(const nlohmann::json& scene, const std::string& fileName,
                           std::vector<GameObject*>* roots = nullptr);
    // Checks a scene or prefab document without building it into the scene; returns its errors.
    static std::vector<std::string> Check(const nlohmann::json& document, const std::string& fileName);
};

// A new copy of a prefab's root under `parent`, named "<name>(Clone)"; null and errors logged
// when the prefab's data are bad. Local values are kept unless worldPositionStays.
GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// A copy of a live object's whole subtree, named "<name>(Clone)"; references inside the
// subtree point to the copies.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

}  // namespace engine
