// The hint's expected move, as the drop and the hints test it.
#include <gtest/gtest.h>

#include "board/BoardFlags.h"

TEST(BoardFlags, TheHintsExpectedHalvesInEitherOrderButEachInItsOwnDirection) {
    BoardFlags::mustBeRope1 = Rope({0, 0}, {1, 1});
    BoardFlags::mustBeRope2 = Rope({1, 1}, {2, 0});
    struct Case {
        Rope half1, half2;
        bool expected;
    } cases[] = {
        {Rope({0, 0}, {1, 1}), Rope({1, 1}, {2, 0}), true},
        {Rope({1, 1}, {2, 0}), Rope({0, 0}, {1, 1}), true},   // the halves swapped
        {Rope({2, 0}, {1, 1}), Rope({1, 1}, {0, 0}), false},  // the rope the other way round
        {Rope({1, 1}, {0, 0}), Rope({1, 1}, {2, 0}), false},
        {Rope({0, 0}, {1, 1}), Rope({2, 0}, {1, 1}), false},
        {Rope({0, 0}, {1, 1}), Rope({1, 1}, {2, 1}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardFlags::IsPresettedRopes(c.half1, c.half2), c.expected) << c.half1.ToString() << " " << c.half2.ToString();
}
