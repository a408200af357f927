// State of one scene or prefab file being read: local ids, the place being read (for error
// messages) and the errors found. Loading stops at the end of a phase that found errors.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Component;
struct TypeInfo;

class LoadContext {
  public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    void SetPlace(std::string objectPath) { place_ = std::move(objectPath); }
    const std::string& Place() const { return place_; }

    // Records "<file>: <object path>: <message>".
    void Error(std::string_view message);
    bool Failed() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    // Errors of a prefab read for an instance at the current place.
    void TakeErrors(LoadContext& inner);

    void DeclareId(const std::string& id, GameObject* object);
    // {"ref": "id"} → the object, null for JSON null; an error for anything else or an unknown id.
    GameObject* ResolveObject(const nlohmann::json& value);
    // {"ref": "id", "component": "Type"}; without "component", the first component of `expected`.
    Component* ResolveComponent(const nlohmann::json& value, const TypeInfo& expected);

  private:
    std::string file_;
    std::string place_;
    std::vector<std::string> errors_;
    std::unordered_map<std::string, GameObject*> ids_;
};

// Source object → copy, for the references inside an instantiated subtree.
class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T>
    T* Remap(T* original) const {
        auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
