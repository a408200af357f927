/*
 * Provides the two built-in looks as single shared objects and reads a reference to one from scene
 * data by its name. Lookups return the address of the shared object, so callers never own or free
 * it.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

const Material& Material::Default() {
    static const Material material("Default", false);
    return material;
}

const Material& Material::Grey() {
    static const Material material("Grey", true);
    return material;
}

const Material* Material::Find(std::string_view name) {
    if (name == Default().Name()) return &Default();
    if (name == Grey().Name()) return &Grey();
    return nullptr;
}

void FieldCodec<const Material*, void>::Read(const Material*& out, const nlohmann::json& value,
                                             LoadContext& context) {
    // A JSON null is a valid value that clears the reference, unlike an unknown name, which is
    // reported and leaves `out` as it was.
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    const Material* found = value.is_string() ? Material::Find(value.get<std::string>()) : nullptr;
    if (!found) {
        context.Error("expected a material name (\"Default\" or \"Grey\"), found " +
                      json_read::Describe(value));
        return;
    }
    out = found;
}

}  // namespace engine
