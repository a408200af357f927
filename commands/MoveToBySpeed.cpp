/*
 * Moves older values into the slots on enabling, then builds one tween from the slots, along a
 * path or to a point, run at the speed in _spped.
 */
#include "commands/MoveToBySpeed.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(MoveToBySpeed, flow::TweenCommand) {
    r.Field("_spped", &MoveToBySpeed::_spped);
    r.Field("_toTransform", &MoveToBySpeed::_toTransform);
    r.Field("_toPosition", &MoveToBySpeed::_toPosition);
    r.Field("PathName", &MoveToBySpeed::PathName);
    r.Field("GetPathReversed", &MoveToBySpeed::GetPathReversed);
    r.Field("isLocal", &MoveToBySpeed::isLocal);
    r.Field("toTransformOLD", &MoveToBySpeed::toTransformOLD);
    r.Field("toPositionOLD", &MoveToBySpeed::toPositionOLD);
}
FLOW_MENU(MoveToBySpeed, flow::MenuKind::Command, flow::kTweenCategory, "Move To BySpeed", flow::kMoveToHelp)

void MoveToBySpeed::OnEnable() {
    TweenCommand::OnEnable();
    if (toTransformOLD) {
        _toTransform.Assign(toTransformOLD);
        // Clearing the old reference makes the move happen once, so a later enable does not
        // overwrite a slot changed since.
        toTransformOLD = nullptr;
    }
    // Zero stands for no old value, so an old target of exactly (0, 0, 0) is not carried over and
    // the slot stays as it is.
    if (toPositionOLD != engine::Vector3(0.0f)) {
        _toPosition.Assign(toPositionOLD);
        toPositionOLD = engine::Vector3(0.0f);
    }
}

void MoveToBySpeed::DoTween(engine::GameObject& target) {
    const float speed = _spped.Value();
    if (!PathName.empty()) {
        tween::MovePathArgs args = Carrying(
            tween::MovePathArgs{.path = PathName, .reversed = GetPathReversed.Value(), .isLocal = isLocal});
        args.speed = speed;
        tween::MovePath(&target, args);
        return;
    }
    engine::Vector3 destination = _toPosition.Value();
    if (const engine::Transform* to = _toTransform.Value().Get()) destination = PlaceOf(*to, target, isLocal);
    tween::MoveToArgs args = Carrying(tween::MoveToArgs{.position = destination, .isLocal = isLocal});
    // Set after Carrying, so this speed stands whatever Carrying filled in.
    args.speed = speed;
    tween::MoveTo(&target, args);
}

}  // namespace game
