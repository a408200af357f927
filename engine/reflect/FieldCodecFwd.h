// For headers that declare how their own types are read from scene data: the codec template
// and what its functions take, without nlohmann/json.hpp or FieldCodec.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

template <class T, class Enable = void>
struct FieldCodec;
class LoadContext;
class CloneMap;

}  // namespace engine

// Inside namespace engine: the codec of a type copied as it is, whose Read is defined in a
// source file (enums read by name, assets read by resource path).
#define TB_DECLARE_VALUE_CODEC(Type)                                                         \
    template <>                                                                              \
    struct FieldCodec<Type, void> {                                                          \
        static void Read(Type& out, const nlohmann::json& value, LoadContext& context);      \
        static void Copy(Type& to, Type const& from, const CloneMap&) { to = from; }          \
    }
