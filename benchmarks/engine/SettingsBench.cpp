#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"

namespace {

using engine::SettingsStore;

constexpr int kKeys = 100;

// A store the size of a well-played game's: ints, floats and strings in equal parts.
void FillStore() {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (i % 3 == 0)
            SettingsStore::SetInt(key, i);
        else if (i % 3 == 1)
            SettingsStore::SetFloat(key, static_cast<float>(i) * 0.1f);
        else
            SettingsStore::SetString(key, "第" + std::to_string(i) + "关 0f8fad5b-d9cb-469f");
    }
}

// One changed key, then the whole file written atomically (temporary file, fsync, rename,
// directory fsync), as at the end of a frame that changed a setting.
void BM_SettingsSave100Keys(benchmark::State& state) {
    testing_support::TempDir dir;
    SettingsStore::Open(dir.Path());
    FillStore();
    int value = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        SettingsStore::SetInt("Key0", ++value);
        if (!SettingsStore::Save()) state.SkipWithError("save failed");
    }
    state.counters["allocs/save"] = bench::AllocationsPerIteration(state, before);
    SettingsStore::Close();
}
BENCHMARK(BM_SettingsSave100Keys)->Unit(benchmark::kMicrosecond);

// The end-of-frame check of a frame that changed nothing: every frame pays it.
void BM_SettingsEndOfFrameUnchanged(benchmark::State& state) {
    testing_support::TempDir dir;
    SettingsStore::Open(dir.Path());
    FillStore();
    SettingsStore::Save();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) SettingsStore::EndOfFrame();
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    SettingsStore::Close();
}
BENCHMARK(BM_SettingsEndOfFrameUnchanged);

}  // namespace
