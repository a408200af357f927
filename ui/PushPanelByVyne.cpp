/*
 * A flowchart command that turns a panel name into a UIPanelType and pushes that panel through the
 * UIManager.
 */
#include "ui/PushPanelByVyne.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(PushPanelByVyne, flow::Command) {
    r.Field("PanelName", &PushPanelByVyne::PanelName);
}
FLOW_MENU(PushPanelByVyne, flow::MenuKind::Command, "UIPanel", "PushPanel",
          "Pushes the panel of a UIPanelType name onto the panel stack.")

void PushPanelByVyne::OnEnter() {
    if (const std::optional<UIPanelType> type = ParseUIPanelType(PanelName))
        UIManager::Instance().PushPanel(*type);
    else
        engine::Log::Error("PushPanelByVyne: \"" + PanelName + "\" is no panel type");
    // Reached for an unknown name as well, so a wrong name is logged but does not hold up the
    // flowchart.
    Continue();
}

}  // namespace game
