// Scales the target to another object's local scale when one is set, else to a scale.
#pragma once

#include "flow/commands/TweenCommand.h"

namespace flow {

class ScaleTo : public TweenCommand {
    TB_COMPONENT(ScaleTo)
  public:
    TransformSlot _toTransform;
    Vector3Slot _toScale{engine::Vector3(1.0f)};

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace flow
