// A frame of the shipped game while the player drags an item from the bar over level 1: the
// finger moves every frame, sweeping to and fro between the lamp and the door, so the item
// enters and leaves the door's target (highlight resumed and paused) on the way.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace item_drag_bench {

constexpr float kFrame = 1.0f / 60.0f;
// Frames of one sweep from the lamp to the door.
constexpr int kSweepFrames = 60;

void BM_ItemDraggedOverTargets(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    engine::Audio::UseSilentBackend();
    engine::Resources::SetRoot(testing_support::AssetsDir());
    engine::Tags::LoadDeclared();
    testing_support::TempDir data;
    std::filesystem::create_directories(data.Path());
    engine::Platform::SetScreenSize(1080, 1920);
    engine::Platform::SetPersistentDataPath(data.Path());
    engine::SettingsStore::Open(data.Path());
    // An earlier run accepted the consent dialog, which would otherwise cover the screen.
    engine::SettingsStore::SetInt(game::UserXY::kAcceptUserAgreementKey, 1);
    // No tutorial over the level.
    engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
    engine::FrameLoop::ResetTime();
    engine::SceneLoader::LoadScene("Scenes/Main");
    engine::FrameLoop::Step(kFrame);

    game::GameFacade& facade = *game::GameFacade::Instance();
    facade.LoadLevel(&facade.GetLevelSystem()->Levels.at(0));
    for (int i = 0; i < 60; ++i) engine::FrameLoop::Step(kFrame);
    game::ItemInventoryTab::Instance()->StoreItem(1);
    engine::FrameLoop::Step(kFrame);

    engine::Vector2 slot, lamp, door;
    engine::Input::ScreenPointOf(*engine::GameObject::Find("Slot1"), slot);
    engine::Input::ScreenPointOf(*engine::Input::FindByPath("Level1/Lamp"), lamp);
    engine::Input::ScreenPointOf(*engine::Input::FindByPath("Level1/Door"), door);
    engine::Input::InjectPointerDown(slot);
    engine::FrameLoop::Step(kFrame);
    engine::Input::InjectPointerMove(slot + engine::Vector2(0.0f, 12.0f));
    engine::FrameLoop::Step(kFrame);

    int frame = 0;
    auto nextPoint = [&] {
        const int leg = frame % (2 * kSweepFrames);
        const float t = static_cast<float>(leg < kSweepFrames ? leg : 2 * kSweepFrames - leg) / kSweepFrames;
        ++frame;
        // The item is drawn 120 pixels above the finger.
        return lamp + (door - lamp) * t - engine::Vector2(0.0f, 120.0f);
    };
    // Two sweeps to settle: the highlight tweens are made the first time the door is entered.
    for (int i = 0; i < 4 * kSweepFrames; ++i) {
        engine::Input::InjectPointerMove(nextPoint());
        engine::FrameLoop::Step(kFrame);
    }
    if (!game::InventoryManager::Instance()->IsPickedItem() ||
        game::InventoryManager::Instance()->FirstPlayAni) {
        state.SkipWithError("the key is not being dragged over the door");
        return;
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine::Input::InjectPointerMove(nextPoint());
        engine::FrameLoop::Step(kFrame);
    }
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);

    engine::Input::InjectPointerUp(lamp);
    engine::FrameLoop::Step(kFrame);
    game::UIManager::ResetInstance();
    engine::Scene::Reset();
    engine::SettingsStore::Close();
    engine::Platform::SetPersistentDataPath({});
}
BENCHMARK(BM_ItemDraggedOverTargets)->Unit(benchmark::kMicrosecond);

}  // namespace item_drag_bench
