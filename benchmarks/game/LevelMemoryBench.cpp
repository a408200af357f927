// Resident memory while every shipped level is played in turn at 1080x1920 and the player goes
// home after each: a level's pictures must not stay behind once its scene is removed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace level_memory_bench {

constexpr float kFrame = 1.0f / 60.0f;

// Resident size of this process in MiB, read from the kernel's own status file, so it covers
// everything the process holds and not just the heap.
double ResidentMiB() {
    // Freed heap pages are handed back to the system first; otherwise memory that a removed level
    // has already released could still count as resident.
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    // Reached when the file cannot be opened or has no such line, so a reading of 0 means no
    // measurement.
    return 0.0;
}

void BM_PlayEveryLevelThenHomeResidentMemory(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    engine::Audio::UseSilentBackend();
    engine::Resources::SetRoot(testing_support::AssetsDir());
    engine::Tags::LoadDeclared();
    engine::Platform::SetScreenSize(1080, 1920);
    testing_support::TempDir data;
    for (auto _ : state) {
        engine::Graphics::CreateTarget(1080, 1920);
        engine::Platform::SetPersistentDataPath(data.Path());
        engine::SettingsStore::Open(data.Path());
        // An earlier run accepted the consent dialog, which would otherwise cover the screen.
        engine::SettingsStore::SetInt(game::UserXY::kAcceptUserAgreementKey, 1);
        engine::SceneLoader::LoadScene("Scenes/Main");
        for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
        // The baseline has to be read before the first level loads, as home_again_MiB is compared
        // with it.
        const double home = ResidentMiB();
        double highest = home;
        game::GameFacade& facade = *game::GameFacade::Instance();
        for (game::Level& level : facade.GetLevelSystem()->Levels) {
            facade.LoadLevel(&level);
            for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
            // Sampled once per level while it is still loaded, so a shorter peak during loading is
            // not seen.
            highest = std::max(highest, ResidentMiB());
            facade.RemoveLevelGo();
            // These frames let the removal settle before the next level loads or, after the last
            // level, before the final reading.
            for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
        }
        state.counters["home_MiB"] = home;
        state.counters["highest_in_level_MiB"] = highest;
        state.counters["home_again_MiB"] = ResidentMiB();
        game::UIManager::ResetInstance();
        engine::Scene::Reset();
        engine::SettingsStore::Close();
        engine::Graphics::DestroyTarget();
    }
    engine::Platform::SetPersistentDataPath({});
}
// A single pass, because a second would take its baseline in a process that had already played
// every level, and would overwrite the counters.
BENCHMARK(BM_PlayEveryLevelThenHomeResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace level_memory_bench
