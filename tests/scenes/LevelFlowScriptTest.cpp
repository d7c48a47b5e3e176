// A new player's first levels through the scripted player on the real main
// scene: level 1 comes by itself, each level is solved through the pointer,
// the level-completed window pays level 5 and offers the x5, Next goes on,
// and the progress, the wallet and the analytics follow.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/IndexScene.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "platform/Application.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "shared/ServiceLocator.h"
#include "support/TestPaths.h"

namespace {

struct NewPlayer {
    NewPlayer() {
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        platform::Application::SetPersistentDataPath(data.path());
        platform::Resources::SetAssetsFolder(testsupport::AssetsDir());
        platform::Application::OverrideSystemLanguage("en");
        EXPECT_TRUE(platform::Localization::Instance().SetLanguage("English"));
        engine.SetScreenSize(540, 960);
        engine.SetRenderer(&renderer);
        app::IndexOptions options;
        options.startup.makeAnalyticsBackend = [this] {
            return std::make_shared<platform::JsonLinesAnalytics>(data.path() / "analytics.jsonl");
        };
        options.startup.makeConnectivityChecker = [] { return std::make_shared<platform::ScriptedConnectivityChecker>(); };
        engine.scenes().RegisterScene("index", [options](engine::Scene& s) { app::BuildIndexScene(s, options); });
        engine.scenes().LoadScene("index");
    }
    ~NewPlayer() {
        platform::Application::OverrideSystemLanguage("");
        platform::Resources::SetAssetsFolder({});
        platform::Application::SetPersistentDataPath({});
        platform::PlayerPrefs::Uninstall();
    }
    std::string Run(const std::string& text) {
        auto script = app::Script::Parse(text);
        if (!script) return "parse " + script.Reason();
        app::ScriptRunner runner(std::move(*script), engine, printed);
        for (int frame = 0; frame < 20000 && !runner.finished(); ++frame) {
            Status step = runner.BeforeFrame();
            if (!step) return step.Reason();
            engine.Step(1.0f / 60);
        }
        return runner.finished() ? "" : "did not finish";
    }
    Scripts::Database::LocalDatabase& Local() {
        return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
    }

    testsupport::TempDir data;
    engine::Engine engine;
    engine::NullRenderer renderer;
    std::ostringstream printed;
};

}  // namespace

TEST(LevelFlowScript, ANewPlayerPlaysLevelsOneToFiveIsPaidForTheFifthAndGoesOn) {
    NewPlayer p;
    const int candies = p.Local().UserDataContainer().GetCurrencyValue(Bank::Currency::Candies);
    std::string script = "wait 1.6\nexpect-text Level 1\n";
    for (int level = 1; level <= 4; ++level) {
        // Level 2 holds the hint lesson: the board waits under its dim until the (free) hint starts.
        if (level == 2) script += "press Hint\n";
        script += "solve\nexpect-window Rewarded\nwait 1.2\nexpect-text Level " + std::to_string(level) +
                  " complete!\npress Next\nwait 1.5\nexpect-no-window\nexpect-text Level " + std::to_string(level + 1) + "\n";
    }
    // Level 5 is the first that pays: 25 candies, or 125 for an advert.
    script += "solve\nwait 1.3\nexpect-text Level 5 complete!\nexpect-text 25\nexpect-text 125\nexpect-text x5\n"
              "press Next\nwait 1.5\nexpect-text Level 6\n";
    EXPECT_EQ(p.Run(script), "") << p.printed.str();
    const auto* pack = p.Local().ProgressContainer().GetByID("1");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->completed, 5);
    EXPECT_EQ(p.Local().UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), candies + 25);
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
