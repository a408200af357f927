/*
 * Starts a tween on the target's sprite colour, changing only alpha. The slot is read when the
 * tween starts, so a variable's later changes do not alter a fade under way.
 */
#include "flow/commands/Fade.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "tween/Tween.h"

namespace flow {

TB_REGISTER(Fade, TweenCommand) {
    r.Field("_targetAlpha", &Fade::_targetAlpha);
}
FLOW_MENU(Fade, MenuKind::Command, kTweenCategory, "Fade",
          "Fades a sprite's alpha to a value, keeping its colour, over a time or at a speed.")

void Fade::DoTween(engine::GameObject& target) {
    tween::FadeTo(&target, Timed(tween::FadeToArgs{.alpha = _targetAlpha.Value(),
                                                   .target = tween::ColorTarget::Sprite}));
}

}  // namespace flow
