/*
 * Reads the goal scale once, on entry, and starts a single tween towards it. The base command has
 * picked the target by then, and Timed adds the name, ease, loop, completion call and duration.
 */
#include "flow/commands/ScaleTo.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(ScaleTo, TweenCommand) {
    r.Field("_toTransform", &ScaleTo::_toTransform);
    r.Field("_toScale", &ScaleTo::_toScale);
}
FLOW_MENU(ScaleTo, MenuKind::Command, kTweenCategory, "Scale To",
          "Scales a game object to a scale, or to another object's scale, over a time or at a speed.")

void ScaleTo::DoTween(engine::GameObject& target) {
    engine::Vector3 scale = _toScale.Value();
    // An object that resolves here wins over _toScale. Its scale is relative to its own parent.
    if (const engine::Transform* to = _toTransform.Value().Get()) scale = to->LocalScale();
    tween::ScaleTo(&target, Timed(tween::ScaleToArgs{.scale = scale}));
}

}  // namespace flow
