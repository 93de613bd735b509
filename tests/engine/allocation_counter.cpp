/*
 * Replaces the plain global forms of new and delete with ones over malloc and free. The replaced
 * forms of new all end in the nothrow one, which adds to the count, so a request is counted once
 * whichever form it came through.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}  // namespace

namespace Testing {
long Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace Testing

// Every plain form is replaced, so that each pair of new and delete meets the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for 0 bytes, which the throwing form would take for a failure; asking
    // for 1 byte avoids that.
    return std::malloc(size == 0 ? 1 : size);  // NOLINT(cppcoreguidelines-no-malloc)
}
void* operator new(std::size_t size) {
    // The count is taken inside this call, so adding to it here would count twice.
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept { std::free(p); }               // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* p, std::size_t) noexcept { std::free(p); }  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* p) noexcept { std::free(p); }  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}  // NOLINT(cppcoreguidelines-no-malloc)
