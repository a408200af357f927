// Level flowcharts push a panel by its type name, then go on.
#pragma once

#include <string>

#include "flow/Command.h"

namespace game {

class PushPanelByVyne : public flow::Command {
    TB_COMPONENT(PushPanelByVyne)
  public:
    // A member name of UIPanelType ("TiShi_Mall_Panel"); any other text pushes nothing.
    std::string PanelName;

    void OnEnter() override;
};

}  // namespace game
