// Holds the block for a number of seconds of game time.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace flow {

class Wait : public Command {
    TB_COMPONENT(Wait)
  public:
    FloatSlot duration{1.0f};

    void OnEnter() override;
    void OnStopExecuting() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }

    // The delayed call that ends the wait.
    void OnWaitComplete();
};

}  // namespace flow
