// Stops a named block of this flowchart or of another one, then goes on (unless it stopped
// its own block).
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/Flowchart.h"

namespace flow {

class StopBlock : public Command {
    TB_COMPONENT(StopBlock)
  public:
    // Null: this command's own flowchart.
    engine::Ref<Flowchart> targetFlowchart;
    std::string blockName;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow
