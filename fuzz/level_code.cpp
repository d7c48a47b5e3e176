// Level codes are typed and pasted by players: any text must give a level or
// a reason, never a crash, and a level it gives must be one the rules allow,
// whose own code gives it back. The input is tried as it is, and also as the
// symbols of a code with its check symbol put right, so that the fuzzer gets
// past the check to the boards behind it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"

namespace {

void Check(std::string_view text) {
    auto level = LevelGen::LevelCode::Decode(text);
    if (!level) {
        if (level.Reason().empty()) __builtin_trap();
        return;
    }
    const MapDataRopes& map = level->level.map;
    if (!level->IsShipped() && !LevelGen::MakeBoardLevel(map.StartingRopes(), map.TemplateRopes())) __builtin_trap();
    auto code = LevelGen::LevelCode::Of(map);
    if (!code) __builtin_trap();
    auto again = LevelGen::LevelCode::Decode(*code);
    if (!again || !(again->level.map.TemplateRopes() == map.TemplateRopes()) || again->IsShipped() != level->IsShipped()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto& symbols = LevelGen::LevelCode::Symbols;
    std::string code;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < size && i < 48; ++i) {
        const std::uint32_t d = data[i] % symbols.size();
        sum = (sum + static_cast<std::uint32_t>(i % 30 + 1) * d) % symbols.size();
        code += symbols[d];
    }
    Check(code + symbols[sum]);
    return 0;
}
