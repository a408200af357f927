// Object model costs: building scenes from data, idle frames, calls by name.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "support/AllocationCounter.h"

namespace core_bench {

// The component that all benchmarks here load, copy, step or call. Its Update is overridden but
// empty, so a frame measures the cost of reaching 500 behaviours and not of any work in them.
class Idle : public engine::Component {
    TB_COMPONENT(Idle)
  public:
    float speed = 1.0f;
    std::string label;
    int hits = 0;
    void Hit(std::string) { ++hits; }
    void Update() override {}
};
// These names tie the class to the data: SceneOf writes "speed" and "label", and the message
// benchmark calls "Hit". Renaming one here means changing it there too.
TB_REGISTER(Idle, engine::Component) {
    r.Field("speed", &Idle::speed);
    r.Field("label", &Idle::label);
    r.Method("Hit", &Idle::Hit);
}

// Builds one "Root" with `count` children, so SceneOf(500) describes 501 objects. The single root
// lets the instantiate benchmark copy the whole tree with one call. Child 3, for example, stands
// at x = 0.3.
nlohmann::json SceneOf(int count) {
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json parent = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < count; ++i)
        parent["children"].push_back({{"name", "Object" + std::to_string(i)},
                                      {"transform", {{"position", {i * 0.1, 0, 0}}}},
                                      {"components", {{{"type", "Idle"}, {"speed", 2.5}, {"label", "x"}}}}});
    objects.push_back(parent);
    return {{"objects", objects}};
}

void BM_LoadScene500Objects(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const nlohmann::json scene = SceneOf(500);
    for (auto _ : state) {
        engine::SceneLoader::AddObjects(scene, "bench.scene.json");
        // Emptying the scene is left out of the timing, yet has to happen in each iteration, or
        // every load would add to an ever larger scene.
        state.PauseTiming();
        engine::Scene::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene500Objects)->Unit(benchmark::kMillisecond);

void BM_Instantiate500Objects(benchmark::State& state) {
    engine::Scene::Reset();
    engine::SceneLoader::AddObjects(SceneOf(500), "bench.scene.json");
    engine::GameObject* root = engine::GameObject::Find("Root");
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*root);
        state.PauseTiming();
        // No frame is stepped between iterations, so the copy is destroyed on the spot; each round
        // then starts with just the original tree.
        engine::Scene::Active().DestroyImmediate(copy);
        state.ResumeTiming();
    }
    engine::Scene::Reset();
}
BENCHMARK(BM_Instantiate500Objects)->Unit(benchmark::kMillisecond);

void BM_Frame500IdleBehaviours(benchmark::State& state) {
    engine::Scene::Reset();
    engine::SceneLoader::AddObjects(SceneOf(500), "bench.scene.json");
    engine::FrameLoop::Step(1.0f / 60.0f);  // starts
    // Read after the starting frame, so only steady frames count towards allocs/frame.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    engine::Scene::Reset();
}
BENCHMARK(BM_Frame500IdleBehaviours)->Unit(benchmark::kMicrosecond);

void BM_SendMessageTo5Components(benchmark::State& state) {
    engine::Scene::Reset();
    engine::GameObject* object = engine::GameObject::Create("Target");
    for (int i = 0; i < 5; ++i) object->AddComponent<Idle>();
    // Built once outside the loop, so making the argument is not counted; what is counted is the
    // call by name on an object with five Idle components.
    const engine::Arg argument = std::string("Flag-1-b");
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SendMessage(object, "Hit", argument));
    state.counters["allocs/call"] = bench::AllocationsPerIteration(state, before);
    engine::Scene::Reset();
}
BENCHMARK(BM_SendMessageTo5Components);

}  // namespace core_bench
