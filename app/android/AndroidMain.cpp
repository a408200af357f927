// The phone's entry. SDL's Android activity loads this library (libmain.so) and calls SDL_main
// on its own thread: the game runs on the whole display, reads its assets from the package
// (paths relative to its root, which SDL's RWops find among the package's assets), keeps its
// files in SDL's pref path and follows the device's preferred languages. The native SDK bridge
// got its Java VM when the library was loaded (sdk/android/JniOnLoad.cpp).
#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/LastResort.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/SceneLoader.h"

namespace {

int RunGame() {
    engine::LaunchOptions options;
    options.assets.clear();
    options.width = 0;
    options.height = 0;
    return engine::Application::Run(options, [] { return engine::SceneLoader::LoadScene("Scenes/Main"); });
}

}  // namespace

extern "C" SDLMAIN_DECLSPEC int SDL_main(int, char*[]) {
    return engine::RunToExitCode(RunGame);
}
