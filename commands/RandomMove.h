// Moves the target at a speed to a point drawn anew each time the command runs: x between
// X_Min and X_Max, y between Y_Min and Y_Max (bounds included), z = 0. Its tween has no name.
#pragma once

#include <string>

#include "flow/commands/TweenCommand.h"

namespace game {

class RandomMove : public flow::TweenCommand {
    TB_COMPONENT(RandomMove)
  public:
    // Units per second; the base's duration is not used.
    flow::FloatSlot Speed;
    flow::FloatSlot X_Max;
    flow::FloatSlot X_Min;
    flow::FloatSlot Y_Max;
    flow::FloatSlot Y_Min;
    bool isLocal = false;
    // Kept for older data; the move is never restricted to an axis.
    std::string axis;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace game
