// The shipped game: start-up of the main scene on a first run, loading each shipped level,
// and headless frames on the home screen and inside each level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace shipped_game_bench {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped assets and a fresh data directory, as on a player's first start.
class ShippedGame {
  public:
    ShippedGame() {
        engine::Log::SetQuiet(true);
        engine::InstallStandardHooks();
        engine::Audio::UseSilentBackend();
        engine::Resources::SetRoot(testing_support::AssetsDir());
        engine::Tags::LoadDeclared();
    }
    ~ShippedGame() { Stop(); }

    game::GameFacade& Start() {
        Stop();
        std::filesystem::create_directories(data_.Path());
        engine::Platform::SetPersistentDataPath(data_.Path());
        engine::SettingsStore::Open(data_.Path());
        // An earlier run accepted the consent dialog, which would otherwise cover the screen.
        engine::SettingsStore::SetInt(game::UserXY::kAcceptUserAgreementKey, 1);
        engine::FrameLoop::ResetTime();
        engine::SceneLoader::LoadScene("Scenes/Main");
        engine::FrameLoop::Step(kFrame);
        return *game::GameFacade::Instance();
    }

  private:
    void Stop() {
        game::UIManager::ResetInstance();
        engine::Scene::Reset();
        engine::SettingsStore::Close();
        engine::Platform::SetPersistentDataPath({});
        std::filesystem::remove_all(data_.Path());
    }
    testing_support::TempDir data_;
};

void BM_ShippedStartUpFirstRun(benchmark::State& state) {
    ShippedGame game;
    for (auto _ : state) benchmark::DoNotOptimize(&game.Start());
}
BENCHMARK(BM_ShippedStartUpFirstRun)->Unit(benchmark::kMillisecond);

void BM_ShippedHomeFrame(benchmark::State& state) {
    ShippedGame game;
    game.Start();
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);  // opening animations settle
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_ShippedHomeFrame)->Unit(benchmark::kMicrosecond);

void LoadLevelRepeatedly(benchmark::State& state, game::GameFacade& facade, game::Level& level) {
    level.UnLock = true;
    for (auto _ : state) {
        facade.LoadLevel(&level);
        state.PauseTiming();
        facade.RemoveLevelGo();
        engine::FrameLoop::Step(kFrame);
        state.ResumeTiming();
    }
}

// Frames after the level's first two seconds, when its start-up tweens are over.
void StepLevelFrames(benchmark::State& state, game::GameFacade& facade, game::Level& level) {
    level.UnLock = true;
    facade.LoadLevel(&level);
    for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}

// Levels by name, for those whose place in the catalogue changes as levels are added.
game::Level* NamedLevel(game::GameFacade& facade, const std::string& name) {
    for (game::Level& level : facade.GetLevelSystem()->Levels)
        if (level.Name == name) return &level;
    return nullptr;
}

// Argument: the level's position in the catalogue.
void BM_ShippedLoadLevel(benchmark::State& state) {
    ShippedGame game;
    game::GameFacade& facade = game.Start();
    LoadLevelRepeatedly(state, facade, facade.GetLevelSystem()->Levels.at(state.range(0)));
}
BENCHMARK(BM_ShippedLoadLevel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ShippedLevelFrame(benchmark::State& state) {
    ShippedGame game;
    game::GameFacade& facade = game.Start();
    StepLevelFrames(state, facade, facade.GetLevelSystem()->Levels.at(state.range(0)));
}
BENCHMARK(BM_ShippedLevelFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

using LevelBody = void (*)(benchmark::State&, game::GameFacade&, game::Level&);

void OnNamedLevel(benchmark::State& state, const char* name, LevelBody body) {
    ShippedGame game;
    game::GameFacade& facade = game.Start();
    game::Level* level = NamedLevel(facade, name);
    if (!level) return state.SkipWithError("no level of that name in the catalogue");
    body(state, facade, *level);
}

void BM_ShippedLoadNamedLevel(benchmark::State& state, const char* name) {
    OnNamedLevel(state, name, LoadLevelRepeatedly);
}
BENCHMARK_CAPTURE(BM_ShippedLoadNamedLevel, Level14, "Level14")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedLoadNamedLevel, Level15, "Level15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedLoadNamedLevel, Level16, "Level16")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedLoadNamedLevel, Level17, "Level17")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedLoadNamedLevel, Level18, "Level18")->Unit(benchmark::kMicrosecond);

void BM_ShippedNamedLevelFrame(benchmark::State& state, const char* name) {
    OnNamedLevel(state, name, StepLevelFrames);
}
BENCHMARK_CAPTURE(BM_ShippedNamedLevelFrame, Level14, "Level14")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedNamedLevelFrame, Level15, "Level15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedNamedLevelFrame, Level16, "Level16")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedNamedLevelFrame, Level17, "Level17")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedNamedLevelFrame, Level18, "Level18")->Unit(benchmark::kMicrosecond);

}  // namespace shipped_game_bench
