/*
 * A flowchart command that writes a slot's value into a slider silently, so listeners of the
 * slider do not take it for a change by the player. A missing slider is logged and the flowchart
 * still goes on.
 */
#include "ui/SetSliderValue.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Slider.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(SetSliderValue, flow::Command) {
    r.Field("slider", &SetSliderValue::slider);
    r.Field("value", &SetSliderValue::value);
}
FLOW_MENU(SetSliderValue, flow::MenuKind::Command, "UI", "Set Slider Value",
          "Moves a slider to a value without running its change calls.")

void SetSliderValue::OnEnter() {
    if (engine::Slider* target = slider.Get())
        target->SetValueWithoutNotify(value.Value());
    else
        engine::Log::Error("SetSliderValue in " + Name() + " has no slider");
    Continue();
}

// The slider is tested first because its name is part of the summary.
std::string SetSliderValue::GetSummary() const {
    if (!slider) return "Error: No slider selected";
    return slider->Name() + " : " + value.Describe();
}

}  // namespace game
