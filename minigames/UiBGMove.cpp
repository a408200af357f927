#include "minigames/UiBGMove.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "minigames/ScrollingTiles.h"

namespace game {

TB_REGISTER(UiBGMove, Component) {
    r.Field("speed", &UiBGMove::speed);
    r.Field("BG1", &UiBGMove::BG1);
    r.Field("BG2", &UiBGMove::BG2);
    r.Field("Direction", &UiBGMove::Direction);
    r.Field("StartPos", &UiBGMove::StartPos);
    r.Field("EndPos", &UiBGMove::EndPos);
    r.Field("isHorizontal", &UiBGMove::isHorizontal);
    r.Field("isStop", &UiBGMove::isStop);
    r.Method("StopMove", &UiBGMove::StopMove);
    r.Method("PlayMove", &UiBGMove::PlayMove);
}

void UiBGMove::FixedUpdate() {
    if (isStop) return;
    const engine::Vector2 step = Direction * engine::Time::FixedDeltaTime() * speed;
    engine::RectTransform* tiles[] = {BG1.Get(), BG2.Get()};
    for (engine::RectTransform* tile : tiles)
        if (tile) tile->Translate({step.x, step.y, 0.0f});
    if (!isHorizontal) return;
    for (engine::RectTransform* tile : tiles) {
        if (!tile) continue;
        const engine::Vector3 at = tile->LocalPosition();
        if (at.x >= EndPos.x) tile->SetLocalPosition(ScrollingTiles::Wrapped(at, StartPos, EndPos, true));
    }
}

}  // namespace game
