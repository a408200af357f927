// The game's run with the options meant for the game on top of the engine's: --test-level
// places that level by hand for the facade's test mode, and --play-script plays a solution
// script, whose outcome becomes the exit code (1 when a step failed). A script that cannot be
// read or is malformed exits with kExitMalformed before anything starts. --record writes what
// was played, by hand or by the script, as a solution script when the run ends.
#pragma once

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"

namespace game {

class GameRun {
  public:
    static constexpr int kExitMalformed = 2;

    static int Run(const engine::LaunchOptions& options,
                   const engine::Application::SceneLoad& loadFirstScene);
};

}  // namespace game
