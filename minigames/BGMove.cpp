/*
 * Scrolls both tiles on the fixed step, then wraps whichever reached its end, so an overrun is
 * corrected within the same step.
 */
#include "minigames/BGMove.h"

namespace game {

TB_REGISTER(BGMove, Component) {
    BGMove::Describe(r);
}

void BGMove::FixedUpdate() {
    if (isStop) return;
    MoveTiles();
    for (engine::Transform* tile : {BG1.Get(), BG2.Get()}) {
        if (!tile) continue;
        const engine::Vector3 at = tile->LocalPosition();
        if (isHorizontal ? at.x <= EndPos.x : at.y <= EndPos.y) tile->SetLocalPosition(Wrapped(at));
    }
}

}  // namespace game
