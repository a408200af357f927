// trickbox: the game's executable.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/script/GameRun.h"
#include "engine/app/CommandLine.h"
#include "engine/app/LastResort.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

// A malformed play script also ends with 2 (GameRun::kExitMalformed), so only the message on
// stderr tells the two apart.
constexpr int kExitUsage = 2;
constexpr std::string_view kSceneEndings[] = {".scene.json"};

// The game's main scene; the demonstration scene until the game ships one.
bool LoadFirstScene() {
    const char* scene = engine::Resources::Find("Scenes/Main", kSceneEndings) ? "Scenes/Main" : "Scenes/Demo";
    engine::Log::Info(std::string("loading ") + scene);
    return engine::SceneLoader::LoadScene(scene);
}

int Run(int argc, char** argv) {
    // argv[0] is the program's own name and is skipped. The views point into argv, which outlives
    // the run, so no argument is copied.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const engine::ParsedCommandLine line = engine::ParseCommandLine(arguments, TRICKBOX_DEFAULT_ASSETS);
    if (!line.error.empty()) {
        std::fprintf(stderr, "trickbox: %s (see --help)\n", line.error.c_str());
        return kExitUsage;
    }
    // The error is looked at first: a command line that yields both an error and help prints the
    // error and exits with kExitUsage.
    if (line.help) {
        std::fputs(engine::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    return game::GameRun::Run(line.options, LoadFirstScene);
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunToExitCode([argc, argv] { return Run(argc, argv); });
}
