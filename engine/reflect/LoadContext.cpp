/*
 * Gathers the errors of one file and turns its ids into objects and components. Every id has to be
 * declared before a reference to it is resolved, since a lookup sees only what the table holds at
 * that moment. A failed lookup records an error and returns null, so the caller can go on and
 * check Failed() at the end of the phase.
 */
#include "engine/reflect/LoadContext.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

void LoadContext::Error(std::string_view message) {
    errors_.push_back(file_ + ": " + (place_.empty() ? std::string("(file)") : place_) + ": " +
                      std::string(message));
}

// Inner messages already hold their own file and place, and Error puts this context's in front.
// Clearing the inner list keeps a second call from reporting them again.
void LoadContext::TakeErrors(LoadContext& inner) {
    for (const std::string& error : inner.errors_) Error("in " + error);
    inner.errors_.clear();
}

void LoadContext::DeclareId(const std::string& id, GameObject* object) {
    // On a duplicate, emplace keeps the first object, and later references resolve to that one.
    if (!ids_.emplace(id, object).second) Error("duplicate id \"" + id + "\"");
}

GameObject* LoadContext::ResolveObject(const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        Error("expected a reference {\"ref\": \"id\"}, found " + json_read::Describe(value));
        return nullptr;
    }
    const std::string id = value["ref"].get<std::string>();
    auto it = ids_.find(id);
    if (it == ids_.end()) {
        Error("dangling reference to \"" + id + "\"");
        return nullptr;
    }
    return it->second;
}

Component* LoadContext::ResolveComponent(const nlohmann::json& value, const TypeInfo& expected) {
    GameObject* object = ResolveObject(value);
    if (!object) return nullptr;
    std::string typeName = expected.name;
    // A non-null object means the value passed ResolveObject's checks, so it is a JSON object with
    // a string "ref".
    if (auto it = value.find("component"); it != value.end()) {
        if (!it->is_string()) {
            Error("\"component\" must be a type name");
            return nullptr;
        }
        typeName = it->get<std::string>();
    }
    Component* component = object->GetComponent(typeName);
    if (!component) {
        const std::string ref = value["ref"].get<std::string>();
        Error("\"" + ref + "\" has no " + typeName);
    }
    return component;
}

}  // namespace engine
