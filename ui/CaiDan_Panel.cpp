/*
 * Shows the menu with the scene mask raised, and turns slider moves into two flowchart variables.
 * A move passes from the slider through OnVolumeChanged into the facade's data flowchart, where a
 * block is then started. The panel keeps no volume of its own.
 */
#include "ui/CaiDan_Panel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Slider.h"
#include "flow/Flowchart.h"
#include "flow/Variable.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(CaiDan_Panel, BasePanel) {
    r.Field("VolumeSlider", &CaiDan_Panel::VolumeSlider);
    r.Method("OnVolumeChanged", &CaiDan_Panel::OnVolumeChanged);
}

namespace {

constexpr const char* kBGVolumeVar = "BGVolume";
constexpr const char* kVolumeChangedBlock = "Volume_Changed";

}  // namespace

void CaiDan_Panel::OnEnter() {
    ShowByCanvasGroup();
    GameFacade::SetSceneMaskShown(true);
}

void CaiDan_Panel::OnResume() {
    // Raised again because a panel closing above may have lowered the mask, as OnExit here does.
    GameFacade::SetSceneMaskShown(true);
}

void CaiDan_Panel::OnExit() {
    HideByCanvasGroup();
    GameFacade::SetSceneMaskShown(false);
}

void CaiDan_Panel::OnVolumeChanged(bool byDrag) {
    if (!byDrag) return;
    GameFacade* facade = GameFacade::Instance();
    flow::Flowchart* data = facade ? facade->DataFlowchart.Get() : nullptr;
    if (!data || !VolumeSlider) {
        engine::Log::Error("menu: the volume needs the facade's data flowchart and the slider");
        return;
    }
    volumeVariable = data->GetVariable<flow::FloatVariable>(GameFacade::kVolumeVar);
    bgVolumeVariable = data->GetVariable<flow::FloatVariable>(kBGVolumeVar);
    // Both variables are checked before either is written, so a missing one leaves both volumes
    // unchanged.
    if (!volumeVariable || !bgVolumeVariable) {
        engine::Log::Error(std::string("menu: the data flowchart has no float \"") + GameFacade::kVolumeVar +
                           "\" or \"" + kBGVolumeVar + "\"");
        return;
    }
    const float value = VolumeSlider->Value();
    volumeVariable->value = value;
    // A slider value of 0.5 gives 0.5 for sound and 0.2 for background music.
    bgVolumeVariable->value = kBGVolumeShare * value;
    facade->BlockStartExecution(kVolumeChangedBlock);
}

}  // namespace game
