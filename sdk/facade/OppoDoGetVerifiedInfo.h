// Asks the Oppo game centre for the player's verified identity when its object starts; on any
// other channel it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class OppoDoGetVerifiedInfo : public engine::Component {
    TB_COMPONENT(OppoDoGetVerifiedInfo)
  public:
    void Start() override;
};

}  // namespace game
