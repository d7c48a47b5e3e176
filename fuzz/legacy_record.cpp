// Fuzzes the legacy record's JSON (the text in "/userdata.pso" and the legacy
// cloud form): any text must overwrite what it can or be refused with a
// reason, never fault, and what it leaves must write a JSON form that reads
// back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/SOUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)SOUserData::LooksLikeRecord(text);
    SOUserData record = SOUserData::StartingValues();
    Status read = record.OverwriteFromJson(text);
    if (!read) {
        if (read.Reason().empty() || !(record == SOUserData::StartingValues())) __builtin_trap();
        return 0;
    }
    SOUserData again;
    if (!again.OverwriteFromJson(record.ToJson()) || !(again == record)) __builtin_trap();
    return 0;
}
