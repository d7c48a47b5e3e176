#pragma once
// Records the largest single allocation made while a LargestAllocation lives,
// so tests can show that a hostile length prefix did not turn into memory.
#include <cstddef>

namespace nrbftest {

class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;
    std::size_t Bytes() const;
};

}  // namespace nrbftest
