// The phone's entry. SDL's Android activity loads this library (libmain.so) and calls SDL_main
// on its own thread: the game runs on the whole display, reads its assets from the package
// (paths relative to its root, which SDL's RWops find among the package's assets), keeps its
// files in SDL's pref path and follows the device's preferred languages.
#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/LastResort.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/SceneLoader.h"

#if defined(__ANDROID__)
#include "sdk/android/Jni.h"
#endif

namespace {

int RunGame() {
#if defined(__ANDROID__)
    // The native SDK bridge calls Java through the activity's VM.
    JavaVM* vm = nullptr;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (env && env->GetJavaVM(&vm) == JNI_OK) QBPluginSDK::Android::Jni::SetVM(vm);
#endif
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
