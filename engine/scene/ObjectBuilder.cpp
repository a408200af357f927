/*
 * Turns JSON nodes into detached GameObject trees and gathers errors in a LoadContext instead of
 * stopping at the first. BuildNode creates objects and components recursively and queues pointers
 * to the JSON of their fields; ApplyFields then works through those queues, fields first and
 * prefab overrides second. A prefab instance is built to completion by a nested builder, whose
 * errors are handed to the outer one. The JSON document and the built objects must stay alive
 * until ApplyFields returns, because the queues hold raw pointers to both. A returned tree does
 * not mean success: callers have to ask the context.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tags.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kNodeKeys[] = {"name", "id",         "tag",      "active", "persistent", "transform",
                                     "rect", "components", "children", "prefab", "overrides"};
// BuildComponents handles these itself, so ReadFields skips them instead of reporting unknown
// fields.
constexpr const char* kComponentKeys[] = {"type", "enabled"};
constexpr const char* kOverrideKeys[] = {"path", "active", "transform", "rect", "component", "fields"};
// Far deeper than any real scene; a file nested deeper would overflow the stack while it is built.
constexpr int kMaxDepth = 256;

bool IsOneOf(const std::string& key, const auto& keys) {
    return std::any_of(std::begin(keys), std::end(keys), [&key](const char* k) { return key == k; });
}

// A root has no parent path and gets no leading slash: "" and "Hud" give "Hud", then "Hud" and
// "Score" give "Hud/Score".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Reads an optional value of the transform or rect block into `out`.
template <class T>
void ReadOptional(const json& block, const char* key, T& out, LoadContext& context) {
    // An absent key leaves `out` untouched, so callers preload it with the value to keep. An
    // explicit null counts as present and goes to the codec.
    if (auto it = block.find(key); it != block.end()) FieldCodec<T>::Read(out, *it, context);
}

void ReadTransform(Transform& transform, const json& block, LoadContext& context) {
    if (!block.is_object()) return context.Error("\"transform\" must be an object");
    for (const auto& [key, value] : block.items())
        if (key != "position" && key != "rotation" && key != "scale")
            context.Error("unknown transform key \"" + key + "\"");
    // Each value is read over the current one, so on a prefab instance or an override a block with
    // only "position" keeps the prefab's rotation and scale.
    Vector3 position = transform.LocalPosition();
    ReadOptional(block, "position", position, context);
    transform.SetLocalPosition(position);
    Vector3 rotation = transform.LocalEulerAngles();
    if (block.contains("rotation")) {
        ReadOptional(block, "rotation", rotation, context);
        transform.SetLocalEulerAngles(rotation);
    }
    Vector3 scale = transform.LocalScale();
    ReadOptional(block, "scale", scale, context);
    transform.SetLocalScale(scale);
}

void ReadRect(RectTransform& rect, const json& block, LoadContext& context) {
    if (!block.is_object()) return context.Error("\"rect\" must be an object");
    static constexpr const char* kKeys[] = {"anchorMin", "anchorMax", "pivot",    "anchoredPosition",
                                            "size",      "z",         "rotation", "scale"};
    for (const auto& [key, value] : block.items())
        if (!IsOneOf(key, kKeys)) context.Error("unknown rect key \"" + key + "\"");
    ReadOptional(block, "anchorMin", rect.anchorMin, context);
    ReadOptional(block, "anchorMax", rect.anchorMax, context);
    ReadOptional(block, "pivot", rect.pivot, context);
    ReadOptional(block, "anchoredPosition", rect.anchoredPosition, context);
    ReadOptional(block, "size", rect.sizeDelta, context);
    ReadOptional(block, "z", rect.localZ, context);
    // The angles start at zero here, not at the current rotation, so without this check a block
    // lacking "rotation" would reset it.
    if (block.contains("rotation")) {
        Vector3 rotation{0.0f};
        ReadOptional(block, "rotation", rotation, context);
        rect.SetLocalEulerAngles(rotation);
    }
    Vector3 scale = rect.LocalScale();
    ReadOptional(block, "scale", scale, context);
    rect.SetLocalScale(scale);
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::string fileName, std::vector<std::string> prefabStack)
    : context_(std::move(fileName)), prefabStack_(std::move(prefabStack)) {}

void ObjectBuilder::LogErrors() const {
    for (const std::string& error : context_.Errors()) Log::Error(error);
}

// Null means that no object was made for this node, so no queued entry can point to a dropped
// object. The error stays in the context, and the siblings are still built so that their errors
// show up in the same run.
std::unique_ptr<GameObject> ObjectBuilder::BuildNode(const json& node, const std::string& parentPath,
                                                     int depth) {
    context_.SetPlace(parentPath);
    // Roots have depth 0, so depths 0 to 255 are built and a node at 256 is refused.
    if (depth >= kMaxDepth) {
        context_.Error("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    if (!node.is_object()) {
        context_.Error("an object node must be a JSON object");
        return nullptr;
    }
    auto name = node.find("name");
    // Tested before the name check, because an instance may omit "name" and keep its prefab's. The
    // label only serves error messages.
    if (node.contains("prefab")) {
        const std::string label =
            name != node.end() && name->is_string() ? name->get<std::string>() : "(instance)";
        return BuildPrefabInstance(node, ChildPath(parentPath, label));
    }
    if (name == node.end() || !name->is_string()) {
        context_.Error("an object node needs a \"name\" string");
        return nullptr;
    }
    const std::string path = ChildPath(parentPath, name->get<std::string>());
    context_.SetPlace(path);
    for (const auto& [key, value] : node.items())
        if (!IsOneOf(key, kNodeKeys)) context_.Error("unknown node key \"" + key + "\"");
    if (node.contains("transform") && node.contains("rect"))
        context_.Error("a node has \"transform\" or \"rect\", not both");

    auto object = GameObject::CreateDetached(name->get<std::string>(), node.contains("rect"));
    ApplyNodeSettings(*object, node, false);
    BuildComponents(*object, node, path);

    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            // BuildComponents may have left the place at a component, so it is set back to the
            // node.
            context_.SetPlace(path);
            context_.Error("\"children\" must be an array");
        } else {
            for (const json& childNode : *children) {
                std::unique_ptr<GameObject> child = BuildNode(childNode, path, depth + 1);
                if (!child) continue;
                child->parent_ = object.get();
                object->children_.push_back(std::move(child));
            }
        }
    }
    return object;
}

// Shared by plain nodes and prefab instances. An instance already carries the prefab root's
// values, and keys absent from the node leave them alone.
void ObjectBuilder::ApplyNodeSettings(GameObject& object, const json& node, bool isInstance) {
    if (auto name = node.find("name"); isInstance && name != node.end()) {
        if (name->is_string())
            object.SetName(name->get<std::string>());
        else
            context_.Error("\"name\" must be a string");
    }
    // An instance's id goes to the outer file's context, while ids inside the prefab were declared
    // in the nested builder's own.
    if (auto id = node.find("id"); id != node.end()) {
        if (id->is_string())
            context_.DeclareId(id->get<std::string>(), &object);
        else
            context_.Error("\"id\" must be a string");
    }
    if (auto tag = node.find("tag"); tag != node.end()) {
        const std::string tagName = tag->is_string() ? tag->get<std::string>() : std::string();
        const int tagId = Tags::Id(tagName);
        if (tagId == Tags::kUndeclared)
            context_.Error("tag \"" + tagName + "\" is not declared in ProjectSettings");
        else
            object.tagId_ = tagId;
    }
    if (auto active = node.find("active"); active != node.end())
        FieldCodec<bool>::Read(object.activeSelf_, *active, context_);
    if (auto persistent = node.find("persistent"); persistent != node.end())
        FieldCodec<bool>::Read(object.persistent_, *persistent, context_);

    Transform* transform = object.GetTransform();
    if (auto block = node.find("transform"); block != node.end()) ReadTransform(*transform, *block, context_);
    if (auto block = node.find("rect"); block != node.end()) {
        // Fails for an instance whose prefab root has a plain Transform; a plain node with "rect"
        // was created with a RectTransform.
        if (auto* rect = dynamic_cast<RectTransform*>(transform))
            ReadRect(*rect, *block, context_);
        else
            context_.Error("\"rect\" on an object without a RectTransform");
    }
}

void ObjectBuilder::BuildComponents(GameObject& object, const json& node, const std::string& path) {
    auto components = node.find("components");
    if (components == node.end()) return;
    if (!components->is_array()) {
        context_.SetPlace(path);
        context_.Error("\"components\" must be an array");
        return;
    }
    for (const json& entry : *components) {
        context_.SetPlace(path);
        // The contains test has to come before the [] lookup, which on a const json is undefined
        // for a missing key.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            context_.Error("a component entry needs a \"type\" string");
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        context_.SetPlace(path + " (" + typeName + ")");
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            context_.Error("unknown component type \"" + typeName + "\"");
            continue;
        }
        if (!type->create) {
            context_.Error("\"" + typeName + "\" is abstract and cannot be added");
            continue;
        }
        Component* component = object.AddComponent(*type);
        if (auto enabled = entry.find("enabled"); enabled != entry.end())
            FieldCodec<bool>::Read(component->enabled_, *enabled, context_);
        // The entry is kept by address inside the document. The place is kept by value, so that a
        // phase-two error still names node and component, as in "Menu/Play (Image)".
        pendingFields_.push_back({component, &entry, context_.Place()});
    }
}

std::unique_ptr<GameObject> ObjectBuilder::BuildPrefabInstance(const json& node, const std::string& path) {
    context_.SetPlace(path);
    if (!node["prefab"].is_string()) {
        context_.Error("\"prefab\" must be a resource path");
        return nullptr;
    }
    const std::string prefabPath = node["prefab"].get<std::string>();
    // With prefab A holding B and B holding A, the stack is {A, B} when A comes up again, and the
    // build stops instead of recursing without end. Siblings may share a prefab, since each
    // instance extends its own copy of the stack.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), prefabPath) != prefabStack_.end()) {
        context_.Error("prefab \"" + prefabPath + "\" contains itself");
        return nullptr;
    }
    const PrefabAsset* prefab = Resources::Load<PrefabAsset>(prefabPath);
    if (!prefab) {
        context_.Error("missing prefab \"" + prefabPath + "\"");
        return nullptr;
    }
    // Components and children come from the prefab; an instance adjusts them through "overrides".
    for (const auto& [key, value] : node.items())
        if (!IsOneOf(key, kNodeKeys) || key == "components" || key == "children")
            context_.Error("a prefab instance cannot have \"" + key + "\"");

    std::vector<std::string> stack = prefabStack_;
    stack.push_back(prefabPath);
    ObjectBuilder inner(prefabPath, std::move(stack));
    std::unique_ptr<GameObject> object;
    const json& document = *prefab->document;
    if (!document.is_object() || !document.contains("root"))
        inner.Context().Error("a prefab file needs a \"root\" node");
    else
        object = inner.BuildNode(document["root"], "");
    // The prefab's own fields are filled in before the outer overrides, so an override wins. The
    // return value is not needed, because failures are in the context and are taken over next.
    if (object) inner.ApplyFields();
    // Done before the null test, so that the reason for a failed root is not lost.
    context_.TakeErrors(inner.Context());
    if (!object) return nullptr;

    context_.SetPlace(path);
    // Comes after the nested build to overwrite the prefab root: "active" true in the prefab and
    // false on the instance gives false.
    ApplyNodeSettings(*object, node, true);
    // Override fields may refer to ids of the outer file, which are not all declared yet, so they
    // have to wait.
    if (auto overrides = node.find("overrides"); overrides != node.end())
        pendingOverrides_.push_back({object.get(), &*overrides, path});
    return object;
}

void ObjectBuilder::ReadFields(Component& component, const json& data) {
    const TypeInfo& type = component.Type();
    const auto& extra = type.extraKeys;
    for (const auto& [key, value] : data.items()) {
        // Keys in extraKeys are left to customRead; without this test they would be reported as
        // unknown fields.
        if (IsOneOf(key, kComponentKeys) || std::find(extra.begin(), extra.end(), key) != extra.end())
            continue;
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context_.Error("unknown field \"" + key + "\" of " + type.name);
            continue;
        }
        field->read(component, value, context_);
    }
    // Runs after the registered fields, so it sees their new values, and gets the whole JSON
    // object. For an override that object may hold just a few of the component's keys.
    if (type.customRead) type.customRead(component, data, context_);
}

// Entries are applied in array order, so a later entry wins over an earlier one for the same
// value. A faulty entry is skipped with an error and the next one is tried.
void ObjectBuilder::ApplyOverrides(const PendingOverrides& pending) {
    context_.SetPlace(pending.place);
    if (!pending.overrides->is_array()) return context_.Error("\"overrides\" must be an array");
    for (const json& entry : *pending.overrides) {
        context_.SetPlace(pending.place);
        if (!entry.is_object()) {
            context_.Error("an override must be an object");
            continue;
        }
        for (const auto& [key, value] : entry.items())
            if (!IsOneOf(key, kOverrideKeys)) context_.Error("unknown override key \"" + key + "\"");
        const json* pathValue = json_read::Member(entry, "path");
        if (pathValue && !pathValue->is_string()) {
            context_.Error("override \"path\" must be a string of child names");
            continue;
        }
        const std::string childPath = pathValue ? pathValue->get<std::string>() : std::string();
        Transform* target = pending.instance->GetTransform()->Find(childPath);
        if (!target) {
            context_.Error("override path \"" + childPath + "\" not found in the prefab");
            continue;
        }
        GameObject& object = *target->GetGameObject();
        // From here on errors name the child inside the instance: place "Hud" and path "Bar/Fill"
        // give "Hud/Bar/Fill".
        context_.SetPlace(ChildPath(pending.place, childPath));
        if (auto active = entry.find("active"); active != entry.end())
            FieldCodec<bool>::Read(object.activeSelf_, *active, context_);
        if (auto block = entry.find("transform"); block != entry.end())
            ReadTransform(*object.GetTransform(), *block, context_);
        if (auto block = entry.find("rect"); block != entry.end()) {
            if (auto* rect = dynamic_cast<RectTransform*>(object.GetTransform()))
                ReadRect(*rect, *block, context_);
            else
                context_.Error("\"rect\" on an object without a RectTransform");
        }
        auto fields = entry.find("fields");
        if (fields == entry.end()) continue;
        const json* componentValue = json_read::Member(entry, "component");
        if (!componentValue || !componentValue->is_string()) {
            context_.Error("override \"fields\" need a \"component\" type name");
            continue;
        }
        const std::string typeName = componentValue->get<std::string>();
        Component* component = object.GetComponent(typeName);
        if (!component) {
            context_.Error("override: no component \"" + typeName + "\" on \"" + object.Name() + "\"");
            continue;
        }
        if (!fields->is_object()) {
            context_.Error("override \"fields\" must be an object");
            continue;
        }
        ReadFields(*component, *fields);
    }
}

// Errors from phase one and from nested prefabs sit in the same context, so they make this false
// even when the fields were read well. Clearing the queues drops the pointers into the document
// and keeps a second call from applying them again.
bool ObjectBuilder::ApplyFields() {
    for (const PendingFields& pending : pendingFields_) {
        context_.SetPlace(pending.place);
        ReadFields(*pending.component, *pending.data);
    }
    pendingFields_.clear();
    for (const PendingOverrides& pending : pendingOverrides_) ApplyOverrides(pending);
    pendingOverrides_.clear();
    return !context_.Failed();
}

}  // namespace engine
