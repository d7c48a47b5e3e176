#pragma once
// Short codes for levels, to read aloud, type and share. A code is a whole
// number written with 31 symbols (2-9 and the letters but I, L and O, so none
// looks like another), then one check symbol; it is shown in groups of four,
// and read whatever the case, with or without the blanks and dashes.
//
// Two symbols before the check name a shipped level by its place in the
// catalog. Longer codes carry a board: the pegs its figure's ropes end on, then
// the figure's ropes and the starting ropes as pairs of those pegs, numbered by
// size so that small boards get short codes (a daily puzzle of three moves
// takes about eight symbols, one of seven about fourteen). The check symbol
// catches every changed symbol and every two swapped neighbours. A decoded
// board is trusted no further than the rules: it is refused unless its ropes
// lie on the field without overlapping or crossing and the solver proves it
// can be solved.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/FreshLevels.h"
#include "puzzle/MapDataRopes.h"
#include "base/Result.h"

namespace LevelGen {

struct CodedLevel {
    // Set when the code names a shipped level, or its board is one turned or
    // mirrored: the game plays it as a replay of that level.
    std::optional<std::string> shippedPack;
    int shippedIndex = -1;  // 0-based
    BoardLevel level;

    bool IsShipped() const { return shippedPack.has_value(); }
};

class LevelCode {
public:
    static constexpr std::string_view Symbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    // The most ropes a code can carry.
    static constexpr int MaxStartRopes = 8;
    static constexpr int MaxFigureRopes = 40;

    // Why a code is refused, besides the board's reasons (Refusal::...).
    static constexpr const char* Empty = "there is no code";
    static constexpr const char* BadSymbol = "a code has only 2-9 and the letters but I, L and O";
    static constexpr const char* TooShort = "the code is too short";
    static constexpr const char* TooLong = "the code is too long";
    static constexpr const char* Mistyped = "the code is mistyped (its check symbol does not match)";
    static constexpr const char* NoSuchLevel = "the code names no level";
    // Why a board has no code.
    static constexpr const char* TooManyStartRopes = "a code holds at most 8 starting ropes";
    static constexpr const char* TooManyFigureRopes = "a code holds at most 40 figure ropes";
    static constexpr const char* FigureTooSmall = "the figure needs more ropes than the start";

    // A board's code, grouped: a shipped level's own short code when the board is
    // exactly one (its ropes' order and directions aside), else the board's.
    static Result<std::string> Of(const MapDataRopes& map);
    // A shipped level's code, by pack and 0-based index.
    static Result<std::string> OfShipped(const std::string& pack, int index);

    // The level a code stands for, checked by the rules and solved.
    static Result<CodedLevel> Decode(std::string_view code);

    // The code's symbols in groups of four: "ABCD-EFGH-J".
    static std::string Grouped(std::string_view symbols);
    // The most symbols a code has, its check symbol with them (not its dashes).
    static std::size_t LongestCode();
};

}  // namespace LevelGen
