// Fuzzes the fresh levels' file: it lies in the data folder, where anything
// may have written it. Any bytes must read or be refused with a reason (the
// check the game saves and loads with says the same), and a file that reads
// must write back to text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/FreshLevelsFile.h"

using Scripts::Database::FreshLevelsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = FreshLevelsFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool checked = FreshLevelsFile::Check(std::span<const std::uint8_t>(data, size)).empty();
    if (record.IsOk() != checked) __builtin_trap();
    if (!record) {
        if (record.Reason().empty()) __builtin_trap();
        return 0;
    }
    auto again = FreshLevelsFile::FromText(FreshLevelsFile::ToText(*record));
    if (!again || !(*again == *record)) __builtin_trap();
    return 0;
}
