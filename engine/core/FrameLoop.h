// One frame: input → fixed steps (physics) → Update → routines and delayed calls → tweens →
// LateUpdate → render → end-of-frame waits → destruction. Layers above the engine (tweens,
// flowcharts) and engine services (input, physics, render) hook into the phases.
#pragma once

#include <functional>

namespace engine {

enum class FramePhase {
    Input,           // before anything else: input, queued native messages, event system
    AfterFixedStep,  // after each fixed step's FixedUpdate: physics
    AfterRoutines,   // after routines and delayed calls: tweens
    Render,          // after LateUpdate
    EndOfFrame,      // after destruction: settings flush
};

class FrameLoop {
  public:
    using Hook = std::function<void()>;
    // Hooks of one phase run by ascending order, then in the order they were added.
    static int AddHook(FramePhase phase, Hook hook, int order = 0);
    static void RemoveHook(int id);

    // Advances game time by exactly deltaTime and runs one frame.
    static void Step(float deltaTime);
    // Back to time 0 with the fixed-step remainder cleared (tests).
    static void ResetTime();
};

}  // namespace engine
