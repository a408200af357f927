// For headers that declare how their own types are read from scene data: the codec template
// and what its functions take, without nlohmann/json.hpp or FieldCodec.h.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

template <class T, class Enable = void>
struct FieldCodec;
class LoadContext;
class CloneMap;

// The values an enum read by number may take: Has(value), and Values() for error messages.
// Each enum that scene data sets by number says it once beside its declaration, with
// TB_ENUM_COUNT when its values run from 0 without gaps.
template <class E>
struct EnumValues;

}  // namespace engine

// Inside namespace engine: the codec of a type copied as it is, whose Read is defined in a
// source file (enums read by name, assets read by resource path).
#define TB_DECLARE_VALUE_CODEC(Type)                                                    \
    template <>                                                                         \
    struct FieldCodec<Type, void> {                                                     \
        static void Read(Type& out, const nlohmann::json& value, LoadContext& context); \
        static void Copy(Type& to, Type const& from, const CloneMap&) { to = from; }    \
    }

// Inside namespace engine: enum Type takes the values 0 to count - 1 in scene data.
#define TB_ENUM_COUNT(Type, count)                                                     \
    template <>                                                                        \
    struct EnumValues<Type> {                                                          \
        static constexpr bool Has(int value) { return value >= 0 && value < (count); } \
        static std::string Values() { return "0 to " + std::to_string((count)-1); }    \
    }
