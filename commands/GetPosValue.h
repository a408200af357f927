// Reads one number of an object's place into a float variable of the running flowchart, by
// Pos: "x", "y" (world position), "scale_x", "scale_y", "scale_z" (local scale) or
// "rotation_z" (local Euler angle, degrees, 0 to 360). Any other Pos reads nothing. Goes on.
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace game {

class GetPosValue : public flow::Command {
    TB_COMPONENT(GetPosValue)
  public:
    engine::Ref<engine::Transform> TargetObject;
    // When not empty, looked up each time the command runs; the result replaces TargetObject.
    std::string TargetObjectName;
    std::string Pos;
    // Must refer to a float variable: its key names the variable written.
    flow::FloatSlot TargetVariable;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
