#include "app/script/GameRun.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/script/PlayRecorder.h"
#include "app/script/PlayScript.h"
#include "app/script/PlayScriptRunner.h"
#include "app/script/TestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "sdk/desktop/DesktopAdsOverlay.h"
#include "sdk/desktop/DesktopDialogOverlay.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"

namespace game {

int GameRun::Run(const engine::LaunchOptions& options, const engine::Application::SceneLoad& loadFirstScene) {
    std::unique_ptr<PlayScriptRunner> runner;
    std::optional<std::uint32_t> seed;
    std::unique_ptr<PlayRecorder> recorder;
    if (!options.record.empty()) recorder = std::make_unique<PlayRecorder>();
    if (!options.playScript.empty()) {
        std::string error;
        std::optional<PlayScript> script = LoadPlayScript(options.playScript, error);
        if (!script) {
            std::fprintf(stderr, "trickbox: malformed play script: %s\n", error.c_str());
            return kExitMalformed;
        }
        seed = script->seed;
        if (recorder) recorder->KeepPresets(*script);
        runner = std::make_unique<PlayScriptRunner>(std::move(*script));
    }

    // A headless run has no one to look at a browser: the address it would open is logged.
    if (options.headless)
        engine::Platform::SetUrlOpener([](const std::string& url) {
            engine::Log::Info("OpenURL (headless, no browser): " + url);
            return true;
        });

    bool playing = false;
    const auto load = [&]() {
        // Presets go in before the scene starts, as if an earlier run had left them.
        if (runner && !runner->Prepare()) {
            std::fprintf(stderr, "trickbox: %s\n", runner->Failure().c_str());
            return false;
        }
        // The desktop stand-in for the native SDK: a plain advert configuration for trying advert
        // roads (the command line's before the script's), and the overlays that draw its adverts
        // and its dialogs once the game starts them.
        QBPluginSDK::Desktop::QBPluginSDKDesktop::SetAdsConfigOverrideFile(
            !options.sdkConfig.empty() || !runner ? std::filesystem::path(options.sdkConfig)
                                                  : runner->SdkConfigFile());
        // A script's seed stands unless the command line chose one; the scene may draw at once.
        if (seed && !options.seed) {
            engine::Random::Seed(*seed);
            std::string line = "random seed ";
            line += std::to_string(*seed);
            line += " from the play script";
            engine::Log::Info(line);
        }
        if (!loadFirstScene()) return false;
        QBPluginSDK::Desktop::DesktopAdsOverlay::Install();
        QBPluginSDK::Desktop::DesktopDialogOverlay::Install();
        if (!options.testLevel.empty() && !PlaceTestLevel(options.testLevel)) return false;
        if (recorder) recorder->Start(engine::Random::CurrentSeed());
        if (runner) runner->Start();
        playing = runner != nullptr;
        return true;
    };
    int code = engine::Application::Run(options, load);
    if (recorder && !recorder->Write(options.record)) {
        std::fprintf(stderr, "trickbox: cannot write the recording %s\n", options.record.c_str());
        if (code == 0) code = 1;
    }
    if (!playing) return code;

    const std::string report = runner->Report();
    std::fprintf(runner->ExitCode() == PlayScriptRunner::kExitPassed ? stdout : stderr, "%s\n",
                 report.c_str());
    return code != 0 ? code : runner->ExitCode();
}

}  // namespace game
