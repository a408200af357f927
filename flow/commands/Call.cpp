/*
 * Runs another block from a command and decides what becomes of the calling block. OnEnter finds
 * the block by name, in the target flowchart or else its own, and then the call mode sets whether
 * this block stops, continues at once or continues from a callback.
 */
#include "flow/commands/Call.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {
namespace {
// Listed in the order of CallMode's enumerators; keep the two in step.
constexpr std::array<std::string_view, 3> kModes = {"Stop", "Continue", "WaitUntilFinished"};
}

TB_REGISTER(Call, Command) {
    r.Field("targetFlowchart", &Call::targetFlowchart);
    r.Field("targetBlock", &Call::targetBlock);
    r.Field("startIndex", &Call::startIndex);
    r.Field("callMode", &Call::callMode);
}
FLOW_MENU(
    Call, MenuKind::Command, "Flow", "Call",
    "Starts a block (of this or another flowchart) at a command index; then stops this block, goes on, or "
    "waits until the other block has finished.")

void Call::OnEnter() {
    Flowchart* flowchart = targetFlowchart ? targetFlowchart.Get() : GetFlowchart();
    Block* block = flowchart ? flowchart->FindBlock(targetBlock) : nullptr;
    if (!block) {
        engine::Log::Error("Call: no block \"" + targetBlock + "\" to call");
        return Continue();
    }
    // Calling its own block is a jump within the running block, whatever the call mode says;
    // nothing is stopped or started anew.
    if (block == ParentBlock()) return Continue(startIndex);

    switch (callMode) {
        case CallMode::Stop:
            StopParentBlock();
            flowchart->ExecuteBlock(block, startIndex);
            break;
        case CallMode::Continue:
            flowchart->ExecuteBlock(block, startIndex);
            Continue();
            break;
        case CallMode::WaitUntilFinished: {
            // The callback may run much later, so it holds a Ref and checks it before use instead
            // of capturing this.
            engine::Ref<Call> self(this);
            const bool started = flowchart->ExecuteBlock(block, startIndex, [self] {
                if (Call* call = self.Get()) call->Continue();
            });
            // When the start is refused, the command goes on by itself rather than leave the block
            // waiting.
            if (!started) Continue();
            break;
        }
    }
}

std::string Call::GetSummary() const {
    if (targetBlock.empty()) return "Error: No target block selected";
    std::string summary = targetBlock;
    if (targetFlowchart) summary += " (" + targetFlowchart->Name() + ")";
    // Continue adds no suffix, so a waiting call reads like "Intro (Main) : Wait".
    if (callMode == CallMode::Stop)
        summary += " : Stop";
    else if (callMode == CallMode::WaitUntilFinished)
        summary += " : Wait";
    return summary;
}

}  // namespace flow

namespace engine {

void FieldCodec<flow::CallMode, void>::Read(flow::CallMode& out, const nlohmann::json& value,
                                            LoadContext& context) {
    ReadEnumByName(out, value, context, flow::kModes, "call mode");
}

}  // namespace engine
