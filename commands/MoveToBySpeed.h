// Moves the target at a speed along a named path, to another object, or to a position: the
// path wins when it is named, then the object, then the position.
#pragma once

#include <string>

#include "flow/commands/TweenCommand.h"

namespace game {

class MoveToBySpeed : public flow::TweenCommand {
    TB_COMPONENT(MoveToBySpeed)
  public:
    // Units per second; the base's duration is not used.
    flow::FloatSlot _spped;
    flow::TransformSlot _toTransform;
    flow::Vector3Slot _toPosition;
    // A path registered in the scene (TweenPath).
    std::string PathName;
    // Follow the path from its end to its start.
    flow::BooleanSlot GetPathReversed;
    bool isLocal = false;

    // Values of older data, moved into the slots when the command is enabled.
    engine::Ref<engine::Transform> toTransformOLD;
    engine::Vector3 toPositionOLD{0.0f};

    void OnEnable() override;

  protected:
    void DoTween(engine::GameObject& target) override;
};

}  // namespace game
