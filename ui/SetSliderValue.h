// Puts a slider at a value without running its change calls (a menu showing the saved
// volume), then goes on.
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace engine {
class Slider;
}

namespace game {

class SetSliderValue : public flow::Command {
    TB_COMPONENT(SetSliderValue)
  public:
    engine::Ref<engine::Slider> slider;
    flow::FloatSlot value;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
