/*
 * Stops the listed flowcharts in two steps, leaving its own until last, and goes on only if its
 * own was not stopped.
 */
#include "flow/commands/StopFlowchart.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(StopFlowchart, Command) {
    r.Field("stopParentFlowchart", &StopFlowchart::stopParentFlowchart);
    r.Field("targetFlowcharts", &StopFlowchart::targetFlowcharts);
}
FLOW_MENU(StopFlowchart, MenuKind::Command, "Flow", "Stop Flowchart",
          "Stops every running block of the listed flowcharts, and of this one when asked.")

void StopFlowchart::OnEnter() {
    Flowchart* own = GetFlowchart();
    // Other flowcharts first: stopping our own ends this command's block.
    for (const auto& flowchart : targetFlowcharts)
        if (flowchart && flowchart.Get() != own) flowchart->StopAllBlocks();
    bool stopsOwn = stopParentFlowchart;
    // Listing its own flowchart works like setting stopParentFlowchart. An empty entry equals own
    // only when own is null, and the next check turns that case away.
    for (const auto& flowchart : targetFlowcharts) stopsOwn |= flowchart.Get() == own;
    if (stopsOwn && own) {
        own->StopAllBlocks();
        // No Continue here, as this command's block has just been stopped.
        return;
    }
    Continue();
}

std::string StopFlowchart::GetSummary() const {
    std::string summary = stopParentFlowchart ? "this flowchart" : "";
    for (const auto& flowchart : targetFlowcharts) {
        if (!flowchart) continue;
        // With the flag set and one flowchart named A, this gives "this flowchart, A".
        summary += (summary.empty() ? "" : ", ") + flowchart->Name();
    }
    return summary.empty() ? "Error: No flowchart selected" : summary;
}

}  // namespace flow
