/*
 * Holds the program's one table of component types and searches it by name. Define creates an
 * entry with just its name and base name, and the caller fills in the rest. Types are linked by
 * base name, so each step up the chain is a fresh lookup, and searches run from the derived type
 * towards its bases.
 */
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

// Built on first use, because registration runs from static initialisers in several source files,
// whose order is not fixed. std::less<> lets Find search with a string_view without making a
// string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

}  // namespace

TypeInfo& TypeRegistry::Define(std::string name, std::string baseName) {
    auto& types = Types();
    // The key is copied from `name`, which is still needed for the message and the move below.
    auto [it, added] = types.try_emplace(name, nullptr);
    if (!added) {
        // Scene data names types without namespaces, so a second class of the same name would
        // take over the first one's description. Registration runs before main: stop right there.
        std::fprintf(stderr, "[error] Two component types are named %s: type names are global, rename one\n",
                     name.c_str());
        std::_Exit(1);
    }
    it->second = std::make_unique<TypeInfo>();
    it->second->name = std::move(name);
    it->second->baseName = std::move(baseName);
    return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

// The map keeps its keys sorted, so the list comes out in name order.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types()) all.push_back(info.get());
    return all;
}

// An unregistered base name also gives null and ends the walk.
const TypeInfo* TypeInfo::Base() const {
    return baseName.empty() ? nullptr : TypeRegistry::Find(baseName);
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        if (type->name == typeName) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        for (const FieldInfo& field : type->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

// The nearest type wins: a method registered under the same name in a derived type hides the
// base's entry.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type; type = type->Base())
        for (const MethodInfo& method : type->methods)
            if (method.name == methodName) return &method;
    return nullptr;
}

}  // namespace engine
