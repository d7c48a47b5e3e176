/*
 * Pins down the geometry beneath the move rules: how two segments relate, distances, points on a
 * line, and the equality and text of ropes and steps. The segment table is the centre, since it
 * runs each pair through three MathModule predicates and then through the combined Utilities test
 * that decides whether a new segment is blocked. The remaining tests fix tolerances and edge cases
 * such as zero length, vertical lines and short lists. Direction matters in some of these checks
 * and not in others, so the order of the two ends in a row is deliberate.
 */
#include <gtest/gtest.h>

#include "TestNames.h"

#include <cmath>

#include "puzzle/Extention.h"
#include "puzzle/MathModule.h"
#include "puzzle/Rope.h"
#include "puzzle/Step.h"
#include "puzzle/Utilities.h"

namespace {

// One row per pair of segments: a new segment a-b against a rope s-e, and what
// every predicate says about them.
struct PairCase {
    const char* name;
    Vec2 a, b, s, e;
    bool lineInLine;    // MathModule::IsLineInLine(a, b, s, e)
    bool onlyPart;      // MathModule::IsOnlyPartInLine(a, b, s, e)
    bool collision;     // MathModule::LineCollision(a, b, s, e)
    bool blocked;       // Utilities::IsCrossingWithSmth(a, b, {rope s-e})
};

// In these rows a segment is blocked wherever one of the other three columns is true, with one
// exception: the same rope in the same direction is let through, while its reverse is blocked. A
// shared stretch such as x=1 to x=2 of (0,0)-(2,0) and (1,0)-(3,0) counts as partial overlap, but
// a rope wholly inside the other is reported by IsLineInLine alone. Meeting at a peg, even in the
// other's middle, is no collision.
const PairCase PairCases[] = {
    {"share only an end peg", {0, 0}, {1, 0}, {1, 0}, {1, 1}, false, false, false, false},
    {"same rope, same direction", {0, 0}, {2, 0}, {0, 0}, {2, 0}, true, true, false, false},
    {"same rope, reversed", {0, 0}, {2, 0}, {2, 0}, {0, 0}, true, true, false, true},
    {"collinear, a stretch in common", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, true, false, true},
    {"collinear, end to end", {0, 0}, {1, 0}, {1, 0}, {2, 0}, false, false, false, false},
    {"one inside the other", {0, 0}, {4, 0}, {1, 0}, {2, 0}, true, false, false, true},
    {"zero length on a rope's end", {0, 0}, {0, 0}, {0, 0}, {2, 0}, true, false, false, true},
    {"cross at both middles", {0, 1}, {2, 1}, {1, 0}, {1, 2}, false, false, true, true},
    {"diagonals cross between pegs", {0, 0}, {1, 1}, {0, 1}, {1, 0}, false, false, true, true},
    {"end rests on the other's middle", {1, 0}, {1, 2}, {0, 0}, {2, 0}, false, false, false, false},
    {"parallel, apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, false, false},
    {"diagonal meets at an end", {0, 0}, {2, 2}, {2, 2}, {4, 0}, false, false, false, false},
    {"vertical overlap", {2, 0}, {2, 3}, {2, 4}, {2, 1}, false, true, false, true},
    // The other two ways a stretch is shared: the rope's end and the new segment's start inside each other.
    {"overlap, the rope runs the same way behind", {1, 0}, {3, 0}, {0, 0}, {2, 0}, false, true, false, true},
    {"overlap, the rope runs back behind", {1, 0}, {3, 0}, {2, 0}, {0, 0}, false, true, false, true},
};

class SegmentPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(SegmentPairs, EveryPredicateAgreesWithTheTable) {
    const PairCase& c = GetParam();
    EXPECT_EQ(MathModule::IsLineInLine(c.a, c.b, c.s, c.e), c.lineInLine);
    EXPECT_EQ(MathModule::IsOnlyPartInLine(c.a, c.b, c.s, c.e), c.onlyPart);
    EXPECT_EQ(MathModule::LineCollision(c.a, c.b, c.s, c.e), c.collision);
    const std::vector<Rope> field = {Rope(c.s, c.e)};
    EXPECT_EQ(Utilities::IsCrossingWithSmth(c.a, c.b, field), c.blocked);
    // The overload taking four coordinates must agree with the one taking points.
    EXPECT_EQ(Utilities::IsCrossingWithSmth(c.a.x, c.a.y, c.b.x, c.b.y, field), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentPairs, ::testing::ValuesIn(PairCases), CaseName());

TEST(MathModule, ShortestDistanceClampsToTheSegmentAndIsUndefinedForAPoint) {
    // The first four arguments are the segment's ends and the last two the point. Here the nearest
    // spot is (1,0), one unit below (1,1).
    EXPECT_DOUBLE_EQ(MathModule::shortestDistance(0, 0, 2, 0, 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(MathModule::shortestDistance(0, 0, 2, 0, 3, 0), 1.0);   // past the end
    // The nearest spot is clamped to the start (0,0), which gives the 3-4-5 triangle; the distance
    // to the endless line would be 4.
    EXPECT_DOUBLE_EQ(MathModule::shortestDistance(0, 0, 2, 0, -3, 4), 5.0);  // before the start
    // A segment of zero length yields NaN even for a point lying on it. Comparisons such as < or
    // == with NaN are false, so a caller must handle this case itself.
    EXPECT_TRUE(std::isnan(MathModule::shortestDistance(1, 1, 1, 1, 1, 1)));
}

TEST(Utilities, IsSameLineSkipsTheLastTwoEntriesAndIgnoresDirection) {
    // Only the first rope takes part in the comparison, because the last two places are reserved
    // for the halves of a move.
    const std::vector<Rope> ropes = {Rope({0, 0}, {2, 0}), Rope({1, 1}, {3, 3}), Rope({0, 4}, {4, 4})};
    EXPECT_TRUE(Utilities::IsSameLine(Vec2(2, 0), Vec2(0, 0), ropes));
    EXPECT_TRUE(Utilities::IsSameLine(0.0f, 0.0f, 2.0f, 0.0f, ropes));
    EXPECT_FALSE(Utilities::IsSameLine(Vec2(1, 1), Vec2(3, 3), ropes));  // second to last: a half
    EXPECT_FALSE(Utilities::IsSameLine(Vec2(0, 4), Vec2(4, 4), ropes));  // last: a half
    // Covering part of a rope is not enough; both ends must match.
    EXPECT_FALSE(Utilities::IsSameLine(Vec2(0, 0), Vec2(1, 0), ropes));
    // A list shorter than two has nothing left to compare, so the answer is false even for an
    // identical rope.
    EXPECT_FALSE(Utilities::IsSameLine(Vec2(0, 0), Vec2(2, 0), {Rope({0, 0}, {2, 0})}));
}

TEST(Utilities, GetDistanceUsesOnlyTheFlaggedAxes) {
    const Vec3 a(0, 0, 0);
    const Vec3 b(3, 4, 12);
    // Each flag adds one axis: x and y give the root of 9+16, and with z it is the root of
    // 9+16+144=169.
    EXPECT_FLOAT_EQ(Utilities::GetDistance(a, b, true, true, false), 5.0f);
    EXPECT_FLOAT_EQ(Utilities::GetDistance(a, b, true, true, true), 13.0f);
    EXPECT_FLOAT_EQ(Utilities::GetDistance(a, b, false, false, true), 12.0f);
}

TEST(Extention, PointOnLine2DIncludesTheEndsAndUsesTheToleranceOnBothAxes) {
    struct Case {
        Vec2 p, a, b;
        bool on;
    };
    // On (0,0)-(4,2) the line has y=0.5 at x=1, so (1,1) is off it, while (2,1) fits exactly. The
    // vertical rows matter because such a line has no slope to calculate with.
    const Case cases[] = {
        {{1, 0}, {0, 0}, {2, 0}, true},       // middle
        {{2, 0}, {0, 0}, {2, 0}, true},       // an end
        {{3, 0}, {0, 0}, {2, 0}, false},      // past the end
        {{1, 0.5f}, {0, 0}, {2, 0}, false},   // beside
        {{2, 2}, {2, 0}, {2, 4}, true},       // vertical
        {{2, 5}, {2, 0}, {2, 4}, false},      // past a vertical end
        {{1, 1}, {0, 0}, {2, 2}, true},       // diagonal
        {{1, 1}, {0, 0}, {4, 2}, false},      // not on a steep line
        {{2, 1}, {0, 0}, {4, 2}, true},
        {{1.0005f, 0}, {0, 0}, {1, 0}, true}, // within 0.001 of the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extention::PointOnLine2D(c.p, c.a, c.b, 0.001f), c.on) << c.p.ToString() << " on " << c.a.ToString() << "-" << c.b.ToString();
    }
}

TEST(Extention, QuarterPointsLieBetweenTheMiddleAndEachEnd) {
    // Index 0 gives the point a quarter of the way from the first end, index 1 the one a quarter
    // from the second. Index 2 names neither end and returns (0,0).
    EXPECT_EQ(Extention::GetQuarterPoint(Vec2(0, 0), Vec2(4, 2), 0), Vec2(1, 0.5f));
    EXPECT_EQ(Extention::GetQuarterPoint(Vec2(0, 0), Vec2(4, 2), 1), Vec2(3, 1.5f));
    EXPECT_EQ(Extention::GetQuarterPoint(Vec2(1, 1), Vec2(4, 2), 2), Vec2(0, 0));
}

TEST(Rope, EqualityIsDirectedAndSameAsIsNot) {
    const Rope r({1, 3}, {3, 3});
    // A coordinate that differs by 0.0005 still counts as equal, and one that differs by 0.002
    // does not.
    EXPECT_TRUE(r == Rope({1.0005f, 3}, {3, 2.9995f}));
    EXPECT_FALSE(r == Rope({1.002f, 3}, {3, 3}));
    EXPECT_TRUE(r != Rope({3, 3}, {1, 3}));
    EXPECT_TRUE(r.IsSameAs(Rope({3, 3}, {1, 3})));
    EXPECT_FALSE(r.IsSameAs(Rope({3, 3}, {1, 2})));
}

TEST(Rope, DiagonalOnlyWhenBothAxesChange) {
    EXPECT_FALSE(Rope({1, 3}, {3, 3}).IsDiagonal());
    EXPECT_FALSE(Rope({1, 0}, {1, 4}).IsDiagonal());
    // The x values differ by 0.0005, which is within the tolerance, so the rope still counts as
    // vertical.
    EXPECT_FALSE(Rope({1, 0}, {1.0005f, 4}).IsDiagonal());
    // The result is an optional that holds the rope itself when it is diagonal. The slope need not
    // be 45 degrees: (0,0)-(2,1) qualifies.
    const auto d = Rope({0, 0}, {2, 1}).IsDiagonal();
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, Rope({0, 0}, {2, 1}));
}

TEST(Rope, TextsForTheLog) {
    EXPECT_EQ(Rope({3, 3}, {1, 3}).ToString(), "Rope start (3.00, 3.00) end (1.00, 3.00)");
    const Step step(Rope({3, 3}, {1, 3}), Rope({3, 3}, {2, 1}), Rope({2, 1}, {1, 3}));
    // The text is compared exactly, including the two spaces before "new rope 2" and the two
    // decimals of each number.
    EXPECT_EQ(step.ToString(),
              "old rope (3.00, 3.00) (1.00, 3.00) new rope 1 (3.00, 3.00) (2.00, 1.00)  new rope 2 (2.00, 1.00) (1.00, "
              "3.00)");
}

}  // namespace
