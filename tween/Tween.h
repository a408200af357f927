// The tweening library: values of scene objects moved from where they are to where they should
// be over time, stepped once per frame after routines and delayed calls (before LateUpdate).
//
//   tween::MoveTo(go, {.position = target, .time = 0.15f, .onComplete = {panel, "OnPageBtnComplite"}});
//   tween::ScaleTo(button, {.scale = {1.05f, 1.05f, 1}, .time = 0.3f, .loopType = tween::Loop::PingPong});
//   tween::Pause(item, true);  // keeps every tween's progress, children's too
//
// Contents: starting tweens (one struct of named arguments each, see Args.h) · stopping,
// pausing, finishing per object · queries.
//
// Behaviour shared by every tween:
// - It starts after its delay; onStart is called then, and its start values are taken then.
// - A tween whose object is inactive waits (its time does not run); a destroyed object's tweens
//   end silently.
// - At the end: Loop::None calls onComplete once and the tween is gone. Restart and PingPong go
//   on until stopped and call onComplete at every end they reach (each run, each leg). The
//   backward leg of a ping-pong is the forward leg played in reverse.
// - Tweens of one object do not replace each other; starting two that change the same value
//   is the caller's mistake (stop the old ones first).
// - A tween started during a frame's tween step first moves in the next frame.
// - Once running nothing allocates per frame: tweens live in reused slots.
#pragma once

#include <cstdint>
#include <string_view>

#include "tween/Args.h"

namespace tween {

// One running tween; stale once it has ended (never mistaken for a later tween).
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// --- Starting ------------------------------------------------------------------------------
// Each returns the new tween; a null object starts nothing (and the id is never running).

TweenId MoveTo(engine::GameObject* target, const MoveToArgs& args);
TweenId MoveBy(engine::GameObject* target, const MoveByArgs& args);
TweenId MoveAxis(engine::GameObject* target, const MoveAxisArgs& args);
// An unknown path is logged when the tween starts; the tween then ends without moving.
TweenId MovePath(engine::GameObject* target, const MovePathArgs& args);
TweenId RotateTo(engine::GameObject* target, const RotateToArgs& args);
TweenId RotateBy(engine::GameObject* target, const RotateByArgs& args);
TweenId ScaleTo(engine::GameObject* target, const ScaleToArgs& args);
// An object without a colour of that kind is logged when the tween starts; it then ends at once.
TweenId ColorTo(engine::GameObject* target, const ColorToArgs& args);
TweenId FadeTo(engine::GameObject* target, const FadeToArgs& args);

// --- Stopping, pausing, finishing ------------------------------------------------------------

// Ends the object's tweens where they are, without callbacks.
void Stop(engine::GameObject* target, bool includeChildren = false);
void Stop(TweenId id);
// Ends every tween of that name, on any object.
void StopByName(std::string_view name);
// A paused tween keeps its progress (and what is left of its delay) until resumed.
void Pause(engine::GameObject* target, bool includeChildren = false);
void Resume(engine::GameObject* target, bool includeChildren = false);
// Brings each of the object's tweens to the end of its current run at once (starting it first
// if its delay was not over), calls its onComplete once and ends it, looping or not.
void Finish(engine::GameObject* target);

// --- Queries ---------------------------------------------------------------------------------

bool IsRunning(TweenId id);
// Tweens of the object (and its children) that have not ended, paused ones included.
int Count(const engine::GameObject* target, bool includeChildren = false);

}  // namespace tween
