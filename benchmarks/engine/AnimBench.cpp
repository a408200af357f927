// Animation cost: one frame of 50 animated objects, each posing itself and a sprite child
// (position, scale, rotation, colour) from a looping clip.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"

namespace anim_bench {

using nlohmann::json;

// Creates the parent directories first, because an ofstream does not make them. The stream is a
// temporary that closes at the end of its statement, so the file is complete before anything loads
// it.
void Write(const std::filesystem::path& file, const json& document) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << document.dump();
}

// Each value is itself JSON, so one helper serves numbers and vectors alike: Keys({{0, 0}, {2,
// 360}}) gives two objects, with time 0 and value 0, then time 2 and value 360.
json Keys(std::initializer_list<std::pair<float, json>> keys) {
    json out = json::array();
    for (const auto& [time, value] : keys) out.push_back({{"time", time}, {"value", value}});
    return out;
}

void BM_Animate50Objects(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    testing_support::TempDir root;
    Write(root / "Animations/Bob.anim.json",
          {{"length", 2},
           {"loop", true},
           {"curves",
            {{{"property", "position"}, {"keys", Keys({{0, {0, 0}}, {1, {0, 0.5}}, {2, {0, 0}}})}},
             {{"property", "scale"}, {"keys", Keys({{0, {1, 1}}, {1, {1.2, 1.2}}, {2, {1, 1}}})}},
             {{"path", "Body"}, {"property", "rotation"}, {"keys", Keys({{0, 0}, {2, 360}})}},
             {{"path", "Body"},
              {"property", "color"},
              {"keys", Keys({{0, {1, 1, 1, 1}}, {1, {1, 0.5, 0.5, 0.5}}, {2, {1, 1, 1, 1}}})}}}}});
    Write(root / "Animations/Bob.controller.json",
          {{"layers", {{{"states", {{{"name", "Bob"}, {"clip", "Animations/Bob"}}}}}}}});
    engine::Resources::SetRoot(root.Path());
    engine::Scene::Reset();
    engine::FrameLoop::ResetTime();
    // Loaded once; all 50 animators point at this one controller.
    const auto* controller = engine::Resources::Load<engine::AnimatorController>("Animations/Bob");
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Bobber");
        // The child has to be called "Body", the path that the clip's rotation and colour curves
        // name.
        engine::GameObject::Create("Body", object->GetTransform())->AddComponent<engine::SpriteRenderer>();
        object->AddComponent<engine::Animator>()->controller = controller;
    }
    // Runs one frame before the allocation count is read, which keeps first-frame work out of both
    // measurements.
    engine::FrameLoop::Step(1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    // At 60 frames a second the two-second clip wraps every 120 steps, so the curves keep moving
    // however many iterations run.
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    state.counters["animators"] = engine::Animator::LiveCount();
    // The animators hold a plain pointer to the controller, so the objects go before the resource
    // cache is cleared.
    engine::Scene::Reset();
    engine::Resources::ClearCache();
}
BENCHMARK(BM_Animate50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace anim_bench
