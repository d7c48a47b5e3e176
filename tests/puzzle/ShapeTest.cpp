#include <gtest/gtest.h>

#include <stdexcept>

#include "puzzle/BoardRules.h"
#include "puzzle/FigureShape.h"

namespace {

using LevelGen::FigureShape;
using LevelGen::ShapeLimits;

ShapeLimits WholeNumbers() {
    ShapeLimits limits;
    limits.wholeNumbers = true;
    return limits;
}

// The whole-number checks make the daily puzzle the same everywhere; they must
// judge every shape of the field as the floating-point ones the packs were
// made with do. Angles: every two ropes leaving one peg.
TEST(WholeNumberShapes, JudgeEveryAngleOfTheFieldAsTheFloatingPointOnes) {
    const auto pegs = BoardRules::FieldPegs();
    int narrow = 0;
    for (const Vec2& p : pegs) {
        for (std::size_t a = 0; a < pegs.size(); ++a) {
            for (std::size_t b = a + 1; b < pegs.size(); ++b) {
                if (pegs[a] == p || pegs[b] == p) continue;
                const std::vector<Rope> ropes = {Rope(p, pegs[a]), Rope(pegs[b], p)};
                const bool floating = FigureShape::SmallestAngle(ropes) < ShapeLimits{}.minAngleDegrees;
                ASSERT_EQ(FigureShape::HasNarrowAngle(ropes), floating) << ropes[0].ToString() << ", " << ropes[1].ToString();
                ASSERT_EQ(FigureShape::JudgeStart(ropes, WholeNumbers()), FigureShape::JudgeStart(ropes, ShapeLimits{}))
                    << ropes[0].ToString() << ", " << ropes[1].ToString();
                narrow += floating ? 1 : 0;
            }
        }
    }
    EXPECT_GT(narrow, 0);  // the table holds both kinds
}

// Clearances: every two segments of the field, meeting or not.
TEST(WholeNumberShapes, JudgeEveryClearanceOfTheFieldAsTheFloatingPointOnes) {
    const auto pegs = BoardRules::FieldPegs();
    std::vector<Rope> segments;
    for (std::size_t a = 0; a < pegs.size(); ++a) {
        for (std::size_t b = a + 1; b < pegs.size(); ++b) segments.emplace_back(pegs[a], pegs[b]);
    }
    int cramped = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const std::vector<Rope> ropes = {segments[i], segments[j]};
            const bool floating = FigureShape::SmallestClearance(ropes) < ShapeLimits{}.minClearance;
            ASSERT_EQ(FigureShape::HasCrampedRopes(ropes), floating) << ropes[0].ToString() << ", " << ropes[1].ToString();
            ASSERT_EQ(FigureShape::JudgeStart(ropes, WholeNumbers()), FigureShape::JudgeStart(ropes, ShapeLimits{}))
                << ropes[0].ToString() << ", " << ropes[1].ToString();
            cramped += floating ? 1 : 0;
        }
    }
    EXPECT_GT(cramped, 0);
}

TEST(WholeNumberShapes, KnowOnlyTheDefaultLimits) {
    ShapeLimits limits = WholeNumbers();
    limits.minAngleDegrees = 30;
    const std::vector<Rope> ropes = {Rope({0, 0}, {2, 0}), Rope({0, 0}, {0, 2})};
    EXPECT_THROW(FigureShape::Judge(ropes, limits), std::invalid_argument);
    limits = WholeNumbers();
    limits.minClearance = 1;
    EXPECT_THROW(FigureShape::JudgeStart(ropes, limits), std::invalid_argument);
    EXPECT_EQ(FigureShape::Judge(ropes, WholeNumbers()), FigureShape::Judge(ropes, ShapeLimits{}));
}

}  // namespace
