// The game as a program: the level-completed window's x5 advert, played by
// the scripted player against the desktop's advert stand-in with a real local
// time server as the network: watched to the end it pays five times, closed
// early it pays the level's reward only, and with no network it is refused
// with the no-network notice.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

const std::string Build = QUENBY_BUILD_DIR;

int Candies(const std::filesystem::path& data) {
    testsupport::ChildProcess dump(
        {Build + "/quenby-save", "dump", (data / ".databases" / "_Scripts.Database.Containers.UserDataContainer.bytes").string()});
    std::string text;
    while (auto line = dump.ReadLine(30)) text += *line + "\n";
    EXPECT_EQ(dump.Wait(30), 0) << text;
    const auto user = nlohmann::json::parse(text, nullptr, false);
    if (user.is_discarded()) return -1;
    for (const auto& item : user["currencyItems"])
        if (item["currency"] == 0) return item["amount"];
    return -1;
}

TEST(AdvertRun, TheX5AdvertIsWatchedClosedEarlyOrRefusedInTheRunningGame) {
    testsupport::ChildProcess server({Build + "/quenby-timeserver", "--port", "0", "--quiet"});
    ASSERT_TRUE(server.started());
    const auto listening = server.ReadLine();
    ASSERT_TRUE(listening);
    const std::string prefix = "listening on ";
    ASSERT_EQ(listening->rfind(prefix, 0), 0u) << *listening;
    const std::string network = listening->substr(prefix.size());

    // Level 5 pays 25 candies; the advert makes it 125. A new player has 100.
    // Its gift of a hint comes first, over the window.
    const std::string level5 =
        "wait 6\nsolve\nwait 1.5\nexpect-text x5\npress HintRewardSimple/Card/Claim\nwait 1.5\npress AdSector\nwait 1\n";
    struct Case {
        const char* name;
        std::string timeServer;
        std::string steps;
        int adSeconds;
        int candies;
    } cases[] = {
        {"watched to the end", network, level5 + "press AdStandIn/Card/Continue\nwait 2\nexpect-text 125\nquit\n", 1, 225},
        {"closed early", network, level5 + "press AdStandIn/Card/Close\nwait 1\nexpect-window Rewarded\nexpect-text 25\nquit\n", 5, 125},
        // Nothing listens on the discard port: the adverts never start, and the x5 says why it cannot be had
        // in place of its amount (the script cannot press it).
        {"no network", "http://127.0.0.1:9",
         "wait 6\nsolve\nwait 1.5\npress HintRewardSimple/Card/Claim\nwait 1.5\nexpect-window Rewarded\n"
         "expect-text No internet: videos can't load.\nquit\n",
         1, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto script = dir / "steps.txt";
        std::ofstream(script) << c.steps;
        const auto data = dir / "data";
        testsupport::ChildProcess game({Build + "/quenby", "--headless", "--level", "1:5", "--script", script.string(), "--data-dir",
                                        data.string(), "--set", "timeServer=" + c.timeServer, "--set", "adLength=" + std::to_string(c.adSeconds)});
        ASSERT_TRUE(game.started());
        std::string printed;
        while (auto line = game.ReadLine(60)) printed += *line + "\n";
        ASSERT_EQ(game.Wait(60), 0) << printed;
        EXPECT_EQ(Candies(data), c.candies);
    }
}

}  // namespace
