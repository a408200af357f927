#include "minigames/BGMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "minigames/ScrollingTiles.h"

namespace game {

TB_REGISTER(BGMove, Component) {
    r.Field("speed", &BGMove::speed);
    r.Field("BG1", &BGMove::BG1);
    r.Field("BG2", &BGMove::BG2);
    r.Field("Direction", &BGMove::Direction);
    r.Field("StartPos", &BGMove::StartPos);
    r.Field("EndPos", &BGMove::EndPos);
    r.Field("isHorizontal", &BGMove::isHorizontal);
    r.Field("isStop", &BGMove::isStop);
    r.Method("StopMove", &BGMove::StopMove);
    r.Method("PlayMove", &BGMove::PlayMove);
}

void BGMove::FixedUpdate() {
    if (isStop) return;
    const engine::Vector2 step = Direction * engine::Time::FixedDeltaTime() * speed;
    engine::Transform* tiles[] = {BG1.Get(), BG2.Get()};
    for (engine::Transform* tile : tiles)
        if (tile) tile->Translate({step.x, step.y, 0.0f});
    for (engine::Transform* tile : tiles) {
        if (!tile) continue;
        const engine::Vector3 at = tile->LocalPosition();
        if (isHorizontal ? at.x <= EndPos.x : at.y <= EndPos.y)
            tile->SetLocalPosition(ScrollingTiles::Wrapped(at, StartPos, EndPos, isHorizontal));
    }
}

}  // namespace game
