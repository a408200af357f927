// Rotates the target to another object's rotation when one is set, else to Euler angles in
// degrees (each axis the short way round).
#pragma once

#include "flow/commands/TweenCommand.h"

namespace flow {

class RotateTo : public TweenCommand {
    TB_COMPONENT(RotateTo)
  public:
    TransformSlot _toTransform;
    Vector3Slot _toRotation;
    bool isLocal = false;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace flow
