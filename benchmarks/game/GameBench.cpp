// Game spine costs on the game's test fixtures: start-up of the main scene (catalogue copy,
// panel warm-up, button binding), loading and removing a level, idle frames with a level,
// saving the catalogue, data-flowchart strings and panel pushes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"

namespace game_bench {

// A fresh data directory and the game fixtures as asset root for one benchmark.
class GameWorld {
  public:
    GameWorld() {
        engine::Log::SetQuiet(true);
        engine::Scene::Reset();
        engine::FrameLoop::ResetTime();
        engine::Resources::ClearCache();
        engine::Resources::SetRoot(testing_support::SourceDir() / "tests/game/fixtures");
        engine::Tags::LoadDeclared();
        engine::Audio::UseSilentBackend();
        Reopen();
    }
    ~GameWorld() {
        game::UIManager::ResetInstance();
        engine::Scene::Reset();
        engine::SettingsStore::Close();
        engine::Platform::SetPersistentDataPath({});
        engine::Resources::ClearCache();
    }
    // An empty data directory and a new panel stack, as on a first start.
    void Reopen() {
        engine::SettingsStore::Close();
        std::filesystem::remove_all(data_.Path());
        std::filesystem::create_directories(data_.Path());
        engine::Platform::SetPersistentDataPath(data_.Path());
        engine::SettingsStore::Open(data_.Path());
        game::UIManager::ResetInstance();
    }
    // Builds the fixture main scene and runs the start-up frame.
    game::GameFacade& Start() {
        engine::Scene::Reset();
        engine::SceneLoader::AddObjects(scene_, "GameMain.scene.json");
        engine::FrameLoop::Step(1.0f / 60.0f);
        return *game::GameFacade::Instance();
    }

  private:
    // The tests' main scene without the tests' own recording types.
    static nlohmann::json BenchScene() {
        std::string text = *engine::Files::ReadText(testing_support::SourceDir() /
                                                    "tests/game/fixtures/Scenes/GameMain.scene.json");
        for (std::size_t at = text.find("RecordingPanel"); at != std::string::npos;
             at = text.find("RecordingPanel"))
            text.replace(at, 14, "BasePanel");
        nlohmann::json scene = nlohmann::json::parse(text);
        for (nlohmann::json& object : scene["objects"]) {
            auto components = object.find("components");
            if (components == object.end()) continue;
            for (nlohmann::json& component : *components)
                if (component["type"] == "Flowchart")
                    for (nlohmann::json& block : component["blocks"])
                        block["commands"] = nlohmann::json::array();
        }
        return scene;
    }

    testing_support::TempDir data_;
    nlohmann::json scene_ = BenchScene();
};

void BM_StartUpFirstRun(benchmark::State& state) {
    GameWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Reopen();
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.Start());
    }
}
BENCHMARK(BM_StartUpFirstRun)->Unit(benchmark::kMillisecond);

void BM_LoadAndRemoveLevel(benchmark::State& state) {
    GameWorld world;
    game::GameFacade& facade = world.Start();
    game::Level* level = &facade.GetLevelSystem()->Levels.front();
    for (auto _ : state) {
        facade.LoadLevel(level);
        facade.RemoveLevelGo();
        engine::FrameLoop::Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_LoadAndRemoveLevel)->Unit(benchmark::kMicrosecond);

void BM_FrameWithLevel(benchmark::State& state) {
    GameWorld world;
    game::GameFacade& facade = world.Start();
    facade.LoadLevel(&facade.GetLevelSystem()->Levels.front());
    engine::FrameLoop::Step(1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_FrameWithLevel)->Unit(benchmark::kMicrosecond);

// A win rewrites the whole catalogue atomically (temporary file, flush, rename).
void BM_SaveCatalogueOnWin(benchmark::State& state) {
    GameWorld world;
    game::GameFacade& facade = world.Start();
    game::LevelSystem& levels = *facade.GetLevelSystem();
    levels.UnlockAllLevel();
    for (auto _ : state) levels.UpdateLevelInfo2(levels.Levels.front());
}
BENCHMARK(BM_SaveCatalogueOnWin)->Unit(benchmark::kMicrosecond);

void BM_SetDataFCVar(benchmark::State& state) {
    GameWorld world;
    game::GameFacade& facade = world.Start();
    for (auto _ : state) facade.SetDataFCVar("Speed-5.5-f");
}
BENCHMARK(BM_SetDataFCVar);

void BM_PushAndPopPanel(benchmark::State& state) {
    GameWorld world;
    world.Start();
    game::UIManager& ui = game::UIManager::Instance();
    for (auto _ : state) {
        ui.PushPanel(game::UIPanelType::CaiDan_Panel);
        ui.PopPanel();
    }
}
BENCHMARK(BM_PushAndPopPanel);

}  // namespace game_bench
