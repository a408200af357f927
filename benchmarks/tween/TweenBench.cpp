#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"
#include "tween/Tween.h"

namespace {

constexpr int kObjects = 500;

std::vector<engine::GameObject*> MakeObjects() {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < kObjects; ++i) {
        const std::string number = std::to_string(i);
        objects.push_back(engine::GameObject::Create("T" + number));
    }
    return objects;
}

// One frame with 500 objects and no tweens: the baseline the tween benchmark adds to.
void BM_Frame500ObjectsNoTweens(benchmark::State& state) {
    testing_support::TestWorld world;
    MakeObjects();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame500ObjectsNoTweens)->Unit(benchmark::kMicrosecond);

// One frame with 500 concurrent move tweens (ping-pong, so they never end), with completion
// calls by name at every leg, as the shooter and card screens run them.
void BM_Frame500ConcurrentMoveTweens(benchmark::State& state) {
    testing_support::TestWorld world;
    for (engine::GameObject* go : MakeObjects())
        tween::MoveTo(go, {.position = {5, 3, 0},
                           .time = 0.5f,
                           .easeType = tween::Ease::EaseInOutQuad,
                           .loopType = tween::Loop::PingPong,
                           .onComplete = {go, "NoSuchMethod"}});
    engine::FrameLoop::Step(1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.counters["tweens"] = kObjects;
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_Frame500ConcurrentMoveTweens)->Unit(benchmark::kMicrosecond);

// The same without completion calls: only the stepping of the tweens.
void BM_Frame500ConcurrentMoveTweensNoCallbacks(benchmark::State& state) {
    testing_support::TestWorld world;
    for (engine::GameObject* go : MakeObjects())
        tween::MoveTo(go, {.position = {5, 3, 0}, .time = 0.5f, .loopType = tween::Loop::PingPong});
    engine::FrameLoop::Step(1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_Frame500ConcurrentMoveTweensNoCallbacks)->Unit(benchmark::kMicrosecond);

}  // namespace
