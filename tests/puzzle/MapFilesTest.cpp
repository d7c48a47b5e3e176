/*
 * Tests reading and writing of level maps and solved maps as JSON. Bad input must come back as a
 * failed Result whose reason names the fault, and for files the path too, instead of as an
 * exception. A table feeds broken texts to MapDataRopes::Parse, and the later tests go through
 * PathFor, Save and Load in a temporary folder. The round trip at the end also fixes the exact
 * text of both formats.
 */
#include <gtest/gtest.h>

#include "TestNames.h"

#include <fstream>
#include <optional>

#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "support/TestPaths.h"

namespace {

struct BadMap {
    const char* name;
    const char* text;
    const char* errorPart;  // what the message must say
};

// Lists that a row does not test are mostly left empty, so that the intended fault is the one
// reported. Some messages include the list and the index of the bad point, as in "defStarts"[0].
// The huge coordinate is 2^64-1, too large for a signed 64-bit integer, and must still be reported
// as off the field.
const BadMap BadLevelMaps[] = {
    {"malformed JSON", R"({"starts":[[1,0]],)", "not valid JSON"},
    {"not an object", R"([[1,0]])", "not a JSON object"},
    {"missing list", R"({"starts":[],"ends":[],"defStarts":[]})", "missing list \"defEnds\""},
    {"list is not a list", R"({"starts":{},"ends":[],"defStarts":[],"defEnds":[]})", "\"starts\" is not a list"},
    {"unequal figure lists", R"({"starts":[[1,0]],"ends":[],"defStarts":[],"defEnds":[]})", "\"starts\" and \"ends\""},
    {"unequal starting lists", R"({"starts":[],"ends":[],"defStarts":[[0,0],[1,1]],"defEnds":[[2,2]]})",
     "\"defStarts\" and \"defEnds\""},
    {"point of three numbers", R"({"starts":[[1,0,2]],"ends":[[1,1]],"defStarts":[],"defEnds":[]})",
     "\"starts\"[0] is not an [x, y] pair"},
    {"point that is a number", R"({"starts":[[1,0]],"ends":[3],"defStarts":[],"defEnds":[]})", "\"ends\"[0]"},
    {"fractional coordinate", R"({"starts":[[1.5,0]],"ends":[[1,1]],"defStarts":[],"defEnds":[]})", "not an integer"},
    {"text coordinate", R"({"starts":[["1",0]],"ends":[[1,1]],"defStarts":[],"defEnds":[]})", "not an integer"},
    {"coordinate past the field", R"({"starts":[[1,5]],"ends":[[1,1]],"defStarts":[],"defEnds":[]})", "off the field"},
    {"negative coordinate", R"({"starts":[[1,1]],"ends":[[1,1]],"defStarts":[[-1,0]],"defEnds":[[0,0]]})",
     "\"defStarts\"[0] lies off the field"},
    {"huge coordinate", R"({"starts":[[1,18446744073709551615]],"ends":[[1,1]],"defStarts":[],"defEnds":[]})",
     "off the field"},
    {"empty text", "", "not valid JSON"},
};

class LevelMapErrors : public ::testing::TestWithParam<BadMap> {};

TEST_P(LevelMapErrors, AreReportedNotThrown) {
    const BadMap& c = GetParam();
    // Declared outside the macro because ASSERT_NO_THROW runs its statement in an inner block, and
    // a variable made there would be gone afterwards. The optional starts empty and is filled by
    // the parse.
    std::optional<Result<MapDataRopes>> parsed;
    ASSERT_NO_THROW(parsed.emplace(MapDataRopes::Parse(c.text)));
    const Result<MapDataRopes>& loaded = *parsed;
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Reason().find(c.errorPart), std::string::npos) << loaded.Reason();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the reason begins with the prefix.
    EXPECT_EQ(loaded.Reason().rfind("level map: ", 0), 0u) << loaded.Reason();
}

INSTANTIATE_TEST_SUITE_P(Table, LevelMapErrors, ::testing::ValuesIn(BadLevelMaps), CaseName());

TEST(SolvedMapFile, ListsOfUnequalLengthOrAMissingListAreErrors) {
    // Starts and ends have one entry each but points has none: a solved map needs all three lists
    // to be equally long.
    auto a = SolvedMap::Parse(R"({"starts":[[0,0]],"ends":[[1,1]],"points":[]})");
    EXPECT_FALSE(a);
    EXPECT_NE(a.Reason().find("different lengths"), std::string::npos) << a.Reason();
    auto b = SolvedMap::Parse(R"({"starts":[],"ends":[]})");
    EXPECT_FALSE(b);
    EXPECT_NE(b.Reason().find("missing list \"points\""), std::string::npos) << b.Reason();
}

TEST(MapFiles, AMissingFileIsAnErrorWithItsPath) {
    testsupport::TempDir dir;
    // The level index counts from zero while file names count from one, so index 4 becomes
    // map5.json.
    auto loaded = MapDataRopes::Load(MapDataRopes::PathFor(dir.path(), "3", 4));
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Reason().find("map5.json"), std::string::npos) << loaded.Reason();
    // Solutions live beside the levels in a folder with the prefix "s_", here s_b2.
    auto solved = SolvedMap::Load(SolvedMap::PathFor(dir.path(), "b2", 0));
    EXPECT_FALSE(solved);
    EXPECT_NE(solved.Reason().find("s_b2"), std::string::npos) << solved.Reason();
}

TEST(MapFiles, ABadFileNamesItselfInTheError) {
    testsupport::TempDir dir;
    const auto path = dir / "map1.json";
    // The stream is a temporary and closes at the end of this statement, so the truncated JSON is
    // on disk before Load opens it.
    std::ofstream(path) << "{\"starts\":";
    auto loaded = MapDataRopes::Load(path);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Reason().find(path.string()), std::string::npos) << loaded.Reason();
}

TEST(MapFiles, WrittenInTheFixedFormAndReadBack) {
    testsupport::TempDir dir;
    MapDataRopes map;
    // Entries with the same index form a rope, so the figure is (3,3)-(2,1) and (2,1)-(1,3), and
    // the starting rope is (3,3)-(1,3).
    map.starts = {{3, 3}, {2, 1}};
    map.ends = {{2, 1}, {1, 3}};
    map.defStarts = {{3, 3}};
    map.defEnds = {{1, 3}};
    const auto path = MapDataRopes::PathFor(dir.path(), "1", 0);
    // The test makes no folder "1" itself, so Save can succeed only if the folder is created along
    // the way.
    EXPECT_EQ(path, dir.path() / "1" / "map1.json");
    const Status saved = map.Save(path);
    ASSERT_TRUE(saved) << saved.Reason();
    std::ifstream in(path);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The comparison covers key order, the absence of spaces and the final newline, so any change
    // to the written form fails here even if it would still load.
    EXPECT_EQ(text, "{\"starts\":[[3,3],[2,1]],\"ends\":[[2,1],[1,3]],\"defStarts\":[[3,3]],\"defEnds\":[[1,3]]}\n");
    auto back = MapDataRopes::Load(path);
    ASSERT_TRUE(back) << back.Reason();
    EXPECT_EQ(back->TemplateRopes(), map.TemplateRopes());
    EXPECT_EQ(back->StartingRopes(), map.StartingRopes());

    SolvedMap solution;
    // One move: the rope (3,3)-(1,3) is dropped on (2,1), which produces the figure saved above.
    solution.starts = {{3, 3}};
    solution.ends = {{1, 3}};
    solution.points = {{2, 1}};
    const auto spath = SolvedMap::PathFor(dir.path(), "1", 0);
    EXPECT_EQ(spath, dir.path() / "s_1" / "map1.json");
    const Status savedSolution = solution.Save(spath);
    ASSERT_TRUE(savedSolution) << savedSolution.Reason();
    EXPECT_EQ(SolvedMap::Load(spath)->ToJson(), "{\"starts\":[[3,3]],\"ends\":[[1,3]],\"points\":[[2,1]]}\n");
}

}  // namespace
