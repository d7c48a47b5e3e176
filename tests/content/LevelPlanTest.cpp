// The shipped levels as a player meets them: the lessons' levels first, then
// each pack climbs, pack after pack, and no level is another one turned over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/GlobalDatabase.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "support/TestPaths.h"

namespace {

using Scripts::Database::GlobalDatabase;

struct ShippedLevel {
    MapDataRopes map;
    SolvedMap solution;
};

std::vector<ShippedLevel> LoadPack(const std::string& pack) {
    const auto& record = GlobalDatabase::GetPackRecordById(pack);
    const auto dir = testsupport::AssetsDir() / "Maps";
    std::vector<ShippedLevel> levels;
    for (int i = 0; i < record.TotalLevels; ++i) {
        auto map = MapDataRopes::Load(MapDataRopes::PathFor(dir, pack, i));
        auto solution = SolvedMap::Load(SolvedMap::PathFor(dir, pack, i));
        EXPECT_TRUE(map) << pack << ":" << i + 1 << " " << map.Reason();
        EXPECT_TRUE(solution) << pack << ":" << i + 1 << " " << solution.Reason();
        if (!map || !solution) return {};
        levels.push_back({std::move(*map), std::move(*solution)});
    }
    return levels;
}

std::vector<std::string> PackIds(bool bonus) {
    std::vector<std::string> ids;
    for (const auto& p : GlobalDatabase::PacksData()) {
        if (p.IsBonus == bonus) ids.push_back(p.PackID);
    }
    return ids;
}

std::vector<std::string> AllPackIds() {
    std::vector<std::string> ids = PackIds(false);
    for (auto& id : PackIds(true)) ids.push_back(id);
    return ids;
}

// The levels the lessons run on, at the head of pack "1".
constexpr int LessonLevels = 2;

TEST(LessonLevels, AreTwoMovesFromOneRope) {
    const auto levels = LoadPack("1");
    ASSERT_GE(levels.size(), static_cast<std::size_t>(LessonLevels));
    // The first-move lesson hints two steps and lets only the rope from (3,3) to (1,3) be grabbed.
    EXPECT_EQ(levels[0].map.StartingRopes(), std::vector<Rope>({Rope({3, 3}, {1, 3})}));
    EXPECT_EQ(levels[0].solution.MoveCount(), 2u);
    // The hint lesson: one hinted move, then one of the player's own.
    EXPECT_EQ(levels[1].map.StartingRopes().size(), 1u);
    EXPECT_EQ(levels[1].solution.MoveCount(), 2u);
}

class EachPack : public ::testing::TestWithParam<std::string> {};

// By the solver's shortest length first, then its difficulty score; the stored
// solution is that shortest.
TEST_P(EachPack, ClimbsFromItsFirstLevelToItsLast) {
    const std::string pack = GetParam();
    const auto levels = LoadPack(pack);
    ASSERT_FALSE(levels.empty());
    const std::size_t first = pack == "1" ? LessonLevels : 0;
    std::pair<int, double> previous{0, 0.0};
    std::set<int> lengths;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(pack + ":" + std::to_string(i + 1));
        const auto solved = LevelGen::LevelSolver::Solve(levels[i].map.StartingRopes(), levels[i].map.TemplateRopes());
        ASSERT_TRUE(solved.solved);
        EXPECT_EQ(static_cast<int>(levels[i].solution.MoveCount()), solved.shortest);
        lengths.insert(solved.shortest);
        const std::pair<int, double> difficulty{solved.shortest, LevelGen::LevelGenerator::DifficultyScore(solved)};
        if (i > first) {
            EXPECT_GE(difficulty, previous);
        }
        previous = difficulty;
    }
    EXPECT_GT(lengths.size(), 1u) << "every level of the pack takes " << *lengths.begin() << " moves";
}

INSTANTIATE_TEST_SUITE_P(Packs, EachPack, ::testing::ValuesIn(AllPackIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "pack_" + info.param; });

double MeanLength(const std::string& pack) {
    const auto levels = LoadPack(pack);
    if (levels.empty()) return 0.0;
    double moves = 0;
    for (const auto& l : levels) moves += static_cast<double>(l.solution.MoveCount());
    return moves / static_cast<double>(levels.size());
}

TEST(Packs, RiseFromOneToTheNextWithTheBonusPacksBetweenEightAndFifteen) {
    const auto regular = PackIds(false);
    ASSERT_EQ(regular.size(), 15u);
    std::map<std::string, double> mean;
    for (const auto& id : regular) mean[id] = MeanLength(id);
    for (std::size_t i = 1; i < regular.size(); ++i) {
        EXPECT_GT(mean[regular[i]], mean[regular[i - 1]]) << "pack " << regular[i] << " after " << regular[i - 1];
    }
    for (const auto& id : PackIds(true)) {
        const double m = MeanLength(id);
        EXPECT_GE(m, mean["8"]) << "bonus pack " << id;
        EXPECT_LE(m, mean["15"]) << "bonus pack " << id;
    }
    // The first pack opens on two-move levels and ends on three-move ones.
    const auto first = LoadPack("1");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().solution.MoveCount(), 2u);
    EXPECT_EQ(first.back().solution.MoveCount(), 3u);
}

// A level as whole pegs, ropes without direction, the same for each of the
// field's eight turns and mirror images.
using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;
using LevelShape = std::pair<std::vector<Segment>, std::vector<Segment>>;

std::vector<Segment> Moved(const std::vector<Rope>& ropes, int symmetry) {
    const int last = 4;  // pegs run from 0 to 4 each way
    auto move = [&](Vec2 p) {
        int x = static_cast<int>(std::lround(p.x));
        int y = static_cast<int>(std::lround(p.y));
        if (symmetry & 4) std::swap(x, y);
        if (symmetry & 1) x = last - x;
        if (symmetry & 2) y = last - y;
        return std::make_pair(x, y);
    };
    std::vector<Segment> out;
    for (const Rope& r : ropes) out.push_back(std::minmax(move(r.start), move(r.end)));
    std::sort(out.begin(), out.end());
    return out;
}

LevelShape Shape(const MapDataRopes& map) {
    LevelShape best;
    for (int s = 0; s < 8; ++s) {
        LevelShape moved{Moved(map.StartingRopes(), s), Moved(map.TemplateRopes(), s)};
        if (s == 0 || moved < best) best = std::move(moved);
    }
    return best;
}

TEST(Levels, NoTwoAreAlikeEvenTurnedOrMirrored) {
    std::map<LevelShape, std::string> seen;
    for (const auto& pack : AllPackIds()) {
        const auto levels = LoadPack(pack);
        ASSERT_FALSE(levels.empty()) << pack;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string name = pack + ":" + std::to_string(i + 1);
            const auto [it, fresh] = seen.emplace(Shape(levels[i].map), name);
            EXPECT_TRUE(fresh) << name << " is " << it->second << " turned or mirrored";
        }
    }
}

}  // namespace
