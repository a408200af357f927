/*
 * Picks the target rotation when the command runs and starts a tween towards it; the angles are
 * not followed afterwards.
 */
#include "flow/commands/RotateTo.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(RotateTo, TweenCommand) {
    r.Field("_toTransform", &RotateTo::_toTransform);
    r.Field("_toRotation", &RotateTo::_toRotation);
    r.Field("isLocal", &RotateTo::isLocal);
}
FLOW_MENU(
    RotateTo, MenuKind::Command, kTweenCategory, "Rotate To",
    "Rotates a game object to Euler angles, or to another object's rotation, over a time or at a speed.")

void RotateTo::DoTween(engine::GameObject& target) {
    engine::Vector3 rotation = _toRotation.Value();
    // A set transform wins over _toRotation. With isLocal, its angles relative to its own parent
    // are used as the target's local angles.
    if (const engine::Transform* to = _toTransform.Value().Get())
        rotation = isLocal ? to->LocalEulerAngles() : to->EulerAngles();
    tween::RotateTo(&target, Timed(tween::RotateToArgs{.rotation = rotation, .isLocal = isLocal}));
}

}  // namespace flow
