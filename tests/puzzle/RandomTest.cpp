#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "puzzle/LevelRandom.h"

namespace {

using LevelGen::LevelRandom;

// Every daily puzzle hangs on these numbers: a change here is a change of
// every player's daily level, so it must be made on purpose.
TEST(LevelRandom, GivesTheSameNumbersInEveryVersion) {
    LevelRandom rng(2024);
    EXPECT_EQ(rng.Next(), 1029197146548041518ull);
    EXPECT_EQ(rng.Next(), 14427268137155694693ull);
    EXPECT_EQ(rng.Next(), 1329179038587965441ull);
    EXPECT_EQ(rng.Below(1000), 438u);
    EXPECT_EQ(rng.Range(-5, 5), -4);
    EXPECT_EQ(rng.Unit(), 0.24487212445529605);
    std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    rng.Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{7, 5, 4, 1, 2, 8, 3, 6}));
    EXPECT_EQ(rng.Pick(items), 7);
    EXPECT_EQ(LevelRandom::Mix(1, 2), 4539531895326261658ull);
}

TEST(LevelRandom, BoundedDrawsStayInRangeAndAreEven) {
    LevelRandom rng(7);
    for (std::uint32_t n : {1u, 2u, 3u, 1000u, 0x80000001u, 0xFFFFFFFFu}) {
        for (int i = 0; i < 2000; ++i) ASSERT_LT(rng.Below(n), n) << n;
    }
    std::map<std::uint32_t, int> counts;
    for (int i = 0; i < 70000; ++i) ++counts[rng.Below(7)];
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [value, count] : counts) {
        EXPECT_GT(count, 9400) << value;  // 10000 expected, about 90 either way
        EXPECT_LT(count, 10600) << value;
    }
    std::map<int, int> range;
    for (int i = 0; i < 5000; ++i) ++range[rng.Range(-2, 2)];
    EXPECT_EQ(range.begin()->first, -2);
    EXPECT_EQ(range.rbegin()->first, 2);
    EXPECT_EQ(range.size(), 5u);
    for (int i = 0; i < 5000; ++i) {
        const double u = rng.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(LevelRandom, ShuffleGivesEveryOrderAlikeAndPickEveryItem) {
    LevelRandom rng(11);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 24000; ++i) {
        std::vector<int> items = {0, 1, 2, 3};
        rng.Shuffle(items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 24u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 850);  // 1000 expected, about 31 either way
        EXPECT_LT(count, 1150);
    }
    const std::vector<char> items = {'a', 'b', 'c'};
    std::map<char, int> picked;
    for (int i = 0; i < 300; ++i) ++picked[rng.Pick(items)];
    EXPECT_EQ(picked.size(), 3u);
}

}  // namespace
