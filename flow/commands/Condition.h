// If / ElseIf / Else / End: a chain of branches, each If opening one that the matching End
// closes (chains nest). A condition compares a variable with a literal or another variable of
// the same type; numbers take every comparison, other types only == and !=.
#pragma once

#include <string>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/AnyValue.h"
#include "flow/Command.h"
#include "flow/VariableRef.h"

namespace flow {

enum class CompareOperator {
    Equals,
    NotEquals,
    LessThan,
    GreaterThan,
    LessThanOrEquals,
    GreaterThanOrEquals
};

// Base of If and ElseIf.
class Condition : public Command {
    TB_COMPONENT(Condition)
  public:
    VariableRef variable;
    CompareOperator compare = CompareOperator::Equals;
    AnyValue value;

    bool Evaluate() const;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }

  protected:
    // Goes on inside the first branch of this chain, from this command on, whose condition
    // holds (an Else always does); past the chain's End when none does.
    void EnterFirstTrueBranch();
    // Skips the rest of the chain: the previous branch ran to its end.
    void LeaveChain();
};

class If : public Condition {
    TB_COMPONENT(If)
  public:
    void OnEnter() override;
};

// Reached by running off the end of the branch before it, it ends the chain; the chain's If
// tests it when its own condition fails.
class ElseIf : public Condition {
    TB_COMPONENT(ElseIf)
  public:
    void OnEnter() override;
};

class Else : public Command {
    TB_COMPONENT(Else)
  public:
    void OnEnter() override;
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }
};

class End : public Command {
    TB_COMPONENT(End)
  public:
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }
};

// The index of the End that closes the chain whose branch holds `index`, searching after it;
// the block's length when there is none.
int FindChainEnd(const Block& block, int index);

}  // namespace flow

namespace engine {
// "==", "!=", "<", ">", "<=", ">=".
TB_DECLARE_VALUE_CODEC(flow::CompareOperator);
}  // namespace engine
