// What the board reports to analytics, read back from the desktop's file: the
// level's start once its starting ropes have landed, and its end when the
// player leaves it for the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "database/LocalDatabase.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "platform/DeviceClock.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "scenesupport/BoardHarness.h"
#include "scenesupport/Shown.h"
#include "services/Analytics.h"
#include "services/AnalyticsAccessor.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"
#include "support/EngineWaits.h"

using testsupport::SetWallet;

namespace {

using Scripts::Tools::Services::ServiceLocator;

struct AnalyticsBoard {
    // A December day: no summer-time change within the counted days.
    platform::ManualClock clock{*platform::LocalTime::FromLocal(2026, 12, 22, 12, 0, 0)};
    testsupport::BoardHarness h;
    engine::Handle<AnalyticsAccessor> accessor;

    AnalyticsBoard() {
        accessor = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsAccessor>();
        accessor->backend = std::make_shared<platform::JsonLinesAnalytics>(File());
    }
    void StartAnalytics() {
        accessor->Initialize();
        EXPECT_TRUE(testsupport::StepUntil(h.engine, [&] { return accessor->Initialized(); }));
    }
    std::filesystem::path File() const { return platform::JsonLinesAnalytics::FileIn(h.data.path()); }
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    Scripts::Database::LocalDatabase& Local() { return *ServiceLocator::Resolve<Scripts::Database::LocalDatabase>(); }
};

TEST(BoardAnalytics, TheLevelStartsWhenItsRopesHaveLandedAndIsReportedLeftWithWhatThePlayerUsed) {
    AnalyticsBoard b;
    // Installed a day and a half ago; the furthest level is the 13th of pack 2; three hints in the wallet.
    platform::PlayerPrefs::SetString(Scripts::Telemetry::Analytics::InstallKey,
                                     platform::LocalTime::ToStoredText(b.clock.Now() - std::chrono::hours(36)));
    b.Local().ProgressContainer().Records() = {{"1", true, 40, false}, {"2", true, 12, false}};
    SetWallet(Bank::Currency::Hint, 3);
    b.StartAnalytics();
    b.h.WriteLevel("t", 3, testsupport::FourMoveLevel());

    b.h.Trigger("t", 3);
    b.h.engine.RunSeconds(0.35f);
    EXPECT_TRUE(b.Lines().empty()) << "the ropes are still coming in";
    bool landed = false;
    auto h = engine::Signal<>::Handler::Anonymous([&] { landed = true; });
    RopeField::lastRopeSpawned.Connect(h);
    EXPECT_TRUE(testsupport::StepUntil(b.h.engine, [&] { return landed; }));
    RopeField::lastRopeSpawned.Disconnect(h);
    auto lines = b.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "QUENBY_START");
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"QUENBY_lvl":"t_2","QUENBY_days":"1"})");

    // A restart, then a hint, and 95 s on the board.
    b.h.Settle();
    b.h.trace->RestartLevel(0.1f);
    b.h.engine.RunSeconds(0.5f);
    b.h.hints->StartHint(nullptr);
    b.h.Frame();
    b.clock.Advance(std::chrono::seconds(95));
    events::Publish<events::ToMenuFromGame>();
    lines = b.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "QUENBY_FINISH");
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"QUENBY_lvl":"t_2","QUENBY_end_lvl":"leave","QUENBY_hint":"1","QUENBY_max_lvl":"2_12","QUENBY_drop":"1",)"
              R"("QUENBY_candy_change":0,"QUENBY_days":"1","QUENBY_hint_balance":"3","QUENBY_time":"95"})");
}

TEST(BoardAnalytics, BeforeTheBackEndHasAnsweredNothingIsReported) {
    AnalyticsBoard b;
    b.h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    b.h.Start("t", 1);
    events::Publish<events::ToMenuFromGame>();
    EXPECT_FALSE(std::filesystem::exists(b.File()));
}

}  // namespace
