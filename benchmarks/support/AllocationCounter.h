// Counts heap allocations made by the whole process (operator new is replaced in the benchmark
// binary), so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
