// A new player's first levels through the scripted player on the real main
// scene: level 1 comes by itself, each level is solved through the pointer,
// the level-completed window pays level 5 and offers the x5, Next goes on,
// and the progress, the wallet and the analytics follow.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/Script.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "engine/Engine.h"

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/DeviceClock.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/PlayerPrefs.h"
#include "shared/ServiceLocator.h"
#include "scenesupport/MainScene.h"
#include "scenesupport/MenuHarness.h"
#include "scenesupport/Shown.h"
#include "screens/PackPanelConfigurator.h"
#include "support/TestPaths.h"

using testsupport::Wallet;

namespace {

// A new player's first start; `seed`: the randomSeed setting the game starts with (none: its own).
struct NewPlayer : testsupport::OwnDataFolder, testsupport::MainScene {
    explicit NewPlayer(const std::string& seed = "") : MainScene(data.path(), {.seed = seed}) {}
};

}  // namespace

TEST(LevelFlowScript, ANewPlayerPlaysLevelsOneToFiveIsPaidForTheFifthAndGoesOn) {
    NewPlayer p;
    const int candies = Wallet(Bank::Currency::Candies);
    const int hints = Wallet(Bank::Currency::Hint);
    std::string script = "wait 1.6\nexpect-text Level 1\n";
    for (int level = 1; level <= 4; ++level) {
        // Level 2 holds the hint lesson: the board waits under its dim until the (free) hint starts.
        if (level == 2) script += "press Hint\n";
        script += "solve\nexpect-window Rewarded\nwait 1.2\nexpect-text Level " + std::to_string(level) +
                  " complete!\npress Next\nwait 1.5\nexpect-no-window\nexpect-text Level " + std::to_string(level + 1) + "\n";
    }
    // Level 5 is the first that pays: 25 candies, or 125 for an advert, and a hint comes as a gift.
    script += "solve\nwait 1.3\nexpect-text Level 5 complete!\nexpect-text 25\nexpect-text 125\nexpect-text x5\n"
              "expect-window HintRewardSimple\npress HintRewardSimple/Card/Claim\nwait 1.5\n"
              "press Next\nwait 1.5\nexpect-text Level 6\n";
    EXPECT_EQ(p.Run(script), "") << p.printed.str();
    const auto* pack = p.Local().ProgressContainer().GetByID("1");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->completed, 5);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 25);
    EXPECT_EQ(Wallet(Bank::Currency::Hint), hints + 1);
    // Each level's end went to analytics with what it paid.
    std::ifstream in(p.data.path() / "analytics.jsonl");
    std::string line, fifth;
    int finished = 0;
    while (std::getline(in, line)) {
        if (line.find("\"QUENBY_FINISH\"") == std::string::npos) continue;
        ++finished;
        if (line.find("\"QUENBY_lvl\":\"1_4\"") != std::string::npos) fifth = line;
    }
    EXPECT_EQ(finished, 5);
    EXPECT_NE(fifth.find("\"QUENBY_end_lvl\":\"win\""), std::string::npos) << fifth;
    EXPECT_NE(fifth.find("\"QUENBY_candy_change\":25"), std::string::npos) << fifth;
}

TEST(LevelFlowScript, ANewPlayersLevelAndAVisitToTheShopLeaveTheLevelsEventsInTheAnalyticsFile) {
    platform::ManualClock clock(platform::DeviceClock::Clock::now());
    NewPlayer p;
    ASSERT_EQ(p.Run("wait 3\nexpect-text Level 1\n"), "") << p.printed.str();  // its ropes have landed
    clock.Advance(std::chrono::seconds(42));  // the player thinks it over
    // Completed, then to the menu's shop and out of it empty-handed (past the candy offer too).
    EXPECT_EQ(p.Run("solve\nwait 1.3\nexpect-window Rewarded\npress Back\nwait 1\nback\nwait 0.5\n"
                    "press BottomBar/Shop\nwait 0.3\nexpect-window Shop\npress Shop/Card/Close\nwait 0.3\n"
                    "expect-window CandieOffer\npress CandieOffer/Card/Close\nwait 0.3\nexpect-no-window\n"),
              "")
        << p.printed.str();
    std::ifstream in(p.data.path() / "analytics.jsonl");
    std::vector<nlohmann::ordered_json> events;
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::ordered_json::parse(line, nullptr, false);
        if (json.contains("event")) events.push_back(json);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "QUENBY_START");
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"QUENBY_lvl":"1_0","QUENBY_days":"0"})");
    EXPECT_EQ(events[1]["event"], "QUENBY_FINISH");
    EXPECT_EQ(events[1]["parameters"].dump(),
              R"({"QUENBY_lvl":"1_0","QUENBY_end_lvl":"win","QUENBY_hint":"0","QUENBY_max_lvl":"1_1","QUENBY_drop":"0",)"
              R"("QUENBY_candy_change":0,"QUENBY_days":"0","QUENBY_hint_balance":"3","QUENBY_time":"42"})");
}

TEST(LevelFlowScript, WithASeededDrawTheHintOfferComesAtTheFirstLevelThatCountsAndItsAnswerIsKept) {
    // With this seed the first draw that counts (level 6 of a new player) comes out under 20 %.
    NewPlayer p("11");
    std::string script = "wait 1.6\n";
    for (int level = 1; level <= 5; ++level) {
        if (level == 2) script += "press Hint\n";  // the hint lesson waits for it
        script += "solve\nwait 1.3\nexpect-window Rewarded\n";
        if (level == 5) script += "expect-window HintRewardSimple\npress HintRewardSimple/Card/Claim\nwait 1.5\n";
        script += "press Next\nwait 1.5\n";
    }
    script += "expect-text Level 6\nsolve\nwait 1.3\nexpect-window HintReward\nexpect-text " +
              platform::Localization::Instance().Get("whintreward_text") +
              "\npress HintReward/Card/NoThanks\nwait 0.3\nexpect-window Rewarded\npress Next\nwait 1.5\nexpect-text Level 7\n";
    EXPECT_EQ(p.Run(script), "") << p.printed.str();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("HintPossibilityCounter", -1), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("hint_reward_weight", -1), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("levels_before_hint_reward", -1), 7);
}

TEST(LevelFlowScript, APacksLastLevelNamesThatPackWithItsOwnCandy) {
    struct Case {
        const char* pack;
        int completed;
        std::string choose;
    } cases[] = {
        {"1", 39, "press Pack1\nwait 1\npress Level40\n"},
        {"b2", 7, "press Tabs/Bonus\nwait 0.5\npress Packb2\nwait 1\npress Level8\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        testsupport::MenuHarness h("3");
        h.Progress(c.pack, c.completed);
        ASSERT_EQ(h.Run("wait 1.5\npress Play\nwait 0.5\n" + c.choose + "wait 2\nsolve\nwait 1\nexpect-window Rewarded\n"), "")
            << h.printed.str();
        auto* line = engine::FindObject("UIWindow/Windows/Completed/Card/PackInfoLine");
        ASSERT_TRUE(line && line->activeInHierarchy());
        auto* title = line->transform().Find("Title")->gameObject()->GetComponent<platform::LocalizedText>();
        EXPECT_EQ(title->Key(), PackPanelConfigurator::GetTitle(c.pack));
        auto* candy = line->transform().Find("Candy")->gameObject()->GetComponent<engine::Image>();
        EXPECT_EQ(candy->sprite, PackPanelConfigurator::Instance()->GetCandySprite(PackPanelConfigurator::GetIconById(c.pack)));
    }
}
