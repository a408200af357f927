// Runs the game: starts the engine's services from the launch options, opens the window (or
// none when headless), loads the first scene, steps frames until quit or the frame count,
// writes the screenshot and shuts down.
//
// A window shows a software-rendered frame at the target frame rate with real time steps;
// headless frames are as fast as possible and advance game time by exactly 1/60 s, and are
// drawn only when a screenshot is wanted (only the last frame, when the count is known).
#pragma once

#include <functional>
#include <string>

#include "engine/app/LaunchOptions.h"

namespace engine {

class Application {
  public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    // Exit codes besides 0.
    static constexpr int kExitFailure = 1;

    // Loads the first scene once the services run; false stops the run.
    using SceneLoad = std::function<bool()>;
    // Returns the process exit code. Errors are written to stderr (and the log).
    static int Run(const LaunchOptions& options, const SceneLoad& loadFirstScene);

    // Whether a window can open here: a display, or a video driver chosen by the environment.
    static bool DisplayAvailable();
};

}  // namespace engine
