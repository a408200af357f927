// Counts heap allocations made by the whole process (operator new is replaced in the benchmark
// binary), so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace bench {

std::uint64_t AllocationCount();
// Allocations made since AllocationCount() returned `before`, per iteration of the state's loop.
double AllocationsPerIteration(const benchmark::State& state, std::uint64_t before);

}  // namespace bench
