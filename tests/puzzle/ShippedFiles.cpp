#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include "puzzle/BoardRules.h"
#include "puzzle/FigureShape.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelSolver.h"
#include "support/TestPaths.h"

namespace puzzletest {

const std::vector<FileLevel>& ShippedFileLevels() {
    static const std::vector<FileLevel> levels = [] {
        std::vector<FileLevel> all;
        const auto maps = testsupport::AssetsDir() / "Maps";
        for (const auto& [pack, count] : LevelGen::LevelGenerator::Packs()) {
            for (int i = 0; i < count; ++i) {
                auto map = MapDataRopes::Load(MapDataRopes::PathFor(maps, pack, i));
                auto solution = SolvedMap::Load(SolvedMap::PathFor(maps, pack, i));
                if (!map || !solution) throw std::runtime_error(map.Reason() + solution.Reason());
                all.push_back({pack, i, std::move(*map), std::move(*solution)});
            }
        }
        return all;
    }();
    return levels;
}

std::string FigureText(const std::vector<Rope>& ropes) {
    std::string text;
    for (const Rope& r : LevelGen::LevelSolver::Canonical(ropes)) text += r.start.ToString() + r.end.ToString() + ";";
    return text;
}

std::vector<std::string> Images(const std::vector<Rope>& ropes) {
    std::vector<std::string> images;
    for (int s = 0; s < 8; ++s) images.push_back(FigureText(LevelGen::FigureShape::Transform(ropes, s)));
    return images;
}

const std::set<std::string>& ShippedFigureImages() {
    static const std::set<std::string> images = [] {
        std::set<std::string> all;
        for (const FileLevel& level : ShippedFileLevels()) {
            for (auto& image : Images(level.map.TemplateRopes())) all.insert(std::move(image));
        }
        return all;
    }();
    return images;
}

void ExpectProvenShortest(const LevelGen::BoardLevel& level) {
    const auto start = level.map.StartingRopes();
    const auto figure = level.map.TemplateRopes();
    const auto solved = LevelGen::LevelSolver::Solve(start, figure);
    ASSERT_TRUE(solved.solved);
    EXPECT_EQ(solved.shortest, level.Moves());
    BoardRules::FieldState field = BoardRules::StartState(start);
    ASSERT_EQ(level.solution.starts.size(), level.solution.points.size());
    for (std::size_t k = 0; k < level.solution.MoveCount(); ++k) {
        EXPECT_FALSE(BoardRules::IsLevelComplete(field.blocked, field.ropes, figure)) << "done before move " << k + 1;
        const auto rope = BoardRules::FindRope(field.ropes, Rope(level.solution.starts[k], level.solution.ends[k]));
        ASSERT_TRUE(rope) << "move " << k + 1 << ": no such rope on the field";
        auto next = BoardRules::ApplyMove(field, *rope, level.solution.points[k]);
        ASSERT_TRUE(next) << "move " << k + 1 << " refused";
        field = std::move(next->state);
    }
    EXPECT_TRUE(BoardRules::IsLevelComplete(field.blocked, field.ropes, figure));
}

}  // namespace puzzletest
