/*
 * Reads and copies references from a command to a flowchart variable. Reading works only while a
 * FlowchartReader has a current flowchart, because the key is looked up there.
 */
#include "flow/VariableRef.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"
#include "flow/Flowchart.h"
#include "flow/FlowchartReader.h"

namespace engine {

void FieldCodec<flow::VariableRef, void>::Read(flow::VariableRef& out, const nlohmann::json& value,
                                               LoadContext& context) {
    const nlohmann::json* key = &value;
    // An object without "variable" stays as it is and fails the string test below.
    if (value.is_object() && value.contains("variable")) key = &value["variable"];
    if (!key->is_string()) return detail::WrongType(context, "a variable key", value);
    const std::string name = key->get<std::string>();
    const flow::Flowchart* flowchart = flow::FlowchartReader::Current();
    if (!flowchart)
        return context.Error("the variable \"" + name + "\" can only be named inside a flowchart");
    flow::Variable* variable = flowchart->FindVariable(name);
    // On each error path out.variable keeps what it held before.
    if (!variable) return context.Error("the flowchart has no variable \"" + name + "\"");
    out.variable = variable;
}

void FieldCodec<flow::VariableRef, void>::Copy(flow::VariableRef& to, const flow::VariableRef& from,
                                               const CloneMap& map) {
    // Goes through the clone map, so that a copied command can refer to the copied variable.
    to.variable = map.Remap(from.variable.Get());
}

}  // namespace engine
