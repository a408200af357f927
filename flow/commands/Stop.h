// Stops the block this command belongs to.
#pragma once

#include "flow/Command.h"

namespace flow {

class Stop : public Command {
    TB_COMPONENT(Stop)
  public:
    void OnEnter() override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow
