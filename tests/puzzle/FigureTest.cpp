/*
 * Checks when the ropes on a field count as the wanted figure. A table of fields and figures runs
 * through both forms of Template::IsSameFigure, the static one that is given the figure and the
 * member one that reads it from the template's ropes, and both must give the same answer. A
 * separate test takes the diagonal part of the comparison alone. Rope order and direction must not
 * matter, while blocked pegs and the number of ropes do.
 */
#include <gtest/gtest.h>

#include "TestNames.h"

#include "puzzle/Template.h"

namespace {

// The figure: a square with one diagonal, (0,0)-(2,0)-(2,2)-(0,2)-(0,0) and (0,0)-(2,2).
const std::vector<Rope> Square = {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2}), Rope({2, 2}, {0, 2}),
                                  Rope({0, 2}, {0, 0}), Rope({0, 0}, {2, 2})};
// The square's corners, each listed once although several ropes meet there.
const std::vector<Vec2> SquarePegs = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// One row of the table: the blocked pegs and ropes on the field, the figure to compare them with,
// and the expected answer.
struct FigureCase {
    const char* name;
    std::vector<Vec2> blocked;
    std::vector<Rope> field;
    std::vector<Rope> figure;
    bool complete;
};

// Several rows leave a single difference to decide. With (4,4) blocked the ropes are identical, so
// the extra peg alone must fail the row. In the split row the blocked list omits (1,0), so the
// pegs agree and the ropes must fail it. In the row with a diagonal only on the field both sides
// have two ropes, so a count would not tell them apart.
const FigureCase FigureCases[] = {
    {"the figure itself", SquarePegs, Square, Square, true},
    {"the figure with ropes reversed and reordered", SquarePegs,
     {Rope({2, 2}, {0, 0}), Rope({0, 0}, {0, 2}), Rope({0, 2}, {2, 2}), Rope({2, 2}, {2, 0}), Rope({2, 0}, {0, 0})},
     Square, true},
    {"one rope more than the figure", SquarePegs,
     {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2}), Rope({2, 2}, {0, 2}), Rope({0, 2}, {0, 0}), Rope({0, 0}, {2, 2}),
      Rope({2, 0}, {0, 2})},
     Square, false},
    {"a rope missing", SquarePegs,
     {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2}), Rope({2, 2}, {0, 2}), Rope({0, 0}, {2, 2})}, Square, false},
    {"a blocked peg that is no end of the figure", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 4}}, Square, Square, false},
    {"a figure rope split in two on the field", {{0, 0}, {2, 0}},
     {Rope({0, 0}, {1, 0}), Rope({1, 0}, {2, 0})}, {Rope({0, 0}, {2, 0})}, false},
    {"a diagonal on the field, none in the figure", {{0, 0}, {2, 0}, {2, 2}},
     {Rope({0, 0}, {2, 0}), Rope({2, 2}, {0, 0})}, {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2})}, false},
    // The test's own leniency: one field rope over two collinear figure ropes counts twice.
    {"one long rope over two figure ropes in a line", {{0, 0}, {2, 0}},
     {Rope({0, 0}, {2, 0})}, {Rope({0, 0}, {1, 0}), Rope({1, 0}, {2, 0})}, true},
    {"the diagonal in the other direction", {{0, 0}, {1, 1}},
     {Rope({1, 1}, {0, 0})}, {Rope({0, 0}, {1, 1})}, true},
};

class LevelComplete : public ::testing::TestWithParam<FigureCase> {};

TEST_P(LevelComplete, MatchesTheTable) {
    const FigureCase& c = GetParam();
    EXPECT_EQ(Template::IsSameFigure(c.blocked, c.field, c.figure), c.complete);
    Template t;
    // The member form takes its figure from here, so the template needs nothing else set for this
    // check.
    t.ropes = c.figure;
    EXPECT_EQ(t.IsSameFigure(c.blocked, c.field), c.complete);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelComplete, ::testing::ValuesIn(FigureCases), CaseName());

TEST(LevelComplete, DiagonalsPartFollowsItsFourSteps) {
    const std::vector<Rope> straight = {Rope({0, 0}, {2, 0})};
    const std::vector<Rope> diag = {Rope({0, 0}, {2, 2})};
    EXPECT_TRUE(Template::IsDiagonalsOk(straight, straight));       // no diagonals anywhere
    EXPECT_FALSE(Template::IsDiagonalsOk(diag, straight));          // a diagonal the figure lacks
    // Zero field diagonals against one in the figure passes here, so this part alone does not
    // prove a match; the full comparison has to find the missing rope.
    EXPECT_TRUE(Template::IsDiagonalsOk(straight, diag));           // fewer field diagonals: passes
    EXPECT_TRUE(Template::IsDiagonalsOk({Rope({2, 2}, {0, 0})}, diag));
    // Two field diagonals inside one figure diagonal count as two pairs.
    EXPECT_TRUE(Template::IsDiagonalsOk({Rope({0, 0}, {1, 1}), Rope({1, 1}, {2, 2})}, {Rope({0, 0}, {2, 2}), Rope({0, 4}, {1, 3})}));
    // (3,1)-(4,0) lies on the same infinite line as (0,4)-(1,3), where x+y=4, but beyond its end.
    // It therefore pairs with no figure diagonal, even though both sides have two.
    EXPECT_FALSE(Template::IsDiagonalsOk({Rope({0, 0}, {1, 1}), Rope({3, 1}, {4, 0})}, {Rope({0, 0}, {2, 2}), Rope({0, 4}, {1, 3})}));
}

}  // namespace
