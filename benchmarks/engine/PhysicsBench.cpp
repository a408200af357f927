// Trigger physics costs: one fixed step with 100 moving trigger colliders whose contacts begin
// and end all the time, and a tap's point query among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/Register.h"
#include "support/AllocationCounter.h"

namespace physics_bench {

// Swings sideways across its neighbours' places, so contacts keep beginning and ending.
class Swinger : public engine::Component {
    TB_COMPONENT(Swinger)
  public:
    engine::Vector3 home{0.0f};
    float phase = 0.0f;
    int contacts = 0;
    void FixedUpdate() override {
        const float x = home.x + 1.2f * std::sin(engine::Time::time() * 3.0f + phase);
        GetTransform()->SetPosition({x, home.y, home.z});
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++contacts; }
    void OnTriggerExit2D(engine::Collider2D&) override { --contacts; }
};
TB_REGISTER(Swinger, engine::Component) {}

// A 10 x 10 grid of triggers 1.5 units apart, boxes and circles mixed.
void BuildGrid() {
    engine::Scene::Reset();
    engine::FrameLoop::ResetTime();
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Trigger");
        auto* swinger = object->AddComponent<Swinger>();
        swinger->home = {static_cast<float>(i % 10) * 1.5f, static_cast<float>(i / 10) * 1.5f, 0.0f};
        swinger->phase = static_cast<float>(i) * 0.7f;
        object->GetTransform()->SetPosition(swinger->home);
        if (i % 3 == 0)
            object->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
        else
            object->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    }
}

void BM_FixedStep100MovingTriggers(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    BuildGrid();
    // Warm up: the contact lists grow to their working size.
    for (int i = 0; i < 200; ++i) engine::FrameLoop::Step(engine::Time::kFixedDeltaTime);
    const std::uint64_t before = bench::AllocationCount();
    double touching = 0.0;
    for (auto _ : state) {
        engine::FrameLoop::Step(engine::Time::kFixedDeltaTime);
        touching += engine::Physics2D::TouchingPairCount();
    }
    state.counters["allocs/step"] = bench::AllocationsPerIteration(state, before);
    state.counters["touching pairs"] = touching / static_cast<double>(state.iterations());
    engine::Scene::Reset();
}
BENCHMARK(BM_FixedStep100MovingTriggers)->Unit(benchmark::kMicrosecond);

void BM_PointQueryAmong100(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    BuildGrid();
    engine::FrameLoop::Step(engine::Time::kFixedDeltaTime);
    std::vector<engine::Collider2D*> found;
    for (auto _ : state) {
        engine::Physics2D::OverlapPointAll({6.75f, 6.75f}, found);
        benchmark::DoNotOptimize(found.data());
    }
    engine::Scene::Reset();
}
BENCHMARK(BM_PointQueryAmong100)->Unit(benchmark::kMicrosecond);

}  // namespace physics_bench
