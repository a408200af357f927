/*
 * Reads colours, call arguments and callback lists from scene JSON, and copies the last two for
 * Instantiate. A value of the wrong shape is reported to the LoadContext and reading carries on,
 * so one pass can collect several errors; the Read functions return nothing, and the context is
 * where failure shows. References are resolved during the read, so the ids they name must already
 * be declared.
 */
#include "engine/reflect/FieldCodec.h"

#include "engine/render/Sprite.h"

#include <cstdio>

namespace engine {
namespace detail {

void WrongType(LoadContext& context, const char* expected, const nlohmann::json& value) {
    context.Error(std::string("expected ") + expected + ", found " + json_read::Describe(value));
}

// Writes each element as soon as it is checked, so a bad third number leaves the first two already
// stored. Callers pass the address of a struct's first member, which means those members must stay
// consecutive floats in the order of the JSON array.
bool ReadFloats(const nlohmann::json& value, float* out, int count, LoadContext& context) {
    if (!value.is_array() || static_cast<int>(value.size()) != count) {
        WrongType(context, (std::to_string(count) + " numbers").c_str(), value);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const auto number = json_read::Finite<float>(value[i]);
        if (!number) {
            WrongType(context, value[i].is_number() ? "a finite number" : "a number", value[i]);
            return false;
        }
        out[i] = *number;
    }
    return true;
}

}  // namespace detail

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& v, LoadContext& c) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length test picks the form and also rejects trailing text, which sscanf alone would
        // ignore. "#FF800080" has 9 characters and gives 255, 128, 0, 128, stored as about 1, 0.5,
        // 0, 0.5; the 7-character form keeps a = 255, fully opaque.
        const bool ok = (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) return detail::WrongType(c, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    if (v.is_array() && v.size() == 3) {
        out.a = 1.0f;
        detail::ReadFloats(v, &out.r, 3, c);
        return;
    }
    detail::ReadFloats(v, &out.r, 4, c);
}

void FieldCodec<Arg>::Read(Arg& out, const nlohmann::json& v, LoadContext& c) {
    // The order of the tests matters. Whole numbers are tried before floats, so 3 is kept as an
    // int and 3.5 as a float, and an integer outside int's range is an error instead of a rounded
    // float. "component" is looked for before "ref" because a component reference carries both
    // keys.
    if (v.is_null())
        out = std::monostate{};
    else if (v.is_string())
        out = v.get<std::string>();
    else if (v.is_boolean())
        out = v.get<bool>();
    else if (const auto whole = json_read::Integer<int>(v))
        out = *whole;
    else if (v.is_number_integer())
        detail::WrongType(c, detail::IntegerRange<int>().c_str(), v);
    else if (const auto number = json_read::Finite<float>(v))
        out = *number;
    else if (v.is_number())
        detail::WrongType(c, "a finite number", v);
    else if (v.is_object() && v.contains("component"))
        out = Ref<Component>(c.ResolveComponent(v, Component::StaticType()));
    else if (v.is_object() && v.contains("ref"))
        out = Ref<GameObject>(c.ResolveObject(v));
    else
        detail::WrongType(c, "a string, number, boolean, reference or null", v);
}

// Only the two reference alternatives need the map; a target outside the cloned subtree is not in
// it and stays the original.
void FieldCodec<Arg>::Copy(Arg& to, const Arg& from, const CloneMap& map) {
    if (auto* object = std::get_if<Ref<GameObject>>(&from))
        to = Ref<GameObject>(map.Remap(object->Get()));
    else if (auto* component = std::get_if<Ref<Component>>(&from))
        to = Ref<Component>(map.Remap(component->Get()));
    else
        to = from;
}

void FieldCodec<CallbackList>::Read(CallbackList& out, const nlohmann::json& v, LoadContext& c) {
    // Anything but an array leaves the existing calls as they were.
    if (!v.is_array()) return detail::WrongType(c, "a list of calls", v);
    out.persistentCalls.clear();
    for (const auto& entry : v) {
        // A malformed entry is reported and skipped, while the rest of the list is still read. A
        // null target passes this test and resolves to null without an error.
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["method"].is_string()) {
            detail::WrongType(c, "a call {\"target\": {\"ref\": ...}, \"method\": ...}", entry);
            continue;
        }
        PersistentCall call;
        call.target = c.ResolveObject(entry["target"]);
        call.method = entry["method"].get<std::string>();
        // Leaving "arg" out has the same effect as writing null: the argument stays empty.
        if (auto arg = entry.find("arg"); arg != entry.end()) FieldCodec<Arg>::Read(call.argument, *arg, c);
        out.persistentCalls.push_back(std::move(call));
    }
}

// Listeners added in code are not copied; those already on the destination stay.
void FieldCodec<CallbackList>::Copy(CallbackList& to, const CallbackList& from, const CloneMap& map) {
    to.persistentCalls = from.persistentCalls;
    for (PersistentCall& call : to.persistentCalls) {
        call.target = map.Remap(call.target.Get());
        // The temporary keeps the source apart from the variant being assigned.
        FieldCodec<Arg>::Copy(call.argument, Arg(call.argument), map);
    }
}

}  // namespace engine
