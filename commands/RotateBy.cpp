/*
 * Passes the offset through the base's Timed to the tween library, after enabling has carried any
 * older value over into the slot.
 */
#include "commands/RotateBy.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(RotateBy, flow::TweenCommand) {
    r.Field("_offset", &RotateBy::_offset);
    r.Field("space", &RotateBy::space);
    r.Field("offsetOLD", &RotateBy::offsetOLD);
}
FLOW_MENU(RotateBy, flow::MenuKind::Command, flow::kTweenCategory, "Rotate by",
          "Rotates a game object by the specified angles over time.")

void RotateBy::OnEnable() {
    TweenCommand::OnEnable();
    // Zero means there is nothing to carry over. The reset after the copy keeps a later enable
    // from overwriting a changed _offset.
    if (offsetOLD != engine::Vector3(0.0f)) {
        _offset.Assign(offsetOLD);
        offsetOLD = engine::Vector3(0.0f);
    }
}

void RotateBy::DoTween(engine::GameObject& target) {
    tween::RotateBy(&target, Timed(tween::RotateByArgs{.amount = _offset.Value(), .space = space}));
}

}  // namespace game
