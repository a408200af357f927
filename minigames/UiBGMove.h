// Two interface tiles that scroll endlessly towards larger x: a tile whose local x has reached
// EndPos.x goes back to StartPos with its overshoot kept. Vertical tiles move but never wrap.
#pragma once

#include "engine/core/RectTransform.h"
#include "minigames/ScrollingTiles.h"

namespace game {

class UiBGMove : public ScrollingTiles<engine::RectTransform> {
    TB_COMPONENT(UiBGMove)
  public:
    void FixedUpdate() override;
};

}  // namespace game
