// The daily puzzle, endless levels and level codes in the running game, through
// the scripted player on the real main scene: the menu's entries, their
// windows, the packs' board and level-completed window, the file they keep and
// the wallet they pay into.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/TemplateHolder.h"
#include "database/FreshLevelsFile.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "economy/DailyRules.h"
#include "economy/FurnaceControl.h"
#include "engine/Find.h"
#include "platform/DeviceClock.h"
#include "platform/IClipboard.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"
#include "scenesupport/MainScene.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

using LevelGen::CalendarDate;
using LevelGen::LevelCode;

// A Monday (its puzzle is 3 moves): no summer-time change near it.
CalendarDate Monday() { return *CalendarDate::Make(2027, 1, 4); }

struct FreshPlayer : testsupport::OwnDataFolder {
    platform::ManualClock clock{*platform::LocalTime::FromLocal(2027, 1, 4, 12, 0, 0)};
    std::shared_ptr<platform::MemoryClipboard> clipboard = std::make_shared<platform::MemoryClipboard>();
    std::unique_ptr<testsupport::MainScene> game;

    FreshPlayer() { Start(); }
    void Start() {
        game.reset();
        game = std::make_unique<testsupport::MainScene>(
            data.path(), testsupport::MainScene::Options{.returningPlayer = true,
                                                         .prefsFile = data.path() / "prefs.sqlite",
                                                         // The oven's lesson of a second start is had too.
                                                         .beforeBuild = [] { platform::PlayerPrefs::SetInt(FurnaceControl::FurnaceOpened, 1); },
                                                         .clipboard = clipboard});
    }
    std::string Run(const std::string& steps) { return game->Run(steps); }
    int Candies() const { return game->Local().UserDataContainer().GetCurrencyValue(Bank::Currency::Candies); }
    Scripts::Database::FreshLevelsRecord Kept() const {
        return Scripts::Database::FreshLevelsFile::Load(data.path() / Scripts::Database::FreshLevelsFile::FileName, false).record;
    }
    std::vector<std::string> AnalyticsLines(const std::string& event) const {
        std::ifstream in(data.path() / "analytics.jsonl");
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"" + event + "\"") != std::string::npos) found.push_back(line);
        return found;
    }
    // The figure on the board now.
    std::vector<Rope> Figure() const {
        auto* holder = engine::FindObjectOfType<TemplateHolder>();
        return holder ? holder->ropes : std::vector<Rope>{};
    }
};

const std::string ToMenu = "wait 2.5\n";
const std::string Solve = "wait 2.5\nsolve\nwait 1.5\nexpect-window Rewarded\nwait 0.5\n";

}  // namespace

TEST(FreshLevelsRun, TheDailyEntryOpensTodaysLevelAWinPaysOnceAndShowsTheStreak) {
    FreshPlayer p;
    const int candies = p.Candies();
    auto today = LevelGen::DailyPuzzle::For(Monday());
    ASSERT_TRUE(today);
    ASSERT_EQ(p.Run(ToMenu + "press Daily\nwait 1\nexpect-window Daily\nexpect-text Solve today's puzzle to start a streak!\n"
                             "press PlayToday\nwait 2.5\nexpect-no-window\nexpect-text Daily puzzle\nexpect-text Monday 2027-01-04\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.Figure(), today->level.map.TemplateRopes());
    ASSERT_EQ(p.Run("solve\nwait 1.5\nexpect-window Rewarded\nexpect-text Daily puzzle solved!\nexpect-text 50\n"
                    "expect-text Streak: 1 day in a row!\nwait 1\n"
                    // Back leads to the Daily window, which shows the day solved and the streak.
                    "press Completed/Card/Buttons/Back\nwait 1.5\nexpect-window Daily\nexpect-text Streak: 1 day in a row\n"
                    "expect-text Solved\npress PlayToday\n" + Solve + "expect-text Solved again! Each day's puzzle pays once.\n"
                    // Yesterday's, late: nothing paid, no streak.
                    "press Completed/Card/Buttons/Back\nwait 1.5\nexpect-window Daily\npress Day1\n" + Solve +
                    "expect-text Played late: no reward and no streak, but well done!\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.Candies(), candies + 50);
    // Kept in its own file, never as a pack of the catalog's.
    EXPECT_EQ(p.Kept().solvedOnTheDay, std::vector<std::int64_t>{Monday().DayNumber()});
    EXPECT_EQ(p.Kept().solvedLate, std::vector<std::int64_t>{Monday().Plus(-1).DayNumber()});
    EXPECT_EQ(p.game->Local().ProgressContainer().GetByID("fresh"), nullptr);
    const auto finished = p.AnalyticsLines("QUENBY_FRESH_FINISH");
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_NE(finished[0].find("\"QUENBY_fresh_kind\":\"daily\""), std::string::npos) << finished[0];
    EXPECT_NE(finished[0].find("\"QUENBY_fresh_lvl\":\"2027-01-04\""), std::string::npos) << finished[0];
    EXPECT_NE(finished[0].find("\"QUENBY_candy_change\":50"), std::string::npos) << finished[0];
    EXPECT_NE(finished[1].find("\"QUENBY_candy_change\":0"), std::string::npos) << finished[1];
    EXPECT_NE(finished[2].find("\"QUENBY_late\":1"), std::string::npos) << finished[2];
    EXPECT_TRUE(p.AnalyticsLines("QUENBY_FINISH").empty());
    EXPECT_TRUE(p.AnalyticsLines("QUENBY_START").empty());

    // The next start shows the streak on the menu's entry.
    p.Start();
    EXPECT_EQ(p.Run(ToMenu + "expect-text 1\npress Daily\nwait 1\nexpect-text Streak: 1 day in a row\n"), "") << p.game->printed.str();
}

TEST(FreshLevelsRun, ACodeCopiedFromTheCompletedWindowOpensTheSameLevelFromPlayACode) {
    FreshPlayer p;
    const std::string code = *LevelCode::Of(LevelGen::DailyPuzzle::For(Monday())->level.map);
    ASSERT_EQ(p.Run(ToMenu + "press Daily\nwait 1\npress PlayToday\n" + Solve + "expect-text " + code +
                    "\npress Copy\nwait 0.2\nexpect-text Copied!\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.clipboard->Paste(), code);
    const std::vector<Rope> figure = p.Figure();
    ASSERT_EQ(p.Run("press Completed/Card/Buttons/Back\nwait 1.5\nexpect-window Daily\nback\nwait 1\nexpect-no-window\n"
                    "press Menu/Code\nwait 1\nexpect-window PlayCode\npress Paste\npress Open\nwait 2.5\nexpect-no-window\n"
                    "expect-text Level by code\nexpect-text " + code + "\n" + "solve\nwait 1.5\nexpect-window Rewarded\n"
                    "expect-text Shared levels pay nothing. Share yours with its code!\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.Figure(), figure);
}

// The code of a board as given, whatever the rules say of it.
std::string BoardCode(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    MapDataRopes map;
    for (const Rope& r : figure) {
        map.starts.push_back(r.start);
        map.ends.push_back(r.end);
    }
    for (const Rope& r : start) {
        map.defStarts.push_back(r.start);
        map.defEnds.push_back(r.end);
    }
    return *LevelCode::Of(map);
}

TEST(FreshLevelsRun, ABadCodeIsRefusedWithItsReason) {
    FreshPlayer p;
    std::string mistyped = *LevelCode::OfShipped("3", 7);
    mistyped[0] = mistyped[0] == 'K' ? 'M' : 'K';
    const struct {
        std::string code;
        const char* says;
    } cases[] = {
        {mistyped, "Mistyped: the code's check letter does not match."},
        {"K7", "Wrong length: the code is too short."},
        {std::string(LevelCode::LongestCode() + 1, '2'), "Wrong length: the code is too long."},
        {"K0M", "Mistyped: codes use only 2-9 and letters (no I, L, O)."},
        {BoardCode({Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0})}, {Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0}), Rope({0, 0}, {0, 2})}),
         "This level breaks the rules: its ropes overlap or cross."},
        {BoardCode({Rope({0, 0}, {3, 0})},
                   {Rope({0, 0}, {1, 0}), Rope({2, 0}, {3, 0}), Rope({1, 0}, {2, 0}), Rope({0, 0}, {1, 1}), Rope({1, 1}, {3, 0})}),
         "This level cannot be solved."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.Run(ToMenu + "press Menu/Code\nwait 1\ntype " + c.code + "\npress Open\nwait 0.3\nexpect-window PlayCode\n"
                                 "expect-text \u2715 " + c.says + "\nback\nwait 1\n"),
                  "")
            << c.code << "\n" << p.game->printed.str();
    }
}

TEST(FreshLevelsRun, AShippedLevelOpenedByItsCodeIsAReplayThatBooksAndPaysNothing) {
    FreshPlayer p;
    // Level 5 of pack "1" pays 25 candies the first time it is won in its pack.
    p.game->Progress("1", 4);
    const int candies = p.Candies();
    const std::string code = *LevelCode::OfShipped("1", 4);
    EXPECT_EQ(p.Run(ToMenu + "press Menu/Code\nwait 1\ntype " + code + "\npress Open\n" + Solve +
                    "expect-text A replay of a pack's level: nothing is booked or paid.\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.Candies(), candies);
    EXPECT_EQ(p.game->Local().ProgressContainer().GetByID("1")->completed, 4);
    // The same level from its pack pays and books, and its completed window shows the same code.
    EXPECT_EQ(p.Run("press Completed/Card/Buttons/Back\nwait 1.5\npress Play\nwait 1\npress Pack1\nwait 1\npress Level5\n" + Solve +
                    "expect-text Level 5 complete!\nexpect-text " + code + "\n"),
              "")
        << p.game->printed.str();
    EXPECT_EQ(p.Candies(), candies + 25);
    EXPECT_EQ(p.game->Local().ProgressContainer().GetByID("1")->completed, 5);
}

TEST(FreshLevelsRun, EndlessLevelsComeThreeInARowAtEachDifficultyAndTheirCountOutlivesARestart) {
    FreshPlayer p;
    const char* names[] = {"Easy", "Medium", "Hard"};
    std::vector<std::vector<Rope>> last(3);
    for (int d = 0; d < 3; ++d) {
        const std::string name = names[d];
        std::string script = ToMenu + "press Daily\nwait 1\npress Daily/Card/MoreLevels\nwait 1\nexpect-window MoreLevels\npress " + name + "\n";
        for (int n = 1; n <= 3; ++n) {
            script += "wait 2.5\nexpect-text " + name + " · level " + std::to_string(n) + "\nsolve\nwait 1.5\nexpect-window Rewarded\n"
                      "expect-text " + name + ": " + std::to_string(n) + " solved\n";
            script += n < 3 ? "press Completed/Card/Buttons/Next\n" : "press Completed/Card/Buttons/Back\nwait 1.5\nexpect-window MoreLevels\nback\nwait 1\n";
        }
        ASSERT_EQ(p.Run(script), "") << p.game->printed.str();
        last[static_cast<std::size_t>(d)] = p.Figure();
        EXPECT_EQ(p.Kept().endlessSolved[static_cast<std::size_t>(d)].size(), 3u) << name;
    }

    // A new start goes on with the fourth, a level not played before.
    p.Start();
    EXPECT_EQ(p.Run(ToMenu + "press Daily\nwait 1\npress Daily/Card/MoreLevels\nwait 1\npress Hard\nwait 2.5\nexpect-text Hard · level 4\n"),
              "")
        << p.game->printed.str();
    EXPECT_NE(p.Figure(), last[2]);
    for (std::size_t d = 0; d < 3; ++d) EXPECT_EQ(p.Kept().endlessSolved[d].size(), 3u) << d;
}

// The command line's --level-code opens the level as "Play a code" does, and a refused code ends the run with its reason.
TEST(FreshLevelsRun, TheCommandLineOpensALevelByItsCodeOrSaysWhyNot) {
    const std::string build = QUENBY_BUILD_DIR;
    testsupport::TempDir data;
    const std::string code = *LevelCode::OfShipped("2", 9);
    const std::filesystem::path script = data.path() / "steps.txt";
    std::ofstream(script) << "wait 2.5\nexpect-text Level by code\nexpect-text " << code << "\nsolve\nwait 1.5\nexpect-window Rewarded\n"
                          << "expect-text A replay of a pack's level: nothing is booked or paid.\n";
    auto run = [&](const std::string& levelCode, std::string& printed) {
        testsupport::ChildProcess game({build + "/quenby", "--headless", "--level-code", levelCode, "--script", script.string(), "--data-dir",
                                        data.path().string()});
        while (auto line = game.ReadLine(120)) printed += *line + "\n";
        return game.Wait(120).value_or(-2);
    };
    std::string printed;
    EXPECT_EQ(run(code, printed), 0) << printed;
    // What it says goes to the error output.
    testsupport::ChildProcess refused({"/bin/sh", "-c", "exec \"$0\" --headless --level-code K7 --data-dir \"$1\" 2>&1", build + "/quenby",
                                       data.path().string()});
    std::string said;
    while (auto line = refused.ReadLine(120)) said += *line + "\n";
    EXPECT_EQ(refused.Wait(120).value_or(-2), 3) << said;
    EXPECT_NE(said.find(LevelCode::TooShort), std::string::npos) << said;
}
