/*
 * Counts write operations in shared atomics while switched on, and from a chosen one onwards gives
 * callers an errno value to fail with.
 */
#include "platform/storage_faults.h"

#include <atomic>

namespace Engine::StorageFaults {
namespace {

std::atomic<int> failFrom{0};  // 0: off
std::atomic<int> counted{0};
std::atomic<int> error{0};

}  // namespace

void FailFrom(int n, int errorCode) {
    counted = 0;
    error = errorCode;
    failFrom = n;
}

int Clear() {
    failFrom = 0;
    return counted.exchange(0);
}

int Next() {
    int from = failFrom.load(std::memory_order_relaxed);
    if (from == 0) return 0;
    // With `failFrom` at 3, the first two operations get 0 and the third and later ones get the
    // error.
    return ++counted >= from ? error.load() : 0;
}

}  // namespace Engine::StorageFaults
