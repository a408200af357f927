// Circles a target round a centre object. Entering the command only takes the centre's place
// anew and goes on; the circling runs every frame while isCanMove is true, whether or not a
// block has reached the command: each frame the target is put at the current angle on the
// circle (keeping its own z) and the angle grows by Speed degrees plus 0, 1 or 2 at random,
// so that the motion wobbles. The angle is never reset (it is kept within one turn).
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace game {

class CircleMove : public flow::Command {
    TB_COMPONENT(CircleMove)
  public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Transform> CenterGO;
    engine::Vector3 CenterOffset{0.0f};
    // Radius, world units.
    float R = 0.0f;
    // Degrees per frame, not per second.
    float Speed = 0.0f;
    flow::BooleanSlot isCanMove;

    void OnEnter() override;
    void Update() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }

    // Degrees, from 0, less than a turn away from 0.
    float Angle() const { return angle_; }

  private:
    engine::Vector3 center_{0.0f};
    float angle_ = 0.0f;
};

}  // namespace game
