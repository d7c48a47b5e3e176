#pragma once
// UTC time in 100-nanosecond ticks since 0001-01-01, strictly increasing across
// calls and threads: each call returns max(now, last + 1).
#include <cstdint>

class HighResDateTime {
public:
    static std::int64_t UtcNowTicks();
    static std::int64_t SystemTicks();  // the clock itself, not made unique
};
