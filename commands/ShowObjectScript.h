// At start: shows the object and makes its image and the images below it opaque white and
// touchable again.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShowObjectScript : public engine::Component {
    TB_COMPONENT(ShowObjectScript)
  public:
    void Start() override;
};

}  // namespace game
