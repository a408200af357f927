// Moves the target to (X, Y) over a time or at a speed. A coordinate given as 0 keeps the
// target's current one, so a destination of exactly 0 cannot be asked for; z always stays.
#pragma once

#include "flow/commands/TweenCommand.h"

namespace game {

class MoveToByCustom : public flow::TweenCommand {
    TB_COMPONENT(MoveToByCustom)
  public:
    flow::FloatSlot X;
    flow::FloatSlot Y;
    bool isLocal = false;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace game
