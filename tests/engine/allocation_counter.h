#pragma once

namespace Testing {

/// Heap allocations through `new` made by this test program so far.
long Allocations();

}  // namespace Testing
