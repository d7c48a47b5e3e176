// Switching from laying out to playing on the real field, undo, reset, and
// what the derived maps hold.
#include <gtest/gtest.h>

#include "authoring/GeneratorHarness.h"
#include "authoring/Parser.h"
#include "board/Point.h"

using testsupport::GeneratorHarness;

TEST(GeneratorPlay, StartPutsTheLaidRopesOnTheFieldOnce) {
    GeneratorHarness h;
    const std::vector<Rope> laid{Rope({0, 0}, {2, 0}), Rope({4, 4}, {4, 1})};
    h.Lay(laid);
    h.Press("Start");
    EXPECT_TRUE(h.core->started());
    EXPECT_EQ(h.FieldRopes(), laid);
    EXPECT_EQ(h.field->defRopes, laid);
    EXPECT_FALSE(h.core->registrator->view->lines.front()->gameObject()->activeSelf());
    // Their end pegs hold them, as a level's landed ropes do.
    EXPECT_EQ(h.Blocked().size(), 4u);
    h.core->StartGame();
    EXPECT_EQ(h.FieldRopes(), laid);
    EXPECT_EQ(h.field->ropesContainer->transform().children().size(), laid.size());
}

TEST(GeneratorPlay, PlacementsAreRecordedUndoneAndReset) {
    GeneratorHarness h;
    h.Lay({Rope({0, 0}, {2, 0})});
    h.Press("Start");
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {1, 1}), {0, 1}));
    EXPECT_EQ(h.Moves(), 2u);
    h.Press("Undo");
    h.Frame();
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_TRUE(h.field->FindPointByCoor(1, 1)->isBlocked);
    EXPECT_FALSE(h.field->FindPointByCoor(0, 1)->isBlocked);

    h.Press("Reset");
    EXPECT_FALSE(h.core->started());
    EXPECT_TRUE(h.field->ropes.empty());
    EXPECT_EQ(h.Moves(), 0u);
    EXPECT_EQ(h.UndoSteps(), 0u);
    EXPECT_TRUE(h.LaidRopes().empty());
    EXPECT_TRUE(h.Blocked().empty());
    h.Frame();
    EXPECT_TRUE(h.field->ropesContainer->transform().children().empty());
    // The pegs are still heard: a new start can be laid out and played.
    h.Lay({Rope({3, 3}, {1, 3})});
    EXPECT_EQ(h.LaidRopes(), std::vector<Rope>{Rope({3, 3}, {1, 3})});
    h.Press("Start");
    EXPECT_TRUE(h.Drop(Rope({3, 3}, {1, 3}), {3, 1}));
}

TEST(GeneratorPlay, MapsComeFromTheStartTheFieldAndTheMoves) {
    GeneratorHarness h;
    h.Lay({Rope({0, 0}, {2, 0}), Rope({4, 4}, {4, 1})});
    h.Press("Start");
    {
        // No placement: the figure is the start and the solution is empty.
        auto [map, solution] = Scripts::Generator::Parser::GetData(*h.field, h.core->registrator->generatorMapData());
        EXPECT_EQ(map.TemplateRopes(), map.StartingRopes());
        EXPECT_EQ(map.StartingRopes(), (std::vector<Rope>{Rope({0, 0}, {2, 0}), Rope({4, 4}, {4, 1})}));
        EXPECT_TRUE(solution.starts.empty());
        EXPECT_TRUE(solution.ends.empty());
        EXPECT_TRUE(solution.points.empty());
    }
    // The rope (0,0)-(2,0) leaves the field and its halves (0,0)-(1,1) and (1,1)-(2,0) go in
    // behind the untouched rope. The figure compared next therefore begins with (4,4)-(4,1);
    // vectors compare in order, so the order is part of the check.
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    auto [map, solution] = Scripts::Generator::Parser::GetData(*h.field, h.core->registrator->generatorMapData());
    EXPECT_EQ(map.TemplateRopes(),
              (std::vector<Rope>{Rope({4, 4}, {4, 1}), Rope({0, 0}, {1, 1}), Rope({1, 1}, {2, 0})}));
    // The start stays as it was laid, however far the field has moved on.
    EXPECT_EQ(map.StartingRopes(), (std::vector<Rope>{Rope({0, 0}, {2, 0}), Rope({4, 4}, {4, 1})}));
    // A solution is three lists read side by side: entry i of starts and ends is the rope taken up
    // in move i, and entry i of points is the peg it went onto.
    EXPECT_EQ(solution.starts, std::vector<Vec2>{Vec2(0, 0)});
    EXPECT_EQ(solution.ends, std::vector<Vec2>{Vec2(2, 0)});
    EXPECT_EQ(solution.points, std::vector<Vec2>{Vec2(1, 1)});
}
