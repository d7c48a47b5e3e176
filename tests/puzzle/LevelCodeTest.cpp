#include <gtest/gtest.h>

#include "TestNames.h"

#include <set>

#include "ShippedFiles.h"
#include "puzzle/FigureShape.h"
#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"
#include "puzzle/LevelRandom.h"
#include "puzzle/LevelSolver.h"

namespace {

using namespace LevelGen;
using puzzletest::ExpectProvenShortest;
using puzzletest::ShippedFileLevels;

bool SamePoints(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

MapDataRopes MapOf(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    MapDataRopes map;
    for (const Rope& r : figure) {
        map.starts.push_back(r.start);
        map.ends.push_back(r.end);
    }
    for (const Rope& r : start) {
        map.defStarts.push_back(r.start);
        map.defEnds.push_back(r.end);
    }
    return map;
}

std::string Symbols(std::string code) {
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    return code;
}

// A long board code, made without generating a level: the last shipped level mirrored.
std::string LongBoardCode() {
    const auto& file = ShippedFileLevels().back();
    return *LevelCode::Of(MapOf(FigureShape::Transform(file.map.StartingRopes(), 1),
                                FigureShape::Transform(file.map.TemplateRopes(), 1)));
}

// The files, not the library's built-in copy, give each level; its code gives
// it back exactly, solution and all, as that shipped level.
TEST(LevelCode, EveryShippedLevelComesBackAsItself) {
    std::set<std::string> codes;
    for (const auto& file : ShippedFileLevels()) {
        const std::string name = file.pack + ":" + std::to_string(file.index + 1);
        auto code = LevelCode::Of(file.map);
        ASSERT_TRUE(code) << name << ": " << code.Reason();
        EXPECT_EQ(*code, *LevelCode::OfShipped(file.pack, file.index)) << name;
        EXPECT_EQ(Symbols(*code).size(), 3u) << name;
        codes.insert(*code);
        auto back = LevelCode::Decode(*code);
        ASSERT_TRUE(back) << name << ": " << back.Reason();
        ASSERT_TRUE(back->IsShipped()) << name;
        EXPECT_EQ(*back->shippedPack, file.pack);
        EXPECT_EQ(back->shippedIndex, file.index);
        EXPECT_TRUE(SamePoints(back->level.map.starts, file.map.starts) && SamePoints(back->level.map.ends, file.map.ends) &&
                    SamePoints(back->level.map.defStarts, file.map.defStarts) &&
                    SamePoints(back->level.map.defEnds, file.map.defEnds))
            << name << ": another board";
        EXPECT_TRUE(SamePoints(back->level.solution.starts, file.solution.starts) &&
                    SamePoints(back->level.solution.ends, file.solution.ends) &&
                    SamePoints(back->level.solution.points, file.solution.points))
            << name << ": another solution";
    }
    EXPECT_EQ(codes.size(), ShippedFileLevels().size());
    EXPECT_FALSE(LevelCode::OfShipped("16", 0));
    EXPECT_FALSE(LevelCode::OfShipped("1", 40));
}

// The levels beyond the packs, and a level of the level maker's, come back
// exactly from their codes.
TEST(LevelCode, BoardsComeBackExactly) {
    std::vector<BoardLevel> levels;
    for (int day = 1; day <= 7; ++day) levels.push_back(DailyPuzzle::For(*CalendarDate::Make(2025, 9, day))->level);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        EndlessRun run(3, d);
        levels.push_back(run.Next()->level);
    }
    const std::vector<Rope> made = {Rope({3, 3}, {3, 1}), Rope({3, 1}, {2, 1}), Rope({2, 1}, {1, 3})};
    levels.push_back(*MakeBoardLevel({Rope({1, 3}, {3, 3})}, LevelSolver::Canonical(made)));
    for (const BoardLevel& level : levels) {
        auto code = LevelCode::Of(level.map);
        ASSERT_TRUE(code) << code.Reason();
        auto back = LevelCode::Decode(*code);
        ASSERT_TRUE(back) << *code << ": " << back.Reason();
        EXPECT_FALSE(back->IsShipped()) << *code;
        EXPECT_TRUE(back->level == level) << *code;
        // A shorter start: one rope of 3 moves takes about ten symbols.
        if (level.map.defStarts.size() == 1 && level.Moves() <= 3) {
            EXPECT_LE(Symbols(*code).size(), 11u) << *code;
        }
    }
}

TEST(LevelCode, ATurnedOrMirroredShippedLevelIsPlayedAsThatLevel) {
    const auto& file = ShippedFileLevels()[123];
    for (int s = 1; s < 8; ++s) {
        const auto start = FigureShape::Transform(file.map.StartingRopes(), s);
        const auto figure = FigureShape::Transform(file.map.TemplateRopes(), s);
        auto code = LevelCode::Of(MapOf(start, figure));
        ASSERT_TRUE(code) << code.Reason();
        auto back = LevelCode::Decode(*code);
        ASSERT_TRUE(back) << back.Reason();
        ASSERT_TRUE(back->IsShipped()) << s;
        EXPECT_EQ(*back->shippedPack, file.pack);
        EXPECT_EQ(back->shippedIndex, file.index);
        // The board is the one the code carries, turned as it was.
        EXPECT_EQ(back->level.map.TemplateRopes(), LevelSolver::Canonical(figure));
        ExpectProvenShortest(back->level);
    }
}

TEST(LevelCode, IsReadAsTypedAndWrittenInGroupsOfFour) {
    const std::string code = LongBoardCode();
    const std::string symbols = Symbols(code);
    EXPECT_GT(symbols.size(), 12u);
    EXPECT_EQ(code, LevelCode::Grouped(symbols));
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i % 5 == 4) {
            EXPECT_EQ(code[i], '-') << code;
        } else {
            EXPECT_NE(LevelCode::Symbols.find(code[i]), std::string_view::npos) << code;
        }
    }
    std::string lower = code;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string spaced;
    for (char ch : symbols) spaced += std::string(1, ch) + " ";
    const auto want = LevelCode::Decode(code);
    ASSERT_TRUE(want);
    for (const std::string& typed : {symbols, lower, spaced, "  " + code + "\t"}) {
        auto got = LevelCode::Decode(typed);
        ASSERT_TRUE(got) << typed << ": " << got.Reason();
        EXPECT_TRUE(got->level == want->level) << typed;
    }
}

// The check symbol: every changed symbol and every two neighbours swapped.
TEST(LevelCode, EveryMistypedSymbolIsCaught) {
    for (const std::string& code : {*LevelCode::OfShipped("7", 12), LongBoardCode()}) {
        const std::string symbols = Symbols(code);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            for (char other : LevelCode::Symbols) {
                if (other == symbols[i]) continue;
                std::string typed = symbols;
                typed[i] = other;
                auto got = LevelCode::Decode(typed);
                ASSERT_FALSE(got) << typed;
                EXPECT_EQ(got.Reason(), LevelCode::Mistyped) << typed;
            }
            if (i + 1 < symbols.size() && symbols[i] != symbols[i + 1]) {
                std::string swapped = symbols;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_EQ(LevelCode::Decode(swapped).Reason(), LevelCode::Mistyped) << swapped;
            }
        }
    }
}

// A code with its check symbol put right, so that what is behind it is judged.
std::string WithCheck(const std::string& payload) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        sum = (sum + static_cast<std::uint32_t>(i % 30 + 1) * static_cast<std::uint32_t>(LevelCode::Symbols.find(payload[i]))) % 31;
    }
    return payload + LevelCode::Symbols[sum];
}

struct BadCode {
    const char* name;
    std::string code;
    const char* reason;
};

std::vector<BadCode> BadCodes() {
    auto boardCode = [](std::vector<Rope> start, std::vector<Rope> figure) { return *LevelCode::Of(MapOf(start, figure)); };
    return {
        {"nothing", "", LevelCode::Empty},
        {"only dashes", " - - ", LevelCode::Empty},
        {"one symbol", "K", LevelCode::TooShort},
        {"two symbols", "K7", LevelCode::TooShort},
        {"a zero", "K0M", LevelCode::BadSymbol},
        {"an O", "KOM", LevelCode::BadSymbol},
        {"a one", "K1M", LevelCode::BadSymbol},
        {"an I", "KIM", LevelCode::BadSymbol},
        {"an L", "KLM", LevelCode::BadSymbol},
        {"a sign", "K7M!", LevelCode::BadSymbol},
        {"a letter of another alphabet", "K7\xC3\x84", LevelCode::BadSymbol},
        {"a hundred symbols", std::string(100, 'Z'), LevelCode::TooLong},
        {"a symbol more than the longest", WithCheck(std::string(LevelCode::LongestCode(), '2')), LevelCode::TooLong},
        {"past the largest board", WithCheck(std::string(LevelCode::LongestCode() - 1, 'Z')), LevelCode::TooLong},
        {"a shipped number past the last level", WithCheck("ZZ"), LevelCode::NoSuchLevel},
        {"starting ropes that cross", boardCode({Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0})},
                                                {Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0}), Rope({0, 0}, {0, 2})}),
         Refusal::StartClash},
        {"figure ropes that cross", boardCode({Rope({0, 0}, {2, 2})}, {Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0}), Rope({0, 0}, {0, 2})}),
         Refusal::FigureClash},
        {"a figure that stands at the start",
         boardCode({Rope({0, 0}, {2, 0})}, {Rope({0, 0}, {1, 0}), Rope({1, 0}, {2, 0})}), Refusal::Finished},
        {"a board the solver cannot solve",
         boardCode({Rope({0, 0}, {3, 0})}, {Rope({0, 0}, {1, 0}), Rope({2, 0}, {3, 0}), Rope({1, 0}, {2, 0}), Rope({0, 0}, {1, 1}), Rope({1, 1}, {3, 0})}),
         Refusal::CannotBeMade},
    };
}

TEST(LevelCode, RefusesWithTheReason) {
    for (const BadCode& c : BadCodes()) {
        auto got = LevelCode::Decode(c.code);
        ASSERT_FALSE(got) << c.name << ": " << c.code;
        EXPECT_EQ(got.Reason(), c.reason) << c.name << ": " << c.code;
    }
}

// Whatever a code holds, it is no more than the rules allow: any board code
// with a right check symbol is refused with a reason or gives a board the
// solver has proven.
TEST(LevelCode, TrustsNoCodeBeyondTheRules) {
    LevelRandom rng(31);
    int boards = 0;
    std::set<std::string> reasons;
    for (int i = 0; i < 3000; ++i) {
        std::string payload;
        const int length = rng.Range(3, 16);
        for (int k = 0; k < length; ++k) payload += LevelCode::Symbols[rng.Below(31)];
        const std::string code = WithCheck(payload);
        std::optional<Result<CodedLevel>> got;
        ASSERT_NO_THROW(got.emplace(LevelCode::Decode(code))) << code;
        if (!*got) {
            EXPECT_FALSE(got->Reason().empty());
            reasons.insert(got->Reason());
            continue;
        }
        ++boards;
        ExpectProvenShortest((*got)->level);
        EXPECT_TRUE(MakeBoardLevel((*got)->level.map.StartingRopes(), (*got)->level.map.TemplateRopes()));
    }
    EXPECT_GT(boards, 0);
    EXPECT_TRUE(reasons.count(LevelCode::NoSuchLevel));  // pegs no figure rope ends on
    EXPECT_TRUE(reasons.count(Refusal::CannotBeMade));
}

struct UncodedBoard {
    const char* name;
    MapDataRopes map;
    const char* reason;
};

std::vector<UncodedBoard> UncodedBoards() {
    std::vector<Rope> nine, fortyOne;
    for (int i = 0; i < 9; ++i) nine.emplace_back(Vec2(static_cast<float>(i % 5), 0), Vec2(static_cast<float>(i % 5), 4 - i / 5));
    for (int a = 0; a < 25 && fortyOne.size() < 41; ++a) {
        for (int b = a + 1; b < 25 && fortyOne.size() < 41; ++b) {
            fortyOne.emplace_back(Vec2(static_cast<float>(a % 5), static_cast<float>(a / 5)), Vec2(static_cast<float>(b % 5), static_cast<float>(b / 5)));
        }
    }
    const std::vector<Rope> start = {Rope({3, 3}, {1, 3})};
    const std::vector<Rope> figure = {Rope({3, 3}, {3, 1}), Rope({3, 1}, {2, 1}), Rope({2, 1}, {1, 3})};
    return {
        {"no start", MapOf({}, figure), Refusal::NoStart},
        {"no figure", MapOf(start, {}), Refusal::NoFigure},
        {"an end off the field", MapOf({Rope({3, 3}, {1, 7})}, figure), Refusal::OffField},
        {"a rope of no length", MapOf(start, {Rope({3, 3}, {3, 3}), Rope({3, 3}, {1, 3})}), Refusal::NoLength},
        {"a rope twice", MapOf({Rope({3, 3}, {1, 3}), Rope({1, 3}, {3, 3})}, figure), Refusal::Twice},
        {"nine starting ropes", MapOf(nine, fortyOne), LevelCode::TooManyStartRopes},
        {"forty-one figure ropes", MapOf(start, fortyOne), LevelCode::TooManyFigureRopes},
        {"no more figure ropes than starting ones", MapOf({Rope({0, 0}, {1, 0}), Rope({3, 3}, {1, 3})}, {Rope({3, 3}, {1, 3}), Rope({0, 0}, {1, 0})}),
         LevelCode::FigureTooSmall},
        {"a start that ends off the figure", MapOf({Rope({4, 4}, {1, 3})}, figure), Refusal::CannotBeMade},
    };
}

TEST(LevelCode, IsNotMadeForWhatNoCodeCanHold) {
    for (const UncodedBoard& c : UncodedBoards()) {
        auto code = LevelCode::Of(c.map);
        ASSERT_FALSE(code) << c.name << ": " << *code;
        EXPECT_EQ(code.Reason(), c.reason) << c.name;
    }
}

}  // namespace
