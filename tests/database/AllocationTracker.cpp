/*
 * Replaces the global operator new and delete for the whole program, so that every request passing
 * through them can be measured while a LargestAllocation lives. The flag and the maximum are
 * shared, so a second object alive at the same time would reset the first one's figure.
 */
#include "database/AllocationTracker.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_tracking{false};
std::atomic<std::size_t> g_largest{0};

void* Allocate(std::size_t n) {
    if (g_tracking.load(std::memory_order_relaxed)) {
        std::size_t seen = g_largest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop ends once another thread has stored a value
        // at least as large.
        while (n > seen && !g_largest.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
        }
    }
    // malloc(0) may return null, which would look like running out of memory.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace nrbftest {

LargestAllocation::LargestAllocation() {
    g_largest = 0;
    g_tracking = true;
}

LargestAllocation::~LargestAllocation() { g_tracking = false; }

std::size_t LargestAllocation::Bytes() const { return g_largest.load(); }

}  // namespace nrbftest
