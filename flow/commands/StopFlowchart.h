// Stops every running block of the listed flowcharts, and of its own when asked.
#pragma once

#include <vector>

#include "flow/Command.h"
#include "flow/Flowchart.h"

namespace flow {

class StopFlowchart : public Command {
    TB_COMPONENT(StopFlowchart)
  public:
    bool stopParentFlowchart = false;
    std::vector<engine::Ref<Flowchart>> targetFlowcharts;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow
