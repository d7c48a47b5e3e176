// What a level must be to be saved or shipped, one fault at a time: each is
// named, and a working but long solution gives way to the solver's shortest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/LevelCheck.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"


TEST(LevelCheck, EachFaultIsNamedAndASoundLevelHasNone) {
    struct Case {
        const char* what;
        const char* map;       // defStarts, defEnds, starts, ends
        const char* solution;  // starts, ends, points
        const char* problem;   // the first one named; "" for none
    } cases[] = {
        {"sound", R"({"defStarts":[[0,0]],"defEnds":[[2,0]],"starts":[[0,0],[1,1]],"ends":[[1,1],[2,0]]})",
         R"({"starts":[[0,0]],"ends":[[2,0]],"points":[[1,1]]})", ""},
        {"no starting ropes", R"({"defStarts":[],"defEnds":[],"starts":[[0,0]],"ends":[[1,1]]})",
         R"({"starts":[],"ends":[],"points":[]})", "there are no starting ropes"},
        {"a rope laid twice", R"({"defStarts":[[0,0],[2,0]],"defEnds":[[2,0],[0,0]],"starts":[[0,0]],"ends":[[1,1]]})",
         R"({"starts":[[0,0]],"ends":[[2,0]],"points":[[1,1]]})", "starting ropes 1 and 2 are the same rope"},
        {"crossing ropes", R"({"defStarts":[[0,0],[0,2]],"defEnds":[[2,2],[2,0]],"starts":[[0,0]],"ends":[[1,1]]})",
         R"({"starts":[[0,0]],"ends":[[2,2]],"points":[[1,0]]})", "starting ropes 1 and 2 overlap or cross"},
        {"a figure already there", R"({"defStarts":[[0,0]],"defEnds":[[2,0]],"starts":[[0,0]],"ends":[[2,0]]})",
         R"({"starts":[[0,0]],"ends":[[2,0]],"points":[[1,1]]})", "the figure stands before any move"},
        {"a rope the other way round", R"({"defStarts":[[0,0]],"defEnds":[[2,0]],"starts":[[0,0],[1,1]],"ends":[[1,1],[2,0]]})",
         R"({"starts":[[2,0]],"ends":[[0,0]],"points":[[1,1]]})", "move 1: the rope"},
        {"a move that does not make the figure", R"({"defStarts":[[0,0]],"defEnds":[[2,0]],"starts":[[0,0],[1,1]],"ends":[[1,1],[2,0]]})",
         R"({"starts":[[0,0]],"ends":[[2,0]],"points":[[1,2]]})", "the figure is not complete after the last move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto map = MapDataRopes::Parse(c.map);
        auto solution = SolvedMap::Parse(c.solution);
        ASSERT_TRUE(map && solution);
        const LevelCheck::Report report = LevelCheck::Check(*map, *solution);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(report.sound()) << (report.problems.empty() ? "" : report.problems.front());
            continue;
        }
        ASSERT_FALSE(report.problems.empty());
        EXPECT_EQ(report.problems.front().rfind(c.problem, 0), 0u) << report.problems.front();
    }
}

TEST(LevelCheck, AWorkingButLongerSolutionGivesTheSolversShortestWhichWorks) {
    // Bent onto (0,1), then onto (0,2): one drop onto (0,2) makes the same figure.
    auto map = MapDataRopes::Parse(
        R"({"defStarts":[[0,0]],"defEnds":[[2,0]],"starts":[[0,0],[0,1],[0,2]],"ends":[[0,1],[0,2],[2,0]]})");
    auto longer = SolvedMap::Parse(R"({"starts":[[0,0],[0,1]],"ends":[[2,0],[2,0]],"points":[[0,1],[0,2]]})");
    ASSERT_TRUE(map && longer);
    const LevelCheck::Report report = LevelCheck::Check(*map, *longer);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_TRUE(report.shorter);
    EXPECT_EQ(report.shorter->MoveCount(), 1u);
    EXPECT_TRUE(LevelCheck::Check(*map, *report.shorter).sound());
}
