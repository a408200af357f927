// The shipped game: start-up of the main scene on a first run, loading each shipped level,
// and headless frames on the home screen and inside each level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturesAhead.h"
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

// What the player waits for on the main thread when a level starts: its load and its first
// frame, which makes the level's textures. The target is small so that the software renderer's
// drawing, which a phone's GPU does not pay, stays out of the figure; a steady frame of the same
// level is given beside it (next_frame_ms). Removing the level lets its pictures go, so every
// iteration starts with none of them decoded. Argument: the level's position in the catalogue.
void MeasureLevelStart(benchmark::State& state, bool decodeAhead) {
    engine::Platform::SetScreenSize(72, 128);
    engine::Graphics::CreateTarget(72, 128);
    {
        ShippedGame game;
        game::GameFacade& facade = game.Start();
        game::LevelSystem& levels = *facade.GetLevelSystem();
        game::Level* level = &levels.Levels.at(state.range(0));
        level->UnLock = true;
        double nextFrameMs = 0.0;
        for (auto _ : state) {
            if (decodeAhead) {
                // The first tap on the level's button; the second comes once the decode is done.
                state.PauseTiming();
                levels.DecodeAhead(level->Name);
                while (!engine::PicturesAhead::Finished())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                state.ResumeTiming();
            }
            facade.LoadLevel(level);
            engine::FrameLoop::Step(kFrame);
            state.PauseTiming();
            if (!engine::PicturesAhead::Started().empty())
                state.SkipWithError("a picture decoded ahead was not taken");
            const auto before = std::chrono::steady_clock::now();
            engine::FrameLoop::Step(kFrame);
            nextFrameMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            facade.RemoveLevelGo();
            engine::FrameLoop::Step(kFrame);
            state.ResumeTiming();
        }
        state.counters["next_frame_ms"] = nextFrameMs / static_cast<double>(state.iterations());
    }
    engine::Graphics::DestroyTarget();
}

void BM_ShippedLoadLevelCold(benchmark::State& state) {
    MeasureLevelStart(state, false);
}
BENCHMARK(BM_ShippedLoadLevelCold)->DenseRange(0, 17)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same after the level select's first tap on the level's button decoded its pictures ahead:
// the load and first frame only make the textures.
void BM_ShippedLoadLevelDecodedAhead(benchmark::State& state) {
    MeasureLevelStart(state, true);
}
BENCHMARK(BM_ShippedLoadLevelDecodedAhead)->DenseRange(0, 17)->UseRealTime()->Unit(benchmark::kMillisecond);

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
