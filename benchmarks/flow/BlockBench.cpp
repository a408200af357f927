#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "flow/Flowchart.h"
#include "flow/commands/SetVariable.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace {

// A block of 1,000 commands that each continue at once (adding 1 to a counter), run from its
// start to its end in one call, as a level's set-up block runs in one frame.
void BM_BlockOf1000ImmediateCommands(benchmark::State& state) {
    testing_support::TestWorld world;
    auto* flowchart = engine::GameObject::Create("Level")->AddComponent<flow::Flowchart>();
    auto* counter = flowchart->AddVariable<flow::IntegerVariable>("Counter");
    flow::Block* block = flowchart->AddBlock("Setup");
    for (int i = 0; i < 1000; ++i) {
        auto* add = block->AddCommand<flow::SetVariable>();
        add->variable.variable = counter;
        add->setOperator = flow::SetOperator::Add;
        add->value = flow::IntegerSlot(1);
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        flowchart->ExecuteBlock(block);
        benchmark::DoNotOptimize(counter->value);
    }
    if (counter->value != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("commands were skipped");
    state.counters["allocs/run"] = bench::AllocationsPerIteration(state, before);
    state.counters["commands/s"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlockOf1000ImmediateCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
