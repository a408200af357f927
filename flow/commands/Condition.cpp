/*
 * Runs If chains by moving the block's command index; no chain state is kept between commands.
 * If::OnEnter walks the chain from its own index, evaluates conditions in order and continues just
 * inside the first branch that holds. When that branch runs off its end, the block enters the next
 * ElseIf or Else, whose OnEnter jumps past the End. Both walks use NextBranch, which steps over
 * nested chains.
 */
#include "flow/commands/Condition.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Block.h"
#include "flow/Menu.h"

namespace flow {
namespace {

// GetSummary indexes this array with the enumerator's number, so the order must match
// CompareOperator: LessThan is 2 and gives "<".
constexpr std::array<std::string_view, 6> kOperators = {"==", "!=", "<", ">", "<=", ">="};

template <class T>
bool CompareNumbers(T a, CompareOperator op, T b) {
    switch (op) {
        case CompareOperator::Equals:
            return a == b;
        case CompareOperator::NotEquals:
            return a != b;
        case CompareOperator::LessThan:
            return a < b;
        case CompareOperator::GreaterThan:
            return a > b;
        case CompareOperator::LessThanOrEquals:
            return a <= b;
        case CompareOperator::GreaterThanOrEquals:
            return a >= b;
    }
    // Reached only when op holds a number that is no enumerator.
    return false;
}

bool IsNumber(const AnyValue& value) {
    return std::holds_alternative<IntegerSlot>(value) || std::holds_alternative<FloatSlot>(value);
}

template <class C>
void ReadCondition(C& condition, const nlohmann::json& data, engine::LoadContext& context) {
    // Needs variable and compare to be set already: the variable decides how "value" is read, and
    // compare is checked against the type of that value.
    const Variable* variable = condition.variable.Get();
    if (!variable) return context.Error("a condition needs a \"variable\"");
    auto value = data.find("value");
    if (value == data.end()) return context.Error("a condition needs a \"value\" to compare with");
    ReadAnyValue(condition.value, *variable, *value, context);
    const bool ordering =
        condition.compare != CompareOperator::Equals && condition.compare != CompareOperator::NotEquals;
    // A String variable with "<" is reported here, while an Integer or Float takes all six
    // operators.
    if (ordering && !IsNumber(condition.value))
        context.Error("a " + std::string(variable->Kind()) + " variable can only be compared with == or !=");
}

template <class C>
void CopyCondition(C& to, const C& from, const engine::CloneMap& map) {
    // Copies only the value; variable and compare are registered as fields of Condition.
    CopyAnyValue(to.value, from.value, map);
}

bool Is(const Command* command, const char* typeName) {
    return command && command->Type().IsA(typeName);
}

// The next ElseIf, Else or End of the chain after `index`, nested chains skipped; the block's
// length when there is none.
int NextBranch(const Block& block, int index) {
    // For If 0, If 1, End 2, Else 3, End 4, a search from 0 raises depth to 1 at index 1, drops it
    // to 0 at index 2 and returns 3.
    const int count = static_cast<int>(block.Commands().size());
    int depth = 0;
    for (int i = index + 1; i < count; ++i) {
        const Command* command = block.CommandAt(i);
        // Disabled commands count neither as branches nor towards the nesting depth.
        if (!command || !command->Enabled()) continue;
        if (Is(command, "If")) {
            ++depth;
        } else if (Is(command, "End")) {
            // At depth 0 this End closes the chain being searched; at a greater depth it closes a
            // nested one.
            if (depth == 0) return i;
            --depth;
        } else if (depth == 0 && (Is(command, "ElseIf") || Is(command, "Else"))) {
            return i;
        }
    }
    return count;
}

}  // namespace

TB_REGISTER(Condition, Command) {
    r.Field("variable", &Condition::variable);
    r.Field("compare", &Condition::compare);
}
TB_REGISTER(If, Condition) {
    r.CustomRead(&ReadCondition<If>, {"value"});
    r.CustomCopy(&CopyCondition<If>);
}
TB_REGISTER(ElseIf, Condition) {
    r.CustomRead(&ReadCondition<ElseIf>, {"value"});
    r.CustomCopy(&CopyCondition<ElseIf>);
}
TB_REGISTER(Else, Command) {}
TB_REGISTER(End, Command) {}

FLOW_MENU(If, MenuKind::Command, "Flow", "If",
          "Runs the commands up to the next ElseIf, Else or End when the variable compares as asked with the "
          "value.")
FLOW_MENU(ElseIf, MenuKind::Command, "Flow", "Else If",
          "Tested when the conditions before it in the chain failed: runs its branch when its own comparison "
          "holds.")
FLOW_MENU(Else, MenuKind::Command, "Flow", "Else",
          "Runs its branch when every condition before it in the chain failed.")
FLOW_MENU(End, MenuKind::Command, "Flow", "End", "Closes an If chain.")

int FindChainEnd(const Block& block, int index) {
    // Hops from branch to branch until an End turns up. With If 0, ElseIf 2, Else 4 and End 6, a
    // call for index 0 visits 2 and 4 and returns 6.
    int next = NextBranch(block, index);
    const int count = static_cast<int>(block.Commands().size());
    while (next < count && !Is(block.CommandAt(next), "End")) next = NextBranch(block, next);
    return next;
}

bool Condition::Evaluate() const {
    const Variable* lhs = variable.Get();
    // The static_cast below relies on this check: the slot's alternative must match the variable's
    // class. A condition that cannot be compared counts as false, so the chain goes on to its next
    // branch.
    if (!lhs || !SameType(value, *lhs)) {
        engine::Log::Warning("condition in block \"" +
                             (ParentBlock() ? ParentBlock()->blockName : std::string()) +
                             "\" has no variable of the value's type; it fails");
        return false;
    }
    return std::visit(
        [this, lhs](const auto& slot) {
            using Slot = std::decay_t<decltype(slot)>;
            const auto& left = static_cast<const typename Slot::VariableType*>(lhs)->value;
            const auto right = slot.Value();
            // Decided at compile time, so types without an ordering, such as object references,
            // are never put through < or >.
            if constexpr (std::is_same_v<Slot, IntegerSlot> || std::is_same_v<Slot, FloatSlot>) {
                return CompareNumbers(left, compare, right);
            } else {
                if (compare == CompareOperator::Equals) return left == right;
                if (compare == CompareOperator::NotEquals) return !(left == right);
                // An ordering operator on a non-number fails, whichever values are compared.
                return false;
            }
        },
        value);
}

std::string Condition::GetSummary() const {
    const Variable* lhs = variable.Get();
    if (!lhs) return "Error: No variable selected";
    return lhs->key + " " + std::string(kOperators[static_cast<std::size_t>(compare)]) + " " +
           Describe(value);
}

void Condition::EnterFirstTrueBranch() {
    const Block& block = *ParentBlock();
    const int count = static_cast<int>(block.Commands().size());
    // Starts at this command itself, so the If's own condition is the first one tested.
    int index = CommandIndex();
    while (index < count) {
        const Command* command = block.CommandAt(index);
        // No branch held: go on after the End.
        if (Is(command, "End")) return Continue(index + 1);
        if (Is(command, "Else")) return Continue(index + 1);
        // Matches If and ElseIf alike through their common base. A true condition at index 2
        // continues at 3, the first command of its branch.
        if (const auto* condition = dynamic_cast<const Condition*>(command);
            condition && condition->Evaluate())
            return Continue(index + 1);
        index = NextBranch(block, index);
    }
    // The chain has no End and no branch held, so the rest of the block is skipped.
    Continue(count);
}

void Condition::LeaveChain() {
    Continue(FindChainEnd(*ParentBlock(), CommandIndex()) + 1);
}

void If::OnEnter() {
    EnterFirstTrueBranch();
}

void ElseIf::OnEnter() {
    // Does not evaluate its condition: when that needs testing, If has already done so in
    // EnterFirstTrueBranch and jumped past this command.
    LeaveChain();
}

void Else::OnEnter() {
    // Same jump as LeaveChain, which Else cannot call because it derives from Command and not from
    // Condition.
    Continue(FindChainEnd(*ParentBlock(), CommandIndex()) + 1);
}

}  // namespace flow

namespace engine {

void FieldCodec<flow::CompareOperator, void>::Read(flow::CompareOperator& out, const nlohmann::json& value,
                                                   LoadContext& context) {
    ReadEnumByName(out, value, context, flow::kOperators, "comparison");
}

}  // namespace engine
