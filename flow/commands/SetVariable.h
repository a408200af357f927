// Sets a variable of the flowchart to a value (a literal or another variable of the same
// type), or changes a number by it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "flow/AnyValue.h"
#include "flow/Command.h"
#include "flow/VariableRef.h"

namespace flow {

enum class SetOperator {
    Assign,    // "="  every type
    Add,       // "+=" numbers; strings append
    Subtract,  // "-=" numbers
    Multiply,  // "*=" numbers
    Divide,    // "/=" numbers; dividing by zero is logged and changes nothing
};

class SetVariable : public Command {
    TB_COMPONENT(SetVariable)
  public:
    VariableRef variable;
    SetOperator setOperator = SetOperator::Assign;
    AnyValue value;

    void OnEnter() override;
    // Applies the operation now.
    void Apply();
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }
};

}  // namespace flow

namespace engine {
template <class T, class Enable>
struct FieldCodec;
class LoadContext;
class CloneMap;

// "=", "+=", "-=", "*=", "/=".
template <>
struct FieldCodec<flow::SetOperator, void> {
    static void Read(flow::SetOperator& out, const nlohmann::json& value, LoadContext& context);
    static void Copy(flow::SetOperator& to, const flow::SetOperator& from, const CloneMap&) { to = from; }
};
}  // namespace engine
