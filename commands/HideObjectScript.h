// At start: makes the object's image and the images below it transparent and deaf to touches,
// then hides the object.
#pragma once

#include "engine/core/Component.h"

namespace game {

class HideObjectScript : public engine::Component {
    TB_COMPONENT(HideObjectScript)
  public:
    void Start() override;
};

}  // namespace game
