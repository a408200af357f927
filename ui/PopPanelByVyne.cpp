/*
 * A flowchart command that hands its work to the UIManager's panel stack. It continues in the same
 * call, and popping an empty stack does nothing, so the flowchart goes on either way.
 */
#include "ui/PopPanelByVyne.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(PopPanelByVyne, flow::Command) {
    r.Field("IsPopAll", &PopPanelByVyne::IsPopAll);
}
FLOW_MENU(PopPanelByVyne, flow::MenuKind::Command, "UIPanel", "PopPanel",
          "Pops the top panel, or every panel, off the panel stack.")

void PopPanelByVyne::OnEnter() {
    if (IsPopAll)
        UIManager::Instance().PopAllPanel();
    else
        UIManager::Instance().PopPanel();
    Continue();
}

}  // namespace game
