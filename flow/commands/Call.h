// Starts another block, of this flowchart or another one, and stops, goes on, or waits for it
// to finish. Calling its own block jumps to the start index.
#pragma once

#include <string>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Command.h"
#include "flow/Flowchart.h"

namespace flow {

enum class CallMode {
    Stop,               // stop this block, then start the other
    Continue,           // start the other and go on at once
    WaitUntilFinished,  // go on when the other block finishes (or is stopped)
};

class Call : public Command {
    TB_COMPONENT(Call)
  public:
    // Null: this command's own flowchart.
    engine::Ref<Flowchart> targetFlowchart;
    std::string targetBlock;
    int startIndex = 0;
    CallMode callMode = CallMode::Continue;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow

namespace engine {
// "Stop", "Continue" or "WaitUntilFinished".
TB_DECLARE_VALUE_CODEC(flow::CallMode);
}  // namespace engine
