// Two scene background tiles that scroll endlessly: a tile whose local position has run to or
// past EndPos (x when horizontal, else y; tiles run towards smaller values) goes back to
// StartPos with its overshoot kept.
#pragma once

#include "engine/core/Transform.h"
#include "minigames/ScrollingTiles.h"

namespace game {

class BGMove : public ScrollingTiles<engine::Transform> {
    TB_COMPONENT(BGMove)
  public:
    void FixedUpdate() override;
};

}  // namespace game
