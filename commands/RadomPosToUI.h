// Puts an object (a UI node, usually) at a random local position: x between X_Min and X_Max,
// y between Y_Min and Y_Max (bounds included), z = 0; then goes on.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace game {

class RadomPosToUI : public flow::Command {
    TB_COMPONENT(RadomPosToUI)
  public:
    flow::TransformSlot mTransform;
    flow::FloatSlot X_Min;
    flow::FloatSlot X_Max;
    flow::FloatSlot Y_Min;
    flow::FloatSlot Y_Max;

    void OnEnter() override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
