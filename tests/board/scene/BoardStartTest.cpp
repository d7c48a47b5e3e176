// Starting levels on the real board: which level, what a broken level does,
// and the starting ropes' landing.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardFlags.h"
#include "board/UIGame.h"
#include "board/LineViews.h"
#include "engine/Camera.h"
#include "engine/Find.h"
#include "frame/Events.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"
#include "shared/StaticData.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {
const std::vector<Rope> kUnreachable{Rope({4, 4}, {4, 3})};
}  // namespace

TEST(BoardStart, TwoStartsWithinTheLandingWaitSetUpOnlyTheSecondLevel) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.WriteLevel("t", 2, TestLevel{{Rope({1, 3}, {3, 3})}, kUnreachable, {}});
    h.Trigger("t", 1);
    h.Frame(6);  // 0.1 s: the first level's ropes have not come in yet
    h.Trigger("t", 2);
    h.engine.RunSeconds(2.0f);
    h.Settle();
    EXPECT_EQ(h.FieldRopes(), (std::vector<Rope>{Rope({1, 3}, {3, 3})}));
    EXPECT_EQ(h.RopeObjects().size(), 1u);
    EXPECT_TRUE(h.Drop(Rope({1, 3}, {3, 3}), {2, 2}));  // and it can be played
}

TEST(BoardStart, ALevelWithoutItsSolutionIsNotStartedAndSaysWhy) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    std::filesystem::remove(SolvedMap::PathFor(h.assets.path() / "Maps", "t", 0));
    h.Trigger("t", 1);
    h.engine.RunSeconds(1.0f);
    auto* session = engine::FindObjectOfType<UIGame>();
    EXPECT_TRUE(session->lastStartFailed());
    EXPECT_NE(session->lastError().find("solution"), std::string::npos) << session->lastError();
    EXPECT_TRUE(h.FieldRopes().empty());
    EXPECT_TRUE(h.RopeObjects().empty());
    EXPECT_TRUE(h.field->defRopes.empty());
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(BoardFlags::isHintActive);
}

TEST(BoardStart, TheScenesEconomicsFillsTheLegacyLevelTables) {
    StaticData::LvlsAmountArray.clear();
    StaticData::LvlsAmountInBonusArray.clear();
    BoardHarness h;
    EXPECT_EQ(StaticData::LvlsAmountArray, std::vector<int>(4, 40));
    EXPECT_EQ(StaticData::LvlsAmountInBonusArray, std::vector<int>(8, 8));
}

TEST(BoardStart, WhichLevelEachFormOfStartGameLoads) {
    BoardHarness h;
    const Rope first({0, 0}, {2, 0}), second({1, 3}, {3, 3}), last({0, 4}, {4, 4});
    h.WriteLevel("b1", 1, TestLevel{{first}, kUnreachable, {}});
    h.WriteLevel("b1", 2, TestLevel{{second}, kUnreachable, {}});
    h.WriteLevel("b1", 8, TestLevel{{last}, kUnreachable, {}});  // the pack's last level
    Variables::selectedPackId = "b1";
    struct Case {
        const char* name;
        MessageParams args;
        int level;
        Rope rope;
    } cases[] = {
        {"level 1 as asked", {std::string("b1"), 0, true}, 0, first},
        {"two elements: the next one", {std::string("b1"), 0}, 1, second},
        {"three elements and false: the same one", {std::string("b1"), 5, false}, 1, second},
        {"the last level as asked", {std::string("b1"), 7, true}, 7, last},
        {"two elements on the last level: it again", {std::string("b1"), 7}, 7, last},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::TriggerEvent(events::StartGame::name, c.args);
        EXPECT_EQ(h.templateView->SelectedLevel(), c.level);
        EXPECT_EQ(h.field->defRopes, std::vector<Rope>{c.rope});
    }
}

TEST(BoardStart, StartingRopesComeInAfterTheWaitTwoTenthsAtATime) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {4, 0})}, kUnreachable, {}});
    const double t0 = h.engine.time();
    h.Trigger("t", 1);
    std::vector<float> ends;
    std::vector<double> times;
    for (int f = 0; f < 120; ++f) {
        h.Frame();
        auto ropes = h.RopeObjects();
        if (ropes.empty()) continue;
        if (times.empty()) {
            EXPECT_GE(h.engine.time() - t0, 0.3 - 1e-6) << "the ropes wait 0.3 s";
        }
        float x = Extention::GetEnd(*ropes.front()).x;
        if (ends.empty() || x != ends.back()) {
            ends.push_back(x);
            times.push_back(h.engine.time());
        }
    }
    ASSERT_EQ(ends.size(), 20u);  // 4 units, 0.2 at a time
    for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], 0.2f * static_cast<float>(i + 1), 1e-4) << i;
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.02 - 1e-6) << i;
}

TEST(BoardStart, LeavingToTheMenuResetsTheBoardBeforeTheMenuShows) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    h.spy->Listen(events::BoardReset::name);
    h.spy->Listen(events::MenuUiSetActive::name);
    events::Publish<events::ToMenuFromGame>();
    std::vector<std::string> order;
    for (const auto& heard : h.spy->heard)
        if (heard.name == events::BoardReset::name || heard.name == events::MenuUiSetActive::name) order.push_back(heard.name);
    EXPECT_EQ(order, (std::vector<std::string>{events::BoardReset::name, events::MenuUiSetActive::name}));
    EXPECT_TRUE(Arg<bool>(h.spy->Last(events::MenuUiSetActive::name)->args, 0));
    EXPECT_TRUE(h.FieldRopes().empty());
}

TEST(BoardStart, TheWholeBoardIsInViewOnEveryPhoneShape) {
    BoardHarness h;
    for (auto [w, hgt] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{432, 936}, std::pair{360, 800}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.engine.SetScreenSize(w, hgt);
        h.Frame();
        const engine::Rect view = engine::Camera::main()->WorldRect();
        // The board's card reaches 0.75 beyond the outer pegs; the figure's card tops out near 7.2.
        EXPECT_LE(view.x, -0.8f);
        EXPECT_GE(view.xMax(), 4.8f);
        EXPECT_LE(view.y, -0.8f);
        EXPECT_GE(view.yMax(), 7.3f);
    }
    h.engine.SetScreenSize(540, 960);
    h.Frame();
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 5.6f);
}
