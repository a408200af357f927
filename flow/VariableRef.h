// A command field naming a variable of its flowchart: {"variable": "Count"} or just "Count"
// in scene data.
#pragma once

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Variable.h"

namespace flow {

struct VariableRef {
    engine::Ref<Variable> variable;

    Variable* Get() const { return variable.Get(); }
    template <class V>
    V* As() const {
        return dynamic_cast<V*>(variable.Get());
    }
    explicit operator bool() const { return static_cast<bool>(variable); }
};

}  // namespace flow

namespace engine {
template <>
struct FieldCodec<flow::VariableRef, void> {
    static void Read(flow::VariableRef& out, const nlohmann::json& value, LoadContext& context);
    static void Copy(flow::VariableRef& to, const flow::VariableRef& from, const CloneMap& map);
};
}  // namespace engine
