// The whole of pack "1" played by the built-in player through the game's own
// flow on a fresh data folder: the saved files hold what the reward rules
// pay, the pack completed and the next one open, and a second start keeps it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

const std::string Build = QUENBY_BUILD_DIR;

// Runs a program to its end and gives what it printed.
std::string Output(std::vector<std::string> argv, int& status) {
    testsupport::ChildProcess run(std::move(argv));
    std::string out;
    while (auto line = run.ReadLine(120)) out += *line + "\n";
    status = run.Wait(120).value_or(-2);
    return out;
}

nlohmann::json Dump(const testsupport::TempDir& data, const std::string& container) {
    int status = 0;
    std::string text = Output({Build + "/quenby-save", "dump",
                               (data.path() / ".databases" / ("_Scripts.Database.Containers." + container + ".bytes")).string()},
                              status);
    EXPECT_EQ(status, 0) << text;
    return nlohmann::json::parse(text, nullptr, false);
}

int Amount(const nlohmann::json& user, int currency) {
    for (const auto& item : user["currencyItems"])
        if (item["currency"] == currency) return item["amount"];
    return 0;
}

const nlohmann::json* Pack(const nlohmann::json& progress, const std::string& id) {
    for (const auto& record : progress["records"])
        if (record["packID"] == id) return &record;
    return nullptr;
}

}  // namespace

TEST(AutoplayPack, ThePacksEveryLevelIsBookedAndPaidAndTheNextPackOpensForGood) {
    testsupport::TempDir data;
    int status = 0;
    // A seeded run: the hint offers come after the same levels every time.
    std::string printed = Output({Build + "/quenby", "--headless", "--autoplay", "--level", "1:1", "--data-dir", data.path().string(),
                                 "--set", "randomSeed=1"}, status);
    ASSERT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("LevelCompleted 1 39 "), std::string::npos) << printed;

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "after the pack" : "after another start");
        const nlohmann::json user = Dump(data, "UserDataContainer");
        const nlohmann::json progress = Dump(data, "ProgressContainer");
        // A new player's 100 candies, 25 for each 5th of the 40 levels, a cake piece for each 20th.
        EXPECT_EQ(Amount(user, 0), 100 + 8 * 25);
        EXPECT_EQ(Amount(user, 1), 2);
        const nlohmann::json* first = Pack(progress, "1");
        const nlohmann::json* second = Pack(progress, "2");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ((*first)["completed"], 40);
        EXPECT_EQ((*second)["isOpened"], true);
        EXPECT_EQ((*second)["completed"], 0);
        if (run == 0) {
            // The game starts again on the same data: the menu, a moment, the end.
            Output({Build + "/quenby", "--headless", "--scene", "index", "--frames", "90", "--data-dir", data.path().string()}, status);
            ASSERT_EQ(status, 0);
        }
    }
}
