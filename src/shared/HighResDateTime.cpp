/*
 * Gives clock ticks that never repeat within the process, by keeping the last value handed out in
 * one shared atomic.
 */
#include "shared/HighResDateTime.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<std::int64_t> g_last{0};
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks since 0001-01-01
}  // namespace

std::int64_t HighResDateTime::SystemTicks() {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + ns / 100;
}

std::int64_t HighResDateTime::UtcNowTicks() {
    std::int64_t last = g_last.load();
    for (;;) {
        std::int64_t now = SystemTicks();
        // With last at 1000, a clock of 1000 or 995 gives 1001, while 1050 gives 1050.
        std::int64_t next = now > last + 1 ? now : last + 1;
        // A failed exchange reloads last, so the retry works from the other thread's value.
        if (g_last.compare_exchange_weak(last, next)) return next;
    }
}
