// Endless levels over a few thousand: none is a shipped level turned or
// mirrored, none repeats within its run, and each keeps to its difficulty.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "puzzle/FreshLevels.h"
#include "puzzle/ShippedFiles.h"  // the tests' own reading of the shipped files

namespace {

using namespace LevelGen;
using namespace puzzletest;

struct RunCase {
    Difficulty difficulty;
    std::uint64_t seed;
    int levels;
};

TEST(EndlessLevels, NoneOfAFewThousandIsAShippedLevelUnderTheBoardsSymmetries) {
    const RunCase runs[] = {
        {Difficulty::Easy, 1, 1500}, {Difficulty::Easy, 2, 500}, {Difficulty::Medium, 3, 700}, {Difficulty::Hard, 4, 120},
    };
    for (const RunCase& r : runs) {
        SCOPED_TRACE(std::string(NameOf(r.difficulty)) + " seed " + std::to_string(r.seed));
        const MoveRange range = MovesOf(r.difficulty);
        EndlessRun run(r.seed, r.difficulty);
        std::set<std::string> seen;
        for (int i = 0; i < r.levels; ++i) {
            auto level = run.Next();
            ASSERT_TRUE(level) << level.Reason();
            const auto figure = level->level.map.TemplateRopes();
            const std::string text = FigureText(figure);
            ASSERT_FALSE(ShippedFigureImages().count(text)) << "level " << i << " has a shipped figure";
            ASSERT_FALSE(seen.count(text)) << "level " << i << " repeats a figure of its run";
            for (auto& image : Images(figure)) seen.insert(std::move(image));
            ASSERT_GE(level->level.Moves(), range.fewest) << i;
            ASSERT_LE(level->level.Moves(), range.most) << i;
        }
    }
}

}  // namespace
