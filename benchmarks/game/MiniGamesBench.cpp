// Frames of the mini-games in full play: the shipped slot-machine level with a reel always
// spinning, the shipped arcade level steered and firing all the time, the shipped guard level
// with every snowball tapped away, the shipped dodging level with its whole pool in flight, and
// an obstacle launcher whose whole pool is in flight. Allocations are counted over the frames
// alone; starting a spin or bursting a snowball (a tap) is outside them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Messages.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "minigames/AvoidObstaclesComponet.h"
#include "minigames/BaoHuGameComponet.h"
#include "minigames/Brid_Bullet.h"
#include "minigames/DaFeiJiComponent.h"
#include "minigames/ObstacleBase.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace minigames_bench {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped assets, a fresh data directory, the main scene started and the catalogue level of
// that name loaded.
class ShippedLevel {
  public:
    explicit ShippedLevel(std::string_view name) {
        engine::Log::SetQuiet(true);
        engine::InstallStandardHooks();
        engine::Audio::UseSilentBackend();
        engine::Resources::SetRoot(testing_support::AssetsDir());
        engine::Tags::LoadDeclared();
        std::filesystem::create_directories(data_.Path());
        engine::Platform::SetPersistentDataPath(data_.Path());
        engine::SettingsStore::Open(data_.Path());
        // An earlier run accepted the consent dialog, which would otherwise cover the screen.
        engine::SettingsStore::SetInt(game::UserXY::kAcceptUserAgreementKey, 1);
        engine::FrameLoop::ResetTime();
        engine::SceneLoader::LoadScene("Scenes/Main");
        engine::FrameLoop::Step(kFrame);
        game::GameFacade& facade = *game::GameFacade::Instance();
        game::Level* level = facade.GetLevelSystem()->FindLevelbyName(name);
        if (!level) throw std::runtime_error("no level " + std::string(name) + " in the catalogue");
        level->UnLock = true;
        facade.LoadLevel(level);
        for (int i = 0; i < 60; ++i) engine::FrameLoop::Step(kFrame);
    }
    ~ShippedLevel() {
        game::UIManager::ResetInstance();
        engine::Scene::Reset();
        engine::SettingsStore::Close();
        engine::Platform::SetPersistentDataPath({});
        std::filesystem::remove_all(data_.Path());
    }

  private:
    testing_support::TempDir data_;
};

void BM_SlotMachineLevelFrame(benchmark::State& state) {
    ShippedLevel level("Level7");
    engine::GameObject* machine = engine::GameObject::Find("SlotMachine");
    // Open the wardrobe through its block, as a tap would.
    if (engine::SendMessage(engine::GameObject::Find("Level7"), "ExecuteBlock",
                            std::string("WardrobeTapped")) == 0)
        state.SkipWithError("the wardrobe's block was not started");
    engine::FrameLoop::Step(kFrame);
    std::uint64_t frameAllocations = 0;
    // A spin takes 0.1 s down, 3 s scrolling and at most 1 s settling.
    constexpr int kFramesPerSpin = 260;
    int reel = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerSpin == 0) {
            // Reel 1 and 3 alternate, so that no outcome ends the level mid-measurement.
            state.PauseTiming();
            engine::SendMessage(machine, reel++ % 2 == 0 ? "OnClickRow1" : "OnClickRow3");
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::AllocationCount();
        engine::FrameLoop::Step(kFrame);
        frameAllocations += bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
    state.counters["spins"] = reel;
}
BENCHMARK(BM_SlotMachineLevelFrame)->Unit(benchmark::kMicrosecond);

// The arcade level after its start button, steering all the time (left and right take turns
// every second) and firing an ordinary shot every 0.2 s, so the pool cycles and shots stop on
// the invaders. The invaders are lifted back every 5 s (outside the measurement) so that none
// ever lands. Shots are fired by the controller's own operation; the tap's road through the
// flowchart is not counted. Argument 0 steers by calling the controller once a frame, as the
// hold trigger does: the game's logic. Argument 1 holds a finger on the arrows instead, so the
// frame also pays the event system's raycast of the held pointer; each change of arrow puts a
// finger down, for which it makes its pointer record (one allocation a touch).
void BM_ShooterLevelFrame(benchmark::State& state) {
    const bool byFinger = state.range(0) == 1;
    ShippedLevel level("Level8");
    engine::SendMessage(engine::GameObject::Find("Level8"), "ExecuteBlock", std::string("StartTapped"));
    engine::FrameLoop::Step(kFrame);
    game::DaFeiJiComponent* shooter =
        engine::GameObject::Find("Arcade")->GetComponent<game::DaFeiJiComponent>();
    engine::Transform* aliens[] = {engine::GameObject::Find("Alien1")->GetTransform(),
                                   engine::GameObject::Find("Alien2")->GetTransform(),
                                   engine::GameObject::Find("Alien3")->GetTransform()};
    const float startY = aliens[0]->LocalPosition().y;
    const char* pads[] = {"Level8/Arcade/LeftPad", "Level8/Arcade/RightPad"};
    if (byFinger) engine::Input::InjectPointerDownOn(pads[0]);
    std::uint64_t frameAllocations = 0;
    int frame = 0;
    int shots = 0;
    for (auto _ : state) {
        const bool left = (frame / 60) % 2 == 0;
        if (++frame % 60 == 0) {
            state.PauseTiming();
            if (byFinger) {
                engine::Input::InjectPointerUpOn(pads[(frame / 60 + 1) % 2]);
                engine::Input::InjectPointerDownOn(pads[(frame / 60) % 2]);
            }
            if (frame % 300 == 0)
                for (engine::Transform* alien : aliens) {
                    engine::Vector3 at = alien->LocalPosition();
                    at.y = startY;
                    alien->SetLocalPosition(at);
                }
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::AllocationCount();
        if (!byFinger) left ? shooter->CtrlLeftMove() : shooter->CtrlRightMove();
        if (frame % 12 == 0) {
            shooter->OnZiDan_BtClick();
            ++shots;
        }
        engine::FrameLoop::Step(kFrame);
        frameAllocations += bench::AllocationCount() - before;
    }
    engine::Input::Reset();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
    state.counters["shots"] = shots;
}
BENCHMARK(BM_ShooterLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Bursts every snowball about to come too close to tap, as a player would; returns the taps.
int TapAwayCloseSnowballs(const game::BaoHuGameComponet& launcher) {
    int taps = 0;
    for (const engine::Ref<game::Brid_Bullet>& shot : launcher.Pool()) {
        const engine::GameObject* ball = shot->GetGameObject();
        if (!ball->ActiveSelf() || !shot->EffectGo() || shot->EffectGo()->ActiveSelf()) continue;
        if (ball->GetTransform()->Position().x < -1.2f) continue;
        engine::PointerEventData tap;
        shot->OnPointerClick(tap);
        ++taps;
    }
    return taps;
}

// The second round of the pool's 15 throws (18 s to 36 s of play), once every entry has been
// out once; in the first round each entry's collider and glide are set up for the first time.
void BM_GuardLevelFrame(benchmark::State& state) {
    ShippedLevel level("Level9");
    const game::BaoHuGameComponet& launcher =
        *engine::GameObject::Find("SnowLauncher")->GetComponent<game::BaoHuGameComponet>();
    for (int frame = 0; frame < 18 * 60; ++frame) {
        TapAwayCloseSnowballs(launcher);
        engine::FrameLoop::Step(kFrame);
    }
    std::uint64_t frameAllocations = 0;
    int taps = 0;
    for (auto _ : state) {
        // Bursting a snowball starts a routine: outside the frame's cost.
        state.PauseTiming();
        taps += TapAwayCloseSnowballs(launcher);
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        engine::FrameLoop::Step(kFrame);
        frameAllocations += bench::AllocationCount() - before;
    }
    if (!launcher.IsCanShoot) state.SkipWithError("a snowball got through");
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
    state.counters["taps"] = taps;
}
// A burst snowball comes back where it burst when fired again, nearer each round: by the fourth
// round one comes back too close to tap.
BENCHMARK(BM_GuardLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The garden level with its robot awake: after 20 s every obstacle of the pool is in flight and
// the leaf pile is blown away. The hedgehog waits out of reach, so that no hit ends the level.
void BM_ObstacleLevelFrame(benchmark::State& state) {
    ShippedLevel level("Level10");
    engine::GameObject::Find("Hedgehog")->GetTransform()->SetPosition({40.0f, -7.0f, 0.0f});
    if (engine::SendMessage(engine::GameObject::Find("Level10"), "ExecuteBlock", std::string("Wake")) == 0)
        state.SkipWithError("the robot's block was not started");
    for (int i = 0; i < 20 * 60; ++i) engine::FrameLoop::Step(kFrame);
    const auto& pool =
        engine::GameObject::Find("Blower")->GetComponent<game::AvoidObstaclesComponet>()->Pool();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    int flying = 0;
    for (const auto& obstacle : pool) flying += obstacle->GetGameObject()->ActiveSelf();
    state.counters["flying"] = flying;
}
BENCHMARK(BM_ObstacleLevelFrame)->Unit(benchmark::kMicrosecond);

// A launcher of all three kinds with a player aside, launching once a second; measured after
// 20 s, when every pool entry is in flight and being placed again in turn.
constexpr const char* kLauncherScene = R"({"objects": [
  {"name": "Script", "id": "script", "components": [{"type": "Flowchart", "blocks": [{"name": "lose", "commands": []}]}]},
  {"name": "Hero", "tag": "Player", "transform": {"position": [0, -4, 0]},
   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
  {"name": "Spawn", "id": "spawn", "transform": {"position": [0, 8, 0]}},
  {"name": "Drop", "id": "drop", "active": false, "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3},
     {"type": "Obstacle_Vertical", "shootPointXMin": -5, "shootPointXMax": -2}]},
  {"name": "Side", "id": "side", "active": false, "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3},
     {"type": "Obstacle_Horizontal", "shootPointXMin": -6, "shootPointXMax": 6, "shootPointYMin": 6, "shootPointYMax": 8}]},
  {"name": "Slant", "id": "slant", "active": false, "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3},
     {"type": "Obstacle_Slant", "shootPointXMin": -6, "shootPointXMax": 6, "shootPointYMin": 6, "shootPointYMax": 8}]},
  {"name": "Launcher", "components": [{"type": "AvoidObstaclesComponet", "isCanShoot": true,
    "Flowchart": {"ref": "script", "component": "Flowchart"}, "ShootPoint": {"ref": "spawn", "component": "Transform"},
    "ObstacleArry_PreGo": [{"ref": "drop"}, {"ref": "side"}, {"ref": "slant"}]}]}]})";

void BM_ObstacleLauncherFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    engine::Scene::Reset();
    engine::FrameLoop::ResetTime();
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(testing_support::SourceDir() / "tests/game/fixtures");
    engine::Tags::LoadDeclared();
    engine::Random::Seed(1);
    engine::SceneLoader::AddObjects(nlohmann::json::parse(kLauncherScene), "Launcher.scene.json");
    for (int i = 0; i < 20 * 60; ++i) engine::FrameLoop::Step(kFrame);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    engine::Scene::Reset();
    engine::Resources::ClearCache();
}
BENCHMARK(BM_ObstacleLauncherFrame)->Unit(benchmark::kMicrosecond);

}  // namespace minigames_bench
