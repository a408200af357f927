// Level flowcharts pop the top panel, or every panel, then go on.
#pragma once

#include "flow/Command.h"

namespace game {

class PopPanelByVyne : public flow::Command {
    TB_COMPONENT(PopPanelByVyne)
  public:
    bool IsPopAll = false;

    void OnEnter() override;
};

}  // namespace game
