// Run-time description of a component type: its name, factory, serialised fields and the
// methods that data may call by name. Each type registers once, beside its class:
//
//   // Door.h                      // Door.cpp
//   class Door : public Component {  TB_REGISTER(Door, engine::Component) {
//       TB_COMPONENT(Door)               r.Field("speed", &Door::speed);
//   public:                              r.Method("Open", &Door::Open);
//       float speed = 1.0f;          }
//       void Open(std::string how);
//   };
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FrameSteps.h"
#include "engine/reflect/Arg.h"

namespace engine {

class Component;
class LoadContext;
class CloneMap;

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the field; reports a wrong type through the context.
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    // Copies the field from another component of the same type, remapping references.
    std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string name;
    // Returns false when the argument cannot be converted to the parameter.
    std::function<bool(Component&, const Arg&)> call;
};

struct TypeInfo {
    std::string name;
    std::string baseName;                                // empty for Component itself
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    // The per-frame steps components made by `create` have.
    FrameSteps frameSteps = kAllFrameSteps;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Replaces field-by-field reading for types with their own data layout (flowcharts).
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> customRead;
    // Runs after the fields were copied by Instantiate.
    std::function<void(Component& to, const Component& from, const CloneMap&)> customCopy;
    // Keys of the component entry that customRead consumes besides the fields.
    std::vector<std::string> extraKeys;

    const TypeInfo* Base() const;
    bool IsA(std::string_view typeName) const;
    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

class TypeRegistry {
  public:
    static TypeInfo& Define(std::string name, std::string baseName);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine
