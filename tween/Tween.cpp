/*
 * Offers the tween calls as free functions over the single Tweener. Each starting function packs
 * what is particular to its kind into a request and passes its args along for the rest. The
 * object's current values are not read here but in Tweener::Begin, once the delay is over. The
 * other functions forward to the Tweener method that does the work.
 */
#include "tween/Tween.h"

#include "tween/Tweener.h"

namespace tween {

TweenId MoveTo(engine::GameObject* target, const MoveToArgs& args) {
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::MoveTo, .vector = args.position, .isLocal = args.isLocal}, args);
}

TweenId MoveBy(engine::GameObject* target, const MoveByArgs& args) {
    // The amount is added to the position found at Begin, so moves made during the delay count.
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::MoveBy, .vector = args.amount, .isLocal = args.isLocal}, args);
}

TweenId MoveAxis(engine::GameObject* target, const MoveAxisArgs& args) {
    return Tweener::Instance().Add(
        target,
        {.kind = TweenKind::MoveAxis, .value = args.value, .axis = args.axis, .isLocal = args.isLocal}, args);
}

TweenId MovePath(engine::GameObject* target, const MovePathArgs& args) {
    // The request carries just the address of args.path, which is good only while args lives, so
    // it must not be read after this call; Begin uses the tween's own pathName.
    return Tweener::Instance().Add(target,
                                   {.kind = TweenKind::MovePath,
                                    .pathName = &args.path,
                                    .pathReversed = args.reversed,
                                    .isLocal = args.isLocal},
                                   args);
}

TweenId RotateTo(engine::GameObject* target, const RotateToArgs& args) {
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::RotateTo, .vector = args.rotation, .isLocal = args.isLocal}, args);
}

TweenId RotateBy(engine::GameObject* target, const RotateByArgs& args) {
    // The amount is in whole turns: 0.25 is 90 degrees, and 2 spins twice.
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::RotateBy, .vector = args.amount, .space = args.space}, args);
}

TweenId ScaleTo(engine::GameObject* target, const ScaleToArgs& args) {
    return Tweener::Instance().Add(target, {.kind = TweenKind::ScaleTo, .vector = args.scale}, args);
}

TweenId ColorTo(engine::GameObject* target, const ColorToArgs& args) {
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::ColorTo, .color = args.color, .colorTarget = args.target}, args);
}

TweenId FadeTo(engine::GameObject* target, const FadeToArgs& args) {
    return Tweener::Instance().Add(
        target, {.kind = TweenKind::FadeTo, .value = args.alpha, .colorTarget = args.target}, args);
}

void Stop(engine::GameObject* target, bool includeChildren) {
    Tweener::Instance().Stop(target, includeChildren);
}

void Stop(TweenId id) {
    // A stale id does nothing, because its generation no longer matches the slot's.
    Tweener::Instance().Stop(id);
}

void StopByName(std::string_view name) {
    Tweener::Instance().StopByName(name);
}

void Pause(engine::GameObject* target, bool includeChildren) {
    Tweener::Instance().SetPaused(target, includeChildren, true);
}

void Resume(engine::GameObject* target, bool includeChildren) {
    Tweener::Instance().SetPaused(target, includeChildren, false);
}

void Finish(engine::GameObject* target) {
    // Children are left out: the match is on this object alone.
    Tweener::Instance().Finish(target);
}

bool IsRunning(TweenId id) {
    return Tweener::Instance().IsRunning(id);
}

int Count(const engine::GameObject* target, bool includeChildren) {
    return Tweener::Instance().Count(target, includeChildren);
}

}  // namespace tween
