// The curve a wobbling rope is drawn with.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/LineSmoother.h"

namespace {
bool Near(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
}  // namespace

TEST(LineSmoother, KeepsEveryPointInOrderAndFillsLongSegmentsOnly) {
    struct Case {
        std::vector<Vec3> points;
        float segment;
        std::size_t size;  // points in, plus (length / segment, truncated) - 1 per segment
    } cases[] = {
        {{{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}}, 0.05f, 3 + 21 + 21},
        {{{0, 0, 0}, {0.09f, 0, 0}, {2, 0, 0}}, 0.05f, 3 + 0 + 37},  // shorter than two segments: nothing between
        {{{1, 1, 0}}, 0.05f, 1},
        {{{0, 0, 0}, {0, 3, 0}}, 1.0f, 2 + 2},
    };
    for (const Case& c : cases) {
        const auto out = LineSmoother::SmoothLine(c.points, c.segment);
        EXPECT_EQ(out.size(), c.size);
        auto from = out.begin();
        for (const Vec3& p : c.points) {
            from = std::find_if(from, out.end(), [&](Vec3 q) { return Near(p, q); });
            ASSERT_NE(from, out.end()) << p.ToString() << " is kept, in order";
        }
        EXPECT_TRUE(Near(out.front(), c.points.front()));
        EXPECT_TRUE(Near(out.back(), c.points.back()));
    }
}
