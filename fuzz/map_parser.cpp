// Level and solution maps are read from files: any text must give a map or an
// error message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto level = MapDataRopes::Parse(text);
    if (level) {
        // What parsed must survive a round trip.
        auto again = MapDataRopes::Parse(level->ToJson());
        if (!again || again->ToJson() != level->ToJson()) __builtin_trap();
    } else if (level.Reason().empty()) {
        __builtin_trap();
    }
    auto solution = SolvedMap::Parse(text);
    if (!solution && solution.Reason().empty()) __builtin_trap();
    return 0;
}
