/*
 * Reads and copies the slots that hold a literal or a variable reference. Reading picks the form
 * from the JSON and resolves a variable against the flowchart being read; copying translates both
 * parts through the clone map. Two templates do the work, and a macro connects them to the
 * engine's codec for each slot type.
 */
#include "flow/ValueSlot.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"
#include "flow/Flowchart.h"
#include "flow/FlowchartReader.h"

namespace flow {
namespace {

template <class Slot>
void ReadSlot(Slot& out, const nlohmann::json& value, engine::LoadContext& context) {
    using V = typename Slot::VariableType;
    // An object without "variable", such as {"ref": "door"}, is not an error: it falls through and
    // is read as a literal.
    if (value.is_object() && value.contains("variable")) {
        // Extra keys beside "variable" are refused. This and the errors below return before the
        // slot is changed.
        if (value.size() != 1 || !value["variable"].is_string()) {
            context.Error("a variable reference is {\"variable\": \"Key\"}");
            return;
        }
        const std::string key = value["variable"].get<std::string>();
        const Flowchart* flowchart = FlowchartReader::Current();
        if (!flowchart) {
            context.Error("the variable \"" + key + "\" can only be named inside a flowchart");
            return;
        }
        Variable* variable = flowchart->FindVariable(key);
        if (!variable) {
            context.Error("the flowchart has no variable \"" + key + "\"");
            return;
        }
        // Types are not converted: an IntegerSlot that names a FloatVariable is an error.
        auto* typed = dynamic_cast<V*>(variable);
        if (!typed) {
            context.Error("the variable \"" + key + "\" is " + std::string(variable->Kind()) + ", not " +
                          std::string(V::kKind));
            return;
        }
        out.SetVariable(typed);
        return;
    }
    typename Slot::ValueType literal{};
    engine::FieldCodec<typename Slot::ValueType>::Read(literal, value, context);
    out.SetLiteral(std::move(literal));
}

template <class Slot>
void CopySlot(Slot& to, const Slot& from, const engine::CloneMap& map) {
    typename Slot::ValueType literal{};
    // Copied through the codec, not assigned, because a literal can itself be a reference to an
    // object, which needs the map.
    engine::FieldCodec<typename Slot::ValueType>::Copy(literal, from.Literal(), map);
    to.SetLiteral(std::move(literal));
    // Must follow SetLiteral, which clears the variable reference.
    to.SetVariable(map.Remap(from.Variable()));
}

}  // namespace
}  // namespace flow

namespace engine {

#define FLOW_SLOT_CODEC_IMPL(Slot)                                                                          \
    void FieldCodec<flow::Slot, void>::Read(flow::Slot& out, const nlohmann::json& value, LoadContext& c) { \
        flow::ReadSlot(out, value, c);                                                                      \
    }                                                                                                       \
    void FieldCodec<flow::Slot, void>::Copy(flow::Slot& to, const flow::Slot& from, const CloneMap& map) {  \
        flow::CopySlot(to, from, map);                                                                      \
    }
// This list must match the one in the header: a slot declared there but not defined here fails to
// link once its codec is used.
FLOW_SLOT_CODEC_IMPL(BooleanSlot)
FLOW_SLOT_CODEC_IMPL(IntegerSlot)
FLOW_SLOT_CODEC_IMPL(FloatSlot)
FLOW_SLOT_CODEC_IMPL(StringSlot)
FLOW_SLOT_CODEC_IMPL(Vector3Slot)
FLOW_SLOT_CODEC_IMPL(GameObjectSlot)
FLOW_SLOT_CODEC_IMPL(TransformSlot)
#undef FLOW_SLOT_CODEC_IMPL

}  // namespace engine
