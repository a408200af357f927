// Starts its block when a UI button is clicked: the button set in data, or else the button of
// the scene object named mButtonName, looked up once at start (a button made later is not
// found; a name that finds no button does nothing).
#pragma once

#include <string>

#include "flow/handlers/ButtonClicked.h"

namespace game {

class ButtonClickedCustom : public flow::ButtonClicked {
    TB_COMPONENT(ButtonClickedCustom)
  public:
    std::string mButtonName;

    void Start() override;
};

}  // namespace game
