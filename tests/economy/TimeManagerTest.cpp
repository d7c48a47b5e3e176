/*
 * Drives a TimeManager through a real HTTP client against a local time server and checks the
 * moment it ends up with. Scene owns the engine and the client: its Add sets address and client
 * inside a build scope, ahead of the fetch the component makes at its start, and its Fetch steps
 * the engine until the callback comes. The server's options decide what the next reply looks like,
 * so a test sets them before it fetches. Where a reply or an address is no good, the expected
 * moment is the device's clock, checked as a range. Decoding is also tested alone, with a given
 * moment standing for now.
 */
#include "economy/TimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "TimeServer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "platform/Culture.h"
#include "platform/CurlHttpClient.h"
#include "platform/Settings.h"
#include "support/EngineWaits.h"

namespace {

using namespace std::chrono_literals;
using Clock = TimeManager::Clock;
using timeserver::ReplyKind;

// To the millisecond, as replies are read.
Clock::time_point Seconds(double s) {
    // Rounds to the nearest millisecond, so that a double such as 1700000000.25 gives exactly
    // 1700000000250 ms and can be compared with ==.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(std::llround(s * 1000))));
}

// Berlin's rules, written out so that no time zone files are needed.
struct BerlinTime {
    // Empty when TZ was not set at all, so that the destructor can remove it instead of setting it
    // to an empty text.
    std::optional<std::string> old;
    // In this form the sign counts westwards: CET-1 is one hour ahead of UTC. Summer time runs
    // from the last Sunday of March to the last Sunday of October.
    BerlinTime() {
        // Copied into a string, because the setenv that follows may invalidate the pointer getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) old = tz;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    ~BerlinTime() {
        if (old) ::setenv("TZ", old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
};

struct Scene {
    engine::Engine engine;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();

    TimeManager* Add(const std::string& url) {
        // Open until the function returns, so both fields below are set before the component
        // starts its work.
        engine::BuildScope build;
        auto* t = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        t->_url = url;
        t->http = http;
        return t;
    }
    // Fetches and waits for the callback.
    bool Fetch(TimeManager* t) {
        bool called = false;
        t->getTime([&] { called = true; });
        return testsupport::StepUntil(engine, [&] { return called; });
    }
};

TEST(TimeManager, BelievesTheServerAndFallsBackToTheDeviceClockOnAnyFault) {
    BerlinTime zone;
    timeserver::TimeServer server;
    ASSERT_TRUE(server.Start(0));
    Scene scene;
    // The address is asked for after Start, as port 0 leaves the choice of the port to the system.
    TimeManager* time = scene.Add(server.BaseAddress());
    // The fetch of its start goes first.
    ASSERT_TRUE(testsupport::StepUntil(scene.engine, [&] { return server.requestCount() == 1 && !time->TimeData().empty(); }));

    struct Case {
        const char* name;
        timeserver::Options server;
        std::optional<double> expected;  // none: the device's clock
        const char* logged;
    };
    // The second number shifts the served time: 1700000000 - 86400 = 1699913600, a day back. One
    // manager goes through the whole table, so the fault cases also show that a server time from
    // an earlier case is not kept.
    const Case cases[] = {
        {"whole seconds", {1700000000.0, 0, 0, ReplyKind::Good}, 1700000000.0, nullptr},
        {"a fraction is kept", {1700000000.25, 0, 0, ReplyKind::Fraction}, 1700000000.25, nullptr},
        {"a lying server is believed", {1700000000.0, -86400, 0, ReplyKind::Good}, 1699913600.0, nullptr},
        {"empty", {1700000000.0, 0, 0, ReplyKind::Empty}, std::nullopt, "TIME"},
        {"short", {1700000000.0, 0, 0, ReplyKind::Short}, std::nullopt, "TIME{\"time"},
        {"not a number", {1700000000.0, 0, 0, ReplyKind::NotJson}, std::nullopt, nullptr},
        {"a server error", {1700000000.0, 0, 0, ReplyKind::Error}, std::nullopt, "Error"},
        {"no reply at all", {1700000000.0, 0, 0, ReplyKind::Hangup}, std::nullopt, "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetOptions(c.server);
        // Made anew for each case, so that a message of an earlier one cannot satisfy the check.
        engine::LogCapture log;
        auto before = Clock::now();
        ASSERT_TRUE(scene.Fetch(time));
        auto after = Clock::now();
        if (c.expected) {
            EXPECT_EQ(time->Time(), Seconds(*c.expected));
        } else {
            // The device's clock is read somewhere between before and after, hence a range with a
            // second to spare and no equality.
            EXPECT_GE(time->Time(), before - 1s);
            EXPECT_LE(time->Time(), after + 1s);
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }

    // The texts are local time in the device's culture; the time of day is 24-hour.
    platform::Culture::SetDevice("en-US");
    // 1700000000 is 22:13:20 UTC on 14 November 2023; winter time in Berlin adds an hour, which
    // gives 23:13:20.
    server.SetOptions({1700000000.0, 0, 0, ReplyKind::Good});
    ASSERT_TRUE(scene.Fetch(time));
    platform::Culture::SetDevice("");
    EXPECT_EQ(time->TimeData(), "11/14/2023 11:13:20 PM");
    EXPECT_EQ(time->CurrentDate(), "11/14/2023");
    // Twelve-hour without AM or PM, so morning and evening look alike here; Current24 tells them
    // apart.
    EXPECT_EQ(time->CurrentTime(), "11:13:20");
    EXPECT_EQ(time->Current24(), "23:13:20");
}

TEST(TimeManager, AsksTheAddressOfTheSettingAndNeverAnUnsafeOne) {
    timeserver::TimeServer server({1700000000.0, 0, 0, ReplyKind::Good});
    ASSERT_TRUE(server.Start(0));
    // Set before the scene is built, since a manager with an empty _url takes its address from
    // here when it starts.
    platform::Settings::Current().Set("timeServer", server.BaseAddress());
    {
        Scene scene;
        TimeManager* time = scene.Add("");
        ASSERT_TRUE(testsupport::StepUntil(scene.engine, [&] { return time->Time() == Seconds(1700000000); }));
        EXPECT_EQ(time->_url, server.BaseAddress());
    }
    platform::Settings::Current().Clear();

    // The last two lead to the running server, so a request sent in spite of the refusal would
    // show in its count. The first is wrapped in std::string because the list needs one type
    // throughout.
    for (std::string address : {std::string("http://time.example.org"), "ftp://127.0.0.1:" + std::to_string(server.port()),
                                server.BaseAddress() + "/?redirect=elsewhere"}) {
        SCOPED_TRACE(address);
        Scene scene;
        engine::LogCapture log;
        TimeManager* time = scene.Add(address);
        int asked = server.requestCount();
        auto before = Clock::now();
        // The callback has to come for a refused address too, or a caller would wait for it in
        // vain.
        ASSERT_TRUE(scene.Fetch(time));
        EXPECT_EQ(server.requestCount(), asked);
        EXPECT_GE(time->Time(), before - 1s);
        EXPECT_TRUE(log.ContainsPart("time server address"));
    }
}

TEST(TimeManager, ASecondOneRemovesItself) {
    Scene scene;
    TimeManager* first = scene.Add("http://127.0.0.1:1");
    // A handle and not a pointer: it tests false once the component is destroyed.
    engine::Handle<TimeManager> second;
    {
        engine::BuildScope build;
        second = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    }
    scene.engine.Steps(1);
    EXPECT_EQ(TimeManager::sharedInstance(), first);
    EXPECT_FALSE(second);
}

TEST(TimeManager, DecodesTheReplyAsTheProtocolSays) {
    // Far from the timestamps in the table, so a fallback to now cannot be taken for a decoded
    // value.
    const auto now = Seconds(1234);
    struct Case {
        const char* body;
        std::optional<double> seconds;  // none: not readable
    };
    // Two outcomes are kept apart: a body with nothing where the number belongs gives now, and one
    // with something unreadable there gives no value. Both openings are 13 characters long, the
    // space before the colon making up for the shorter word, so 42 stands where the number is
    // expected.
    const Case cases[] = {
        {"{\"timestamp\":1700000000}", 1700000000},
        {"{\"timestamp\":1700000000.125}", 1700000000.125},
        {"{\"timestamp\":1.7e9}", 1.7e9},
        {"{\"timestamp\": 12.5 }", 12.5},
        {"{\"timestamp\":-1}", -1},
        {"{\"unixtime\" :42}", 42},  // the opening is dropped unread
        {"{\"timestamp\":}", 1234},   // nothing between: the device's time
        {"{\"timestamp\":", 1234},
        {"{\"timestamp", 1234},
        {"", 1234},
        {"{\"timestamp\":NaN}", std::nullopt},
        {"{\"timestamp\":inf}", std::nullopt},
        {"{\"timestamp\":1e400}", std::nullopt},
        {"{\"timestamp\":170001700000}", std::nullopt},  // the year 7357: more than the clock holds
        {"{\"timestamp\":1,5}", std::nullopt},
        {"{\"timestamp\":12abc}", std::nullopt},
    };
    for (const auto& c : cases) {
        auto decoded = TimeManager::Decode(c.body, now);
        if (c.seconds) {
            ASSERT_TRUE(decoded) << c.body;
            EXPECT_EQ(*decoded, Seconds(*c.seconds)) << c.body;
        } else {
            EXPECT_FALSE(decoded) << c.body;
        }
    }
}

}  // namespace
