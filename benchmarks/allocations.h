#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations made by this process so far; the benchmarks report the change as `allocations`.
std::uint64_t Allocations();

}  // namespace Bench
