// At start: no graphic of the object catches touches any more.
#pragma once

#include "engine/core/Component.h"

namespace game {

class HideRaycastScript : public engine::Component {
    TB_COMPONENT(HideRaycastScript)
  public:
    void Start() override;
};

}  // namespace game
