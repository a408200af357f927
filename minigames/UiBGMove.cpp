/*
 * Moves both tiles each physics step, then wraps horizontal ones: with StartPos.x −10 and EndPos.x
 * 10, a tile at 10.5 restarts at −9.5.
 */
#include "minigames/UiBGMove.h"

namespace game {

TB_REGISTER(UiBGMove, Component) {
    UiBGMove::Describe(r);
}

void UiBGMove::FixedUpdate() {
    if (isStop) return;
    MoveTiles();
    if (!isHorizontal) return;
    for (engine::RectTransform* tile : {BG1.Get(), BG2.Get()}) {
        if (!tile) continue;
        const engine::Vector3 at = tile->LocalPosition();
        if (at.x >= EndPos.x) tile->SetLocalPosition(Wrapped(at));
    }
}

}  // namespace game
