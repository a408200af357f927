#include "commands/MoveToByCustom.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(MoveToByCustom, flow::TweenCommand) {
    r.Field("X", &MoveToByCustom::X);
    r.Field("Y", &MoveToByCustom::Y);
    r.Field("isLocal", &MoveToByCustom::isLocal);
}
FLOW_MENU(MoveToByCustom, flow::MenuKind::Command, flow::kTweenCategory, "MoveToByCustom", flow::kMoveToHelp)

void MoveToByCustom::DoTween(engine::GameObject& target) {
    // The kept coordinates are read in the space the tween moves in, so that a local move
    // does not jump to the world's numbers.
    const engine::Transform& place = *target.GetTransform();
    engine::Vector3 destination = isLocal ? place.LocalPosition() : place.Position();
    if (const float x = X.Value(); x != 0.0f) destination.x = x;
    if (const float y = Y.Value(); y != 0.0f) destination.y = y;
    tween::MoveTo(&target, Timed(tween::MoveToArgs{.position = destination, .isLocal = isLocal}));
}

}  // namespace game
