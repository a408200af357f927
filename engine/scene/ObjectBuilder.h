// Builds detached object trees from scene-file nodes in two phases: first every object and
// component (so that references can point anywhere in the file), then every field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/LoadContext.h"

namespace engine {

class GameObject;
class Component;

class ObjectBuilder {
  public:
    explicit ObjectBuilder(std::string fileName, std::vector<std::string> prefabStack = {});

    // Phase one for one node and its subtree (`depth` levels below the file's roots).
    std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, const std::string& parentPath,
                                          int depth = 0);
    // Phase two: fields and prefab overrides. False when any error was found.
    bool ApplyFields();

    LoadContext& Context() { return context_; }
    void LogErrors() const;

  private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* data;
        std::string place;
    };
    struct PendingOverrides {
        GameObject* instance;
        const nlohmann::json* overrides;
        std::string place;
    };

    std::unique_ptr<GameObject> BuildPrefabInstance(const nlohmann::json& node, const std::string& path);
    void ApplyNodeSettings(GameObject& object, const nlohmann::json& node, bool isInstance);
    void BuildComponents(GameObject& object, const nlohmann::json& node, const std::string& path);
    void ReadFields(Component& component, const nlohmann::json& data);
    void ApplyOverrides(const PendingOverrides& pending);

    LoadContext context_;
    std::vector<std::string> prefabStack_;
    std::vector<PendingFields> pendingFields_;
    std::vector<PendingOverrides> pendingOverrides_;
};

}  // namespace engine
