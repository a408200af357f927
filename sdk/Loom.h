// Runs work on the engine's main thread: native SDK callbacks arrive on the SDK's own
// threads and are queued here, to run at the start of the next frame.
#pragma once

#include <functional>

namespace game {

class Loom {
  public:
    using Action = std::function<void()>;

    // The first call makes the calling thread the main thread and hooks the dispatcher into
    // the frame loop for the rest of the run; later calls do nothing.
    static void Initialize();
    // True on the thread that called Initialize (false everywhere before it).
    static bool IsMainThread();

    // From any thread: `action` runs in the next frame, after everything queued before it.
    static void QueueOnMainThread(Action action);
    // From any thread: `action` runs in the first frame whose game time is at least the
    // game time at this call plus `delaySeconds`.
    static void QueueOnMainThread(Action action, float delaySeconds);

    // One frame's dispatch at game time `now` (the frame hook calls it). Work queued while
    // it runs waits for the next frame. An action's exception is logged and the rest run.
    static void Update(double now);
};

}  // namespace game
