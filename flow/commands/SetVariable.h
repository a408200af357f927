// Sets a variable of the flowchart to a value (a literal or another variable of the same
// type), or changes a number by it.
#pragma once

#include "engine/reflect/FieldCodecFwd.h"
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
// "=", "+=", "-=", "*=", "/=".
TB_DECLARE_VALUE_CODEC(flow::SetOperator);
}  // namespace engine
