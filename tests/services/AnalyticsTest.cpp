#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "database/LocalDatabase.h"
#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"
#include "platform/Application.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "services/Analytics.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"
#include "shared/ServiceLocator.h"
#include "support/EngineWaits.h"
#include "support/TestPaths.h"
#include "scenesupport/Shown.h"

using testsupport::SetWallet;

namespace {

using Nav = AnalyticsAccessor::NavigationType;
using platform::PlayerPrefs;
using Scripts::Tools::Services::ServiceLocator;

// Whole days must not depend on a summer-time change in the last hours.
struct UtcZone {
    // Stays empty when TZ was not set, so the destructor can tell an unset variable from one set
    // to an empty string.
    std::optional<std::string> old;
    UtcZone() {
        // The value is copied into a string at once, because the pointer from getenv may no longer
        // be good after the setenv that follows.
        if (const char* tz = std::getenv("TZ")) old = tz;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    // Changing the variable is not enough by itself: tzset makes the C library read it again, here
    // as in the constructor.
    ~UtcZone() {
        if (old) ::setenv("TZ", old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
};

// The player data and the accessor on the headless engine, with the desktop
// back-end writing into a temporary data folder.
struct AnalyticsScene {
    // Members are destroyed in reverse order, so the engine goes before the temporary folder, and
    // the time zone is restored last of all.
    UtcZone zone;
    testsupport::TempDir dir;
    engine::Engine engine;
    AnalyticsAccessor* accessor = nullptr;

    // The locator is cleared before the components are added, so that nothing they register is
    // lost again. Local() depends on such a registration.
    AnalyticsScene() {
        ServiceLocator::Clear();
        platform::Application::SetPersistentDataPath(dir.path());
        PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        engine::GameObject::Create("LocalDatabase")->AddComponent<Scripts::Database::LocalDatabase>();
        engine::GameObject::Create("GlobalDatabase")->AddComponent<Scripts::Database::GlobalDatabase>();
    }
    ~AnalyticsScene() {
        PlayerPrefs::Uninstall();
        platform::Application::SetPersistentDataPath({});
        ServiceLocator::Clear();
    }
    std::filesystem::path File() const { return platform::JsonLinesAnalytics::FileIn(dir.path()); }

    // Attaches the accessor, gives it a back-end and waits for it. The back-end has to be set
    // before Initialize. The logger is still null right after that call, so the engine must step
    // first. The expectations here do not stop a test, which is why callers assert on the returned
    // pointer.
    Scripts::Telemetry::IAnalytics* Start(bool available) {
        accessor = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsAccessor>();
        accessor->backend = std::make_shared<platform::JsonLinesAnalytics>(File(), available);
        accessor->Initialize();
        EXPECT_FALSE(accessor->AnalyticsLogger()) << "no logger before the back-end answered";
        EXPECT_TRUE(testsupport::StepUntil(engine, [&] { return accessor->Initialized(); }));
        return accessor->AnalyticsLogger();
    }
    Scripts::Database::LocalDatabase& Local() { return *ServiceLocator::Resolve<Scripts::Database::LocalDatabase>(); }

    // Reads the report file afresh on each call. A missing file gives an empty list, and a
    // malformed line throws from parse. The ordered JSON type keeps the keys as they were written,
    // which lets a test compare the order of parameters too.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

// Gives a past moment in the form the install time is stored in. For 36 hours it goes back 129600
// seconds. The conversion is to local time, which is UTC while a scene is alive.
std::string HoursAgo(int hours) {
    std::time_t t = std::time(nullptr) - hours * 3600;
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

TEST(Analytics, EachReportIsOneLineWithExactlyItsParametersInOrder) {
    AnalyticsScene scene;
    auto* logger = scene.Start(true);
    ASSERT_TRUE(logger);
    auto& progress = scene.Local().ProgressContainer().Records();

    progress.clear();
    logger->LogFurnaceStart();  // no progress at all: the first level of the first pack
    progress = {{"1", true, 40, false}, {"2", true, 40, false}, {"3", true, 5, false}, {"b2", true, 8, true}};
    SetWallet(Bank::Currency::Hint, 4);
    logger->LogLevelStart({"1", 0});
    logger->LogLevelEnd({"3", 12}, Nav::win, 2, 1, 35, 95);
    logger->LogLevelEnd({"3", 5}, Nav::leave, 0, 3, 0, 12);
    logger->LogFurnaceEnd("00:30:00");
    logger->LogBonusUnlock("b2");

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"QUENBY_BAKE_START", R"({"QUENBY_max_lvl":"1_0","QUENBY_days":"0"})"},
        {"QUENBY_START", R"({"QUENBY_lvl":"1_0","QUENBY_days":"0"})"},
        {"QUENBY_FINISH", R"({"QUENBY_lvl":"3_12","QUENBY_end_lvl":"win","QUENBY_hint":"2","QUENBY_max_lvl":"3_5","QUENBY_drop":"1",)"
                          R"("QUENBY_candy_change":35,"QUENBY_days":"0","QUENBY_hint_balance":"4","QUENBY_time":"95"})"},
        {"QUENBY_FINISH", R"({"QUENBY_lvl":"3_5","QUENBY_end_lvl":"leave","QUENBY_hint":"0","QUENBY_max_lvl":"3_5","QUENBY_drop":"3",)"
                          R"("QUENBY_candy_change":0,"QUENBY_days":"0","QUENBY_hint_balance":"4","QUENBY_time":"12"})"},
        {"QUENBY_BAKE_FINISH", R"({"QUENBY_bake_time":"00:30:00","QUENBY_max_lvl":"3_5","QUENBY_days":"0"})"},
        {"QUENBY_BONUS_PACK", R"({"QUENBY_pack":"b2","QUENBY_max_lvl":"3_5","QUENBY_days":"0"})"},
    };
    auto lines = scene.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], expected[i].first);
        EXPECT_EQ(lines[i]["parameters"].dump(), expected[i].second);
        EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    }
}

TEST(Analytics, CountsWholeDaysSinceTheInstallWrittenOnce) {
    AnalyticsScene scene;
    {
        engine::LogCapture log;
        ASSERT_TRUE(scene.Start(true));
        std::string installed = PlayerPrefs::GetString("AppInstalled");
        EXPECT_TRUE(std::regex_match(installed, std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)"))) << installed;
        EXPECT_TRUE(log.Contains("User install tine set to " + installed));
    }
    Scripts::Telemetry::Analytics analytics(scene.accessor->backend);
    struct Case {
        std::string installed;
        std::string days;
    };
    const Case cases[] = {{HoursAgo(0), "0"},       {HoursAgo(20), "0"},   {HoursAgo(36), "1"},
                          {HoursAgo(24 * 50), "50"}, {"31.02.2024 10:00:00", "0"}, {"yesterday", "0"},
                          // The device's clock set two days back since the install.
                          {HoursAgo(-48), "0"}};
    for (const auto& c : cases) {
        PlayerPrefs::SetString("AppInstalled", c.installed);
        analytics.Initialize();
        EXPECT_EQ(analytics.PlayDays(), c.days) << c.installed;
    }
    // An unreadable moment starts the count again from now, in the stored form.
    EXPECT_TRUE(std::regex_match(PlayerPrefs::GetString("AppInstalled"), std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)")));
    PlayerPrefs::SetString("AppInstalled", "01.01.2020 00:00:00");
    analytics.Initialize();
    EXPECT_EQ(PlayerPrefs::GetString("AppInstalled"), "01.01.2020 00:00:00") << "the install moment never changes";
}

// Initialization still finishes and still yields a logger, so callers need no special case. The
// five reports below become five log lines, no file is created and no install moment is stored.
TEST(Analytics, AnUnavailableBackEndSwallowsEveryReportWithAnErrorLine) {
    AnalyticsScene scene;
    engine::LogCapture log;
    auto* logger = scene.Start(false);
    ASSERT_TRUE(logger);
    logger->LogLevelStart({"1", 0});
    logger->LogLevelEnd({"1", 0}, Nav::win, 0, 0, 10, 30);
    logger->LogFurnaceStart();
    logger->LogFurnaceEnd("1");
    logger->LogBonusUnlock("b1");
    EXPECT_EQ(log.Count("Analytics mock initialized"), 1);
    EXPECT_EQ(log.Count("Analytics mock used"), 5);
    EXPECT_TRUE(log.ContainsPart("UnavailableDisabled"));
    EXPECT_FALSE(std::filesystem::exists(scene.File()));
    EXPECT_TRUE(PlayerPrefs::GetString("AppInstalled").empty());
}

}  // namespace
