// Moves the target to another object's position when one is set, else to a position (a
// literal or a 3-vector variable's value); in the parent's coordinates when isLocal.
#pragma once

#include "flow/commands/TweenCommand.h"

namespace flow {

class MoveTo : public TweenCommand {
    TB_COMPONENT(MoveTo)
  public:
    TransformSlot _toTransform;
    Vector3Slot _toPosition;
    bool isLocal = false;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace flow
