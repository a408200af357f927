/*
 * Changes a flowchart variable by an operator and a value whose slot type must match the
 * variable's. Reading checks the operator against that type. Apply checks the type again when it
 * runs, then visits the slot to reach the variable's typed value. A type mismatch or a division by
 * zero is logged and leaves the variable as it was, and OnEnter goes on either way.
 */
#include "flow/commands/SetVariable.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Block.h"
#include "flow/Menu.h"

namespace flow {
namespace {

// Indexed by SetOperator, so the order must follow the enum: Subtract is 2 and gives "-=".
constexpr std::array<std::string_view, 5> kOperators = {"=", "+=", "-=", "*=", "/="};

// Needs variable and setOperator to be filled in already: the variable guides how the value is
// read, and the operator is checked against the slot type that results.
void ReadSetVariable(SetVariable& command, const nlohmann::json& data, engine::LoadContext& context) {
    const Variable* variable = command.variable.Get();
    if (!variable) return context.Error("SetVariable needs a \"variable\"");
    auto value = data.find("value");
    if (value == data.end()) return context.Error("SetVariable needs a \"value\"");
    ReadAnyValue(command.value, *variable, *value, context);
    const bool number = std::holds_alternative<IntegerSlot>(command.value) ||
                        std::holds_alternative<FloatSlot>(command.value);
    const bool append =
        command.setOperator == SetOperator::Add && std::holds_alternative<StringSlot>(command.value);
    // For example, "-=" is accepted for a float but reported for a string, and "+=" is reported
    // for a boolean.
    if (command.setOperator != SetOperator::Assign && !number && !append)
        context.Error("a " + std::string(variable->Kind()) + " variable can only be set with \"=\"" +
                      (std::holds_alternative<StringSlot>(command.value) ? " or \"+=\"" : ""));
}

void CopySetVariable(SetVariable& to, const SetVariable& from, const engine::CloneMap& map) {
    CopyAnyValue(to.value, from.value, map);
}

// Returns false, with target unchanged, when the operation can't be done. T is deduced from both
// target and operand, so the two must have the same type. With an integer T, 7 divided by 2 leaves
// 3; with a float it leaves 3.5.
template <class T>
bool ApplyNumber(T& target, SetOperator op, T operand) {
    switch (op) {
        case SetOperator::Assign:
            target = operand;
            return true;
        case SetOperator::Add:
            target += operand;
            return true;
        case SetOperator::Subtract:
            target -= operand;
            return true;
        case SetOperator::Multiply:
            target *= operand;
            return true;
        case SetOperator::Divide:
            // T{} is zero. Dividing an integer by it would be undefined behaviour.
            if (operand == T{}) return false;
            target /= operand;
            return true;
    }
    return false;
}

}  // namespace

TB_REGISTER(SetVariable, Command) {
    r.Field("variable", &SetVariable::variable);
    r.Field("operator", &SetVariable::setOperator);
    // value has no Field line because its slot type depends on the variable; these two hooks read
    // and copy it instead.
    r.CustomRead(&ReadSetVariable, {"value"});
    r.CustomCopy(&CopySetVariable);
}
FLOW_MENU(
    SetVariable, MenuKind::Command, "Variable", "Set Variable",
    "Sets a variable to a value or to another variable's value, or adds, subtracts, multiplies or divides a "
    "number by it.")

void SetVariable::Apply() {
    Variable* target = variable.Get();
    // Must come before the visit below, whose static_cast has no check of its own and relies on
    // the slot and the variable having the same type.
    if (!target || !SameType(value, *target)) {
        engine::Log::Warning("SetVariable in block \"" +
                             (ParentBlock() ? ParentBlock()->blockName : std::string()) +
                             "\" has no variable of the value's type");
        return;
    }
    std::visit(
        [this, target](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            auto& current = static_cast<typename Slot::VariableType*>(target)->value;
            if constexpr (std::is_same_v<Slot, IntegerSlot> || std::is_same_v<Slot, FloatSlot>) {
                if (!ApplyNumber(current, setOperator, slot.Value()))
                    engine::Log::Warning("SetVariable: \"" + target->key + "\" cannot be divided by zero");
            } else if constexpr (std::is_same_v<Slot, StringSlot>) {
                // With Add, "ab" and "c" give "abc".
                if (setOperator == SetOperator::Add)
                    current += slot.Value();
                else
                    current = slot.Value();
            } else {
                // The operator is not looked at for the remaining types; they are simply assigned.
                current = slot.Value();
            }
        },
        value);
}

void SetVariable::OnEnter() {
    Apply();
    Continue();
}

std::string SetVariable::GetSummary() const {
    const Variable* target = variable.Get();
    if (!target) return "Error: No variable selected";
    return target->key + " " + std::string(kOperators[static_cast<std::size_t>(setOperator)]) + " " +
           Describe(value);
}

}  // namespace flow

namespace engine {

void FieldCodec<flow::SetOperator, void>::Read(flow::SetOperator& out, const nlohmann::json& value,
                                               LoadContext& context) {
    ReadEnumByName(out, value, context, flow::kOperators, "set operator");
}

}  // namespace engine
