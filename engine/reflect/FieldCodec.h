// How a field's value is read from scene data and copied by Instantiate.
// Include only in source files (it brings in nlohmann/json). A new field type specialises
// FieldCodec<T> with Read and Copy.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/FieldCodecFwd.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Plain values copy as they are.
template <class T>
struct PlainCopy {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

namespace detail {
void WrongType(LoadContext& context, const char* expected, const nlohmann::json& value);
template <class T>
std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}
bool ReadFloats(const nlohmann::json& value, float* out, int count, LoadContext& context);
}  // namespace detail

// An enumeration written by name ("WaitUntilFinished", "EaseOutExpo") or by number; `names` are
// in the order of the enumerators. An unknown name is reported with the known ones.
template <class E>
void ReadEnumByName(E& out, const nlohmann::json& value, LoadContext& context,
                    std::span<const std::string_view> names, const char* what) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                out = static_cast<E>(i);
                return;
            }
        }
        std::string known;
        for (std::string_view name : names)
            known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        context.Error("unknown " + std::string(what) + " \"" + text + "\" (" + known + ")");
    } else if (const auto number = json_read::Integer<std::size_t>(value); number && *number < names.size()) {
        out = static_cast<E>(*number);
    } else {
        detail::WrongType(context, what, value);
    }
}

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(bool& out, const nlohmann::json& v, LoadContext& c) {
        if (v.is_boolean())
            out = v.get<bool>();
        else
            detail::WrongType(c, "a boolean", v);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& c) {
        if (const auto number = json_read::Integer<T>(v))
            out = *number;
        else if (v.is_number_integer())
            detail::WrongType(c, detail::IntegerRange<T>().c_str(), v);
        else
            detail::WrongType(c, "an integer", v);
    }
};

// Enums are written as their integer values, one of EnumValues<T>.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& c) {
        if (const auto number = json_read::Integer<int>(v); number && EnumValues<T>::Has(*number))
            out = static_cast<T>(*number);
        else
            detail::WrongType(c, ("an integer (enum value) from " + EnumValues<T>::Values()).c_str(), v);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(T& out, const nlohmann::json& v, LoadContext& c) {
        if (const auto number = json_read::Finite<T>(v))
            out = *number;
        else
            detail::WrongType(c, v.is_number() ? "a finite number" : "a number", v);
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(std::string& out, const nlohmann::json& v, LoadContext& c) {
        if (v.is_string())
            out = v.get<std::string>();
        else
            detail::WrongType(c, "a string", v);
    }
};

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static void Read(Vector2& out, const nlohmann::json& v, LoadContext& c) {
        detail::ReadFloats(v, &out.x, 2, c);
    }
};

template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static void Read(Vector3& out, const nlohmann::json& v, LoadContext& c) {
        // Two numbers are accepted for a 3-vector (z = 0), as 2D data often writes them.
        if (v.is_array() && v.size() == 2) {
            out.z = 0.0f;
            detail::ReadFloats(v, &out.x, 2, c);
        } else {
            detail::ReadFloats(v, &out.x, 3, c);
        }
    }
};

template <>
struct FieldCodec<Vector4> : PlainCopy<Vector4> {
    static void Read(Vector4& out, const nlohmann::json& v, LoadContext& c) {
        detail::ReadFloats(v, &out.x, 4, c);
    }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(Color& out, const nlohmann::json& v, LoadContext& c);
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void Read(Ref<GameObject>& out, const nlohmann::json& v, LoadContext& c) {
        out = c.ResolveObject(v);
    }
    static void Copy(Ref<GameObject>& to, const Ref<GameObject>& from, const CloneMap& map) {
        to = map.Remap(from.Get());
    }
};

// A reference to a component: {"ref": "id"} takes the object's first component of that type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(Ref<T>& out, const nlohmann::json& v, LoadContext& c) {
        Component* found = c.ResolveComponent(v, T::StaticType());
        T* typed = dynamic_cast<T*>(found);
        if (found && !typed) c.Error("the referenced component is not a " + T::StaticType().name);
        out = typed;
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map.Remap(from.Get()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& c) {
        if (!v.is_array()) return detail::WrongType(c, "an array", v);
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) FieldCodec<T>::Read(out[i], v[i], c);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(to[i], from[i], map);
    }
};

// Arguments of persistent calls: a string, number, boolean, {"ref": id} or null.
template <>
struct FieldCodec<Arg> {
    static void Read(Arg& out, const nlohmann::json& v, LoadContext& c);
    static void Copy(Arg& to, const Arg& from, const CloneMap& map);
};

// [{"target": {"ref": "canvas"}, "method": "LoadNextLevel", "arg": "optional"}]
template <>
struct FieldCodec<CallbackList> {
    static void Read(CallbackList& out, const nlohmann::json& v, LoadContext& c);
    static void Copy(CallbackList& to, const CallbackList& from, const CloneMap& map);
};

}  // namespace engine
