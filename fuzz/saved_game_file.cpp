// Fuzzes the folder games platform's saved-game file: the folder may be a
// synced one that another machine writes. Any bytes must decode or be
// refused, and a decoded file must encode to exactly those bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/SavedGameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto file = platform::SavedGameFile::Decode(bytes);
    if (file && file->Encode() != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) __builtin_trap();
    return 0;
}
