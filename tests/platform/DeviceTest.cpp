// The small device adapters: which addresses may be opened, the device
// language, and the frame pacing of the main loop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "platform/Application.h"
#include "platform/FramePacer.h"

using platform::Application;

TEST(OpenAddress, OnlyWebMailAndStoreAddressesReachTheDevice) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case& c : {Case{"https://example.org/app?id=1", true},
                          Case{"HTTP://example.org", true},
                          Case{"mailto:team@example.org?subject=%5BFEEDBACK%5DQuenby%20Rope%20Puzzle&body=", true},
                          Case{"market://details?id=org.example.quenby", true},
                          Case{"--help", false},              // would be an option to the opener
                          Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false},
                          Case{"https:", false},
                          Case{"https://exa mple.org", false},
                          Case{"mailto:a@b.org\nBcc: c@d.org", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.address);
        engine::LogCapture log;
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.address), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.Entries().empty(), c.opens);  // a refusal says so
    }
    Application::SetUrlOpener(nullptr);
}

TEST(SystemLanguage, TheDevicesFirstLanguageAsACodeUnlessOverridden) {
    // A desktop names its languages in LANG and LANGUAGE.
    auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto lang = saved("LANG"), language = saved("LANGUAGE");
    unsetenv("LANGUAGE");
    for (auto [locale, code] : std::vector<std::pair<const char*, const char*>>{
             {"uk_UA.UTF-8", "uk"}, {"de_DE", "de"}, {"C.UTF-8", "en"}, {"POSIX", "en"}}) {
        SCOPED_TRACE(locale);
        setenv("LANG", locale, 1);
        EXPECT_EQ(Application::SystemLanguage(), code);
    }
    Application::OverrideSystemLanguage("be");
    EXPECT_EQ(Application::SystemLanguage(), "be");
    Application::OverrideSystemLanguage("");
    for (auto [name, value] : {std::pair{"LANG", lang}, std::pair{"LANGUAGE", language}}) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
}

TEST(FramePacer, FramesStayOnePeriodApartAndALateOneIsNotMadeUpFor) {
    using namespace std::chrono;
    using Clock = platform::FramePacer::Clock;
    platform::FramePacer pacer;
    Clock::time_point t0{};
    auto at = [&](double ms) { return t0 + duration_cast<Clock::duration>(duration<double, std::milli>(ms)); };
    auto waitMs = [&](double nowMs, int fps) {
        return duration<double, std::milli>(pacer.WaitBeforeFrame(at(nowMs), fps)).count();
    };
    EXPECT_NEAR(waitMs(0, 50), 0, 1e-6);    // the first frame goes at once
    EXPECT_NEAR(waitMs(5, 50), 15, 1e-3);   // a quick frame waits for its slot at 20 ms
    EXPECT_NEAR(waitMs(22, 50), 18, 1e-3);  // the next slot is 40 ms, whatever the wake-up
    EXPECT_NEAR(waitMs(100, 50), 0, 1e-6);  // late: go now...
    EXPECT_NEAR(waitMs(101, 50), 19, 1e-3); // ...and the next one a full period later
    EXPECT_NEAR(waitMs(102, 0), 0, 1e-6);   // no cap
}
