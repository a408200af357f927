// One QBSchedule::Update over 1,000 schedules: per-frame entries, endless timers, or a mix.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/schedule/QBSchedule.h"

namespace {

// Adding 1 besides the time step makes every call leave a visible trace in the total.
struct Owner {
    float total = 0.0f;
    void Tick(float dlt) { total += dlt + 1.0f; }
};

enum Kind { kEntries, kTimers, kMixed };

void BM_ScheduleAdvance(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto kind = static_cast<Kind>(state.range(1));
    Quenby::QBSchedule schedule;
    // Must not be resized after this: the handlers point at its elements.
    std::vector<Owner> owners(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Owner& owner = owners[static_cast<std::size_t>(i)];
        const Quenby::QBLoopHandler handler(&owner, &Owner::Tick);
        // In the mixed run odd indices become timers, so 1,000 schedules split into 500 of each
        // kind.
        const bool timer = kind == kTimers || (kind == kMixed && i % 2 == 1);
        if (timer) {
            // Half a second at 60 frames a second: fires every 30th frame.
            schedule.AddScheduleTimer(handler, &owner, 0.5f, 1000 + i % 7, false);
        } else {
            // The third argument runs from 500 to 506 here and from 1000 to 1006 for timers, so
            // the two kinds share no value in the mixed run.
            schedule.AddScheduleEntry(handler, &owner, 500 + i % 7, false);
        }
    }
    // Keeps anything that only the first update does out of the timing.
    schedule.Update(1.0f / 60.0f);
    for (auto _ : state) schedule.Update(1.0f / 60.0f);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
    benchmark::DoNotOptimize(owners.front().total);
}

BENCHMARK(BM_ScheduleAdvance)
    ->Name("QBSchedule/Update")
    ->ArgNames({"schedules", "kind"})
    ->Args({1000, kEntries})
    ->Args({1000, kTimers})
    ->Args({1000, kMixed});

}  // namespace
