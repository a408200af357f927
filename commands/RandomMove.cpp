/*
 * Draws a point on each run, passes it through the base's Carrying and gives the result to the
 * tween library as a move at a set speed.
 */
#include "commands/RandomMove.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(RandomMove, flow::TweenCommand) {
    r.Field("Speed", &RandomMove::Speed);
    r.Field("X_Max", &RandomMove::X_Max);
    r.Field("X_Min", &RandomMove::X_Min);
    r.Field("Y_Max", &RandomMove::Y_Max);
    r.Field("Y_Min", &RandomMove::Y_Min);
    r.Field("isLocal", &RandomMove::isLocal);
    r.Field("axis", &RandomMove::axis);
}
FLOW_MENU(RandomMove, flow::MenuKind::Command, flow::kTweenCategory, "RandomMove", "物体在指定范围内随机运动")

void RandomMove::DoTween(engine::GameObject& target) {
    const float x = engine::Random::Range(X_Min.Value(), X_Max.Value());
    const float y = engine::Random::Range(Y_Min.Value(), Y_Max.Value());
    tween::MoveToArgs args = Carrying(tween::MoveToArgs{.position = {x, y, 0.0f}, .isLocal = isLocal});
    // The name is cleared after Carrying, so one it may have put into the arguments does not reach
    // the tween; clearing it earlier could be undone.
    args.name.clear();
    args.speed = Speed.Value();
    tween::MoveTo(&target, args);
}

}  // namespace game
