// Activates or deactivates an object.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace flow {

class SetActive : public Command {
    TB_COMPONENT(SetActive)
  public:
    // Read on each entry, so a bound variable can lead to a different object from one run to the
    // next.
    GameObjectSlot targetGameObject;
    BooleanSlot activeState{true};

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow
