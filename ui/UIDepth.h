// Sets the draw order of its object when it starts: a UI object gets a canvas of its own that
// overrides sorting; a world object sets every active renderer below it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UIDepth : public engine::Component {
    TB_COMPONENT(UIDepth)
  public:
    int order = 0;
    bool isUI = false;

    void Start() override;
};

}  // namespace game
