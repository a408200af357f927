// Keep a Boolean, Integer, Float or String variable in the settings store under a key, and
// read it back. Booleans are stored as the integers 0 and 1.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"
#include "flow/VariableRef.h"

namespace flow {

class SaveVariable : public Command {
    TB_COMPONENT(SaveVariable)
  public:
    StringSlot key;
    VariableRef variable;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }
};

// A key that is not in the store leaves the variable as it is.
class LoadVariable : public Command {
    TB_COMPONENT(LoadVariable)
  public:
    StringSlot key;
    VariableRef variable;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 237, 148, 255}; }
};

}  // namespace flow
