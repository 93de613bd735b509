#pragma once

#include <cstdint>

// A program that links the allocation counter has every global `new` and `delete` replaced by
// counting ones, so that a test or a benchmark can show where, and how often, the heap is used.
namespace Testing {

/// Heap allocations through `new` made by this program so far, on every thread.
std::uint64_t Allocations();
/// The same, made on the calling thread only: a worker's allocations are not counted.
std::uint64_t AllocationsOnThisThread();

}  // namespace Testing
