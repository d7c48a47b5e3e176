// The older authoring scenes end to end: a figure and a start drawn by hand,
// the start played on the real field, the moves saved; and the naming aid
// for UI automation on the game's board.
#include <gtest/gtest.h>

#include "authoring/GeneratorHarness.h"
#include "authoring/TRenamer.h"
#include "authoring/handGeneratorLogic.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "engine/Debug.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"

using testsupport::BoardHarness;
using testsupport::ToolHarness;

TEST(OlderTools, DrawAFigureAndAStartThenRecordTheirSolution) {
    ToolHarness h("handdraw");
    auto* drawing = engine::FindObjectOfType<handGeneratorLogic>();
    ASSERT_TRUE(drawing);
    h.PackField()->SetText("t");
    h.LevelField()->SetText("4");
    // The figure of two moves from (0,0)-(2,0): onto (1,1), then (0,0)-(1,1) onto (0,1).
    const std::vector<Rope> figure{Rope({0, 0}, {0, 1}), Rope({0, 1}, {1, 1}), Rope({1, 1}, {2, 0})};
    h.Lay(figure);
    h.Tap({4, 4});  // a line begun and taken back
    EXPECT_TRUE(drawing->IsDrawing());
    h.Press("Back");
    EXPECT_FALSE(drawing->IsDrawing());
    EXPECT_EQ(drawing->KeptRopes(), figure);
    h.Press("Figure");
    EXPECT_NE(h.Message().find("Saved level 4 of pack t: 3 ropes as the figure"), std::string::npos) << h.Message();
    EXPECT_TRUE(drawing->lines.empty());

    h.Lay({Rope({0, 0}, {2, 0})});
    h.Press("Start");
    h.Frame();
    // On to the solving scene, which plays the start of the level just drawn.
    h.Refresh();
    ASSERT_TRUE(h.field);
    h.Frame(40);  // the starting rope comes in as in the game
    h.Settle();
    EXPECT_EQ(h.PackField()->text(), "t");
    EXPECT_EQ(h.FieldRopes(), std::vector<Rope>{Rope({0, 0}, {2, 0})});
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {1, 1}), {0, 1}));
    h.Press("Save");
    EXPECT_NE(h.Message().find("Saved level 4 of pack t: 2 moves"), std::string::npos) << h.Message();

    auto map = MapDataRopes::Load(MapDataRopes::PathFor(h.maps, "t", 3));
    auto solution = SolvedMap::Load(SolvedMap::PathFor(h.maps, "t", 3));
    ASSERT_TRUE(map) << map.Reason();
    ASSERT_TRUE(solution) << solution.Reason();
    EXPECT_EQ(map->TemplateRopes(), figure);
    EXPECT_EQ(map->StartingRopes(), std::vector<Rope>{Rope({0, 0}, {2, 0})});
    EXPECT_EQ(solution->points, (std::vector<Vec2>{{1, 1}, {0, 1}}));
    EXPECT_EQ(LevelGen::LevelSolver::Solve(map->StartingRopes(), map->TemplateRopes()).shortest, 2);
}

TEST(OlderTools, TheNamingAidNamesEachSolutionMoveInTurn) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    auto* renamer = engine::GameObject::Create("TRenamer")->AddComponent<TRenamer>();
    h.Start("t", 1);
    h.Frame(72);
    ASSERT_TRUE(engine::FindObject("NextLine"));
    EXPECT_TRUE(Extention::IsSameAs(*engine::FindObject("NextLine")->GetComponent<engine::LineRenderer>(), {0, 0}, {2, 0}));
    Point* aim = h.field->FindPointByCoor(1, 1);
    EXPECT_EQ(aim->gameObject()->name(), "Aim");
    EXPECT_EQ(h.field->FindPointByCoor(0, 1)->gameObject()->name(), "not me");

    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    events::Publish<events::AutomationRopeReleased>();
    EXPECT_EQ(renamer->moveIndex(), 1);
    h.Frame(72);
    EXPECT_EQ(renamer->moveIndex(), 2);
    EXPECT_EQ(h.field->FindPointByCoor(0, 1)->gameObject()->name(), "Aim");
    EXPECT_EQ(h.field->FindPointByCoor(1, 1)->gameObject()->name(), "not me");

    // A level without its solution map says so.
    h.WriteLevel("t", 2, testsupport::FourMoveLevel());
    std::filesystem::remove(SolvedMap::PathFor(h.assets.path() / "Maps", "t", 1));
    engine::LogCapture log;
    h.Trigger("t", 2);
    h.Frame(8);
    EXPECT_TRUE(log.Contains("NULL MAP Maps/s_t/map2"));
}
