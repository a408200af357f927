// Turns the target by whole turns per axis (1 = 360 degrees) over a time or at a speed, about
// its own axes or the world's.
#pragma once

#include "flow/commands/TweenCommand.h"

namespace game {

class RotateBy : public flow::TweenCommand {
    TB_COMPONENT(RotateBy)
  public:
    flow::Vector3Slot _offset;
    engine::Space space = engine::Space::Self;
    // A value of older data, moved into _offset when the command is enabled.
    engine::Vector3 offsetOLD{0.0f};

    void OnEnable() override;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace game
