/*
 * Passes the block name to the chosen flowchart on entry, then calls Continue, also when there was
 * no flowchart to ask.
 */
#include "flow/commands/StopBlock.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(StopBlock, Command) {
    r.Field("targetFlowchart", &StopBlock::targetFlowchart);
    r.Field("blockName", &StopBlock::blockName);
}
FLOW_MENU(StopBlock, MenuKind::Command, "Flow", "Stop Block",
          "Stops a named block of this or another flowchart.")

void StopBlock::OnEnter() {
    // Without a target this falls back to GetFlowchart, and the check below covers a null result
    // from either.
    Flowchart* flowchart = targetFlowchart ? targetFlowchart.Get() : GetFlowchart();
    if (flowchart) flowchart->StopBlock(blockName);
    Continue();
}

std::string StopBlock::GetSummary() const {
    if (blockName.empty()) return "Error: No block selected";
    return targetFlowchart ? blockName + " (" + targetFlowchart->Name() + ")" : blockName;
}

}  // namespace flow
