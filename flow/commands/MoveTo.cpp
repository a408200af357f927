/*
 * Works out a destination when the command runs and hands it to the tween library. Changes to the
 * slots after that do not redirect the move.
 */
#include "flow/commands/MoveTo.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(MoveTo, TweenCommand) {
    r.Field("_toTransform", &MoveTo::_toTransform);
    r.Field("_toPosition", &MoveTo::_toPosition);
    r.Field("isLocal", &MoveTo::isLocal);
}
FLOW_MENU(MoveTo, MenuKind::Command, kTweenCategory, "Move To", kMoveToHelp)

void MoveTo::DoTween(engine::GameObject& target) {
    engine::Vector3 destination = _toPosition.Value();
    // A set transform wins over _toPosition; isLocal goes to both PlaceOf and the tween, so both
    // use the same coordinates.
    if (const engine::Transform* to = _toTransform.Value().Get()) destination = PlaceOf(*to, target, isLocal);
    tween::MoveTo(&target, Timed(tween::MoveToArgs{.position = destination, .isLocal = isLocal}));
}

}  // namespace flow
