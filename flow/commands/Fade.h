// Fades the target sprite's alpha to a value; its red, green and blue stay.
#pragma once

#include "flow/commands/TweenCommand.h"

namespace flow {

class Fade : public TweenCommand {
    TB_COMPONENT(Fade)
  public:
    FloatSlot _targetAlpha{0.0f};

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace flow
