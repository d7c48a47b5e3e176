#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/ProbeConnectivityChecker.h"
#include "platform/Settings.h"
#include "platform/TimeServerAddress.h"
#include "support/TestPaths.h"

namespace {

using platform::Settings;
using platform::TimeServerAddress;

TEST(Settings, TheCommandLineBeatsTheEnvironmentWhichBeatsTheFile) {
    testsupport::TempDir dir;
    {
        std::ofstream f(dir / "settings.ini");
        f << "# the player's own\n\n  timeServer = https://time.example.org  \nadLength=7\nadAvailable = off\n";
    }
    Settings s;
    ASSERT_TRUE(s.LoadFile(dir / "settings.ini"));
    EXPECT_EQ(s.GetString("timeServer", ""), "https://time.example.org");
    EXPECT_EQ(s.GetNumber("adLength", 5), 7);
    EXPECT_FALSE(s.GetBool("adAvailable", true));

    ::setenv("QUENBY_AD_LENGTH", "9", 1);
    s.LoadEnvironment(Settings::KnownKeys());
    ::unsetenv("QUENBY_AD_LENGTH");
    EXPECT_EQ(s.GetNumber("adLength", 5), 9);
    EXPECT_TRUE(s.SetFromAssignment("adLength=11"));
    EXPECT_EQ(s.GetNumber("adLength", 5), 11);

    // What does not read as its type falls back to the default.
    s.Set("adLength", "long");
    s.Set("adAvailable", "perhaps");
    EXPECT_EQ(s.GetNumber("adLength", 5), 5);
    EXPECT_TRUE(s.GetBool("adAvailable", true));
    EXPECT_FALSE(s.SetFromAssignment("no assignment"));
    EXPECT_FALSE(s.SetFromAssignment("two words=1"));
    EXPECT_EQ(Settings::EnvironmentName("connectivityProbe"), "QUENBY_CONNECTIVITY_PROBE");
}

TEST(Settings, AFileWithABadLineChangesNothing) {
    testsupport::TempDir dir;
    {
        std::ofstream f(dir / "settings.ini");
        f << "adLength = 7\nthis line is not a setting\n";
    }
    Settings s;
    auto loaded = s.LoadFile(dir / "settings.ini");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Reason().find("line 2"), std::string::npos) << loaded.Reason();
    EXPECT_FALSE(s.Find("adLength"));
    EXPECT_TRUE(s.LoadFile(dir / "missing.ini")) << "no file is no fault";
}

TEST(TimeServerAddress, OnlyHttpsLeavesThisMachineAndNothingRidesAlong) {
    struct Case {
        const char* base;
        const char* endpoint;  // null: refused
    };
    const Case cases[] = {
        {"http://127.0.0.1:8790", "http://127.0.0.1:8790/session/timestamp"},
        {"http://localhost:9000/", "http://localhost:9000/session/timestamp"},
        {"http://[::1]:9000", "http://[::1]:9000/session/timestamp"},
        {"https://time.example.org/api", "https://time.example.org/api/session/timestamp"},
        {"http://time.example.org", nullptr},
        {"ftp://127.0.0.1", nullptr},
        {"file:///etc", nullptr},
        {"https://time.example.org/?x=1", nullptr},
        {"https://time.example.org/#top", nullptr},
        {"https://user:secret@time.example.org", nullptr},
        {"https://time.example.org/a b", nullptr},
        {"not an address", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto endpoint = TimeServerAddress::Endpoint(c.base, "/session/timestamp");
        if (c.endpoint) {
            ASSERT_TRUE(endpoint) << c.base << ": " << endpoint.Reason();
            EXPECT_EQ(*endpoint, c.endpoint);
        } else {
            EXPECT_FALSE(endpoint) << c.base;
        }
    }
}

TEST(TimeServerAddress, TheLocalServerUnlessSetAndTheProbeFollowsIt) {
    Settings s;
    EXPECT_EQ(TimeServerAddress::FromSettings(s), "http://127.0.0.1:8790");
    EXPECT_EQ(platform::ProbeConnectivityChecker::OptionsFromSettings(s).address, "http://127.0.0.1:8790");
    s.Set("timeServer", "https://time.example.org");
    EXPECT_EQ(platform::ProbeConnectivityChecker::OptionsFromSettings(s).address, "https://time.example.org");
    s.Set("connectivityProbe", "https://probe.example.org/ok");
    EXPECT_EQ(platform::ProbeConnectivityChecker::OptionsFromSettings(s).address, "https://probe.example.org/ok");
}

}  // namespace
