// The app going to the background and coming back, as SDL reports it (will / did enter the
// background, will / did enter the foreground), on the main thread.
//
// A phone may end an app in the background without another word, so going there writes the
// settings store at once and pauses the sound; the application loop then steps no frames, so
// game time stands still, until the app is back, when the sound resumes.
#pragma once

#include <cstdint>

namespace engine {

class AppLifecycle {
  public:
    // Handles an SDL event type; false when it is not one of the four app events.
    static bool HandleEvent(std::uint32_t sdlEventType);
    // Any thread may ask.
    static bool InBackground();
    // Waits for SDL's events while in the background: app events are handled, a quit request
    // ends the wait, and input (none reaches a backgrounded app) is dropped. Returns at once
    // when in the foreground or when SDL's events are not running.
    static void WaitInBackground();
    // In the foreground again, nothing resumed: a run that ended in the background is over.
    static void Reset();
};

}  // namespace engine
