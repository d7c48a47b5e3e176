// An author records a level with the generator (taps on pegs, placements on
// the field, Save) and the game plays it: the solver proves it, and the real
// board, reading the author's maps folder first, completes it with the moves.
#include <gtest/gtest.h>

#include "authoring/GeneratorHarness.h"
#include "authoring/ResourcesNavigator.h"
#include "frame/Events.h"
#include "platform/Resources.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"

using testsupport::BoardHarness;
using testsupport::GeneratorHarness;

TEST(RecordAndPlay, ARecordedLevelIsSolvedAndPlayedInTheGame) {
    testsupport::TempDir authored;
    const std::vector<Rope> start{Rope({0, 1}, {4, 1}), Rope({2, 2}, {2, 1}), Rope({1, 3}, {3, 3})};
    {
        GeneratorHarness h;
        h.core->SetNavigator(std::make_unique<Scripts::Generator::ResourcesNavigator>(authored.path(), h.shipped));
        // The second rope ends on (2,1), inside the first: any placement splits the first there.
        h.Lay(start);
        h.Press("Start");
        ASSERT_TRUE(h.Drop(Rope({1, 3}, {3, 3}), {3, 4}));
        ASSERT_TRUE(h.Drop(Rope({0, 1}, {2, 1}), {1, 0}));
        h.SaveAs("1", "2");
        ASSERT_NE(h.Message().find("Saved level 2 of pack 1: 2 moves"), std::string::npos) << h.Message();
    }
    auto map = MapDataRopes::Load(MapDataRopes::PathFor(authored.path(), "1", 1));
    auto solution = SolvedMap::Load(SolvedMap::PathFor(authored.path(), "1", 1));
    ASSERT_TRUE(map) << map.Reason();
    ASSERT_TRUE(solution) << solution.Reason();
    EXPECT_EQ(map->StartingRopes(), start);
    ASSERT_EQ(solution->MoveCount(), 2u);

    LevelGen::SolveResult solved = LevelGen::LevelSolver::Solve(map->StartingRopes(), map->TemplateRopes());
    EXPECT_TRUE(solved.solved);
    EXPECT_FALSE(solved.startComplete);
    EXPECT_LE(solved.shortest, 2);

    // Level 2 of pack 1 in the game, from the author's folder before the game's own.
    BoardHarness game(true);
    platform::Resources::SetOverlay("Maps", authored.path());
    game.Start("1", 2);
    EXPECT_EQ(game.FieldRopes(), map->StartingRopes());
    for (std::size_t i = 0; i < solution->MoveCount(); ++i)
        ASSERT_TRUE(game.Drop(Rope(solution->starts[i], solution->ends[i]), solution->points[i])) << "move " << i;
    EXPECT_EQ(game.spy->Count(events::LevelCompleted::name), 1);
    platform::Resources::SetOverlay("Maps", {});
}
