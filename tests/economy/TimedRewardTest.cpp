// The timed rewards: the stored time form, the countdown, the moments a press
// stores (device clock, fixed time of day, the server's clock), and what a
// reward shows after the game was away for a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "TimeServer.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/DailyReset.h"
#include "economy/EconomySceneSettings.h"
#include "economy/EconomyWorld.h"
#include "economy/InternetReward.h"
#include "economy/TimeManager.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputEvent.h"
#include "engine/Prefab.h"
#include "frame/Events.h"
#include "platform/CurlHttpClient.h"
#include "platform/LocalTime.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineWaits.h"
#include "support/TimeZone.h"

namespace {

using namespace std::chrono_literals;
using econtest::LocalMoment;
using platform::LocalTime;
using State = InternetReward::State;
using Type = InternetReward::TimeRewardType;

// A timed reward with its button, alert and countdown, as a window holds it.
struct RewardView {
    engine::Handle<InternetReward> reward;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> alert, timerBox;
    engine::Handle<engine::Text> text;
    // Not reset by Build, so it counts on when a restart builds the view again.
    int alerts = 0;

    // Call inside a build scope.
    void Build(Type type, std::function<void(InternetReward&)> configure) {
        auto* root = engine::GameObject::Create("Reward");
        button = root->AddComponent<engine::Button>();
        alert = engine::GameObject::Create("alert", &root->transform());
        timerBox = engine::GameObject::Create("timerBox", &root->transform());
        text = engine::GameObject::Create("timerTmp", &timerBox->transform())->AddComponent<engine::Text>();
        reward = root->AddComponent<InternetReward>();
        reward->type = type;
        reward->btn = button;
        reward->alert = alert;
        reward->timerBox = timerBox;
        reward->timerTmp = text;
        reward->DoWhenAlertRise.Connect(engine::Signal<>::Handler::Anonymous([this] { ++alerts; }));
        configure(*reward);
    }
    // Checks the state together with what the player sees of it. The alert and a pressable button
    // belong to ready, the timer box to timer; in another state all three have to be off.
    bool Shows(State state) const {
        const bool ready = state == State::ready, counting = state == State::timer;
        return reward->currentState == state && alert->activeSelf() == ready && timerBox->activeSelf() == counting &&
               button->interactable == ready;
    }
};

// A press then stores now plus five minutes: 12:00:00 becomes 12:05:00.
void FiveMinuteStep(InternetReward& r) { r.minutes = 5; }

TEST(TimeRewardExtension, WritesTheGermanGeneralFormAndReadsItBackExactly) {
    // The last second of a year, the first of the next, and a leap day whose single digits need a
    // leading zero. Reading the text back must give the very same moment.
    const struct {
        LocalTime::TimePoint moment;
        const char* text;
    } cases[] = {
        {*LocalTime::FromLocal(2026, 12, 31, 23, 59, 59), "31.12.2026 23:59:59"},
        {*LocalTime::FromLocal(2027, 1, 1, 0, 0, 0), "01.01.2027 00:00:00"},
        {*LocalTime::FromLocal(2028, 2, 29, 8, 5, 7), "29.02.2028 08:05:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeRewardExtension::ToNormalizeString(c.moment), c.text);
        EXPECT_EQ(TimeRewardExtension::ToDateTime(c.text), c.moment) << c.text;
    }
}

TEST(TimeRewardExtension, AnUnreadableStoredMomentBecomesNowAndIsStoredSo) {
    econtest::EconomyWorld world;
    world.Start();
    auto& user = world.User();
    // Noon on 22 December 2026, which is also where the world's clock stands; the stored text
    // expected below spells it out.
    const auto now = LocalMoment(12, 0, 0);
    // Near misses count as unreadable as well: a day 32, a time without seconds, a blank in front,
    // and the American order with AM.
    for (const char* text : {"", "not a date", "32.12.2026 00:00:00", "22.12.2026 08:00", " 22.12.2026 08:00:00", "12/22/2026 8:00:00 AM"}) {
        SCOPED_TRACE(text);
        // Cleared first, as the text stored by the previous pass would otherwise satisfy the last
        // check.
        user.SetNextTimer(Type::Lootbox, "");
        engine::LogCapture log;
        // This reading takes the reward type and the user because it writes the replacement back
        // into that record, besides returning it.
        EXPECT_EQ(TimeRewardExtension::ToDateTime(text, Type::Lootbox, user), now);
        EXPECT_TRUE(log.Contains("Cant parse time using de-DE culture; Will replace saved pref by NOW"));
        EXPECT_EQ(user.GetNextTimer(Type::Lootbox), "22.12.2026 12:00:00");
    }
    // The other reading tries the device's own form before giving up.
    EXPECT_EQ(TimeRewardExtension::ToDateTime(LocalTime::ToDeviceText(now)), now);
    // Without a record to repair it reports the failure and leaves the choice to the caller.
    EXPECT_EQ(TimeRewardExtension::ToDateTime("not a date"), std::nullopt);
}

TEST(InternetReward, CountsDownToTheMomentAndIsReadyAtIt) {
    econtest::EconomyWorld world;
    RewardView view;
    world.build = [&] { view.Build(Type::Furnace, FiveMinuteStep); };
    world.Start();
    world.Frames(1);
    // Nothing stored: ready at once.
    EXPECT_TRUE(view.Shows(State::ready));
    EXPECT_EQ(view.alerts, 1);

    view.button->Click();
    EXPECT_EQ(world.User().GetNextTimer(Type::Furnace), "22.12.2026 12:05:00");
    // What is left, in whole seconds rounded up: all five minutes at first.
    EXPECT_EQ(view.reward->Timer(), "00:05:00");
    EXPECT_EQ(view.text->text, "00:05:00");
    EXPECT_EQ(view.reward->Count(), 300s);
    EXPECT_TRUE(view.Shows(State::timer));

    world.Seconds(1.5f);
    EXPECT_EQ(view.reward->Timer(), "00:04:59");
    world.Seconds(298.0f);
    EXPECT_EQ(view.reward->Timer(), "00:00:01");
    EXPECT_TRUE(view.Shows(State::timer));
    // Zero is the moment itself, not a second before it.
    world.Seconds(0.55f);
    EXPECT_TRUE(view.Shows(State::ready));
    EXPECT_EQ(view.reward->Count(), 0s);
    EXPECT_EQ(view.alerts, 2);
}

TEST(InternetReward, AMomentThatIsNowIsReadyAtOnceWithoutCountingAndOneASecondAheadCountsThatSecond) {
    const struct {
        std::chrono::seconds ahead;
        bool counts;
    } cases[] = {{-1s, false}, {0s, false}, {1s, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead.count());
        econtest::EconomyWorld world;  // its clock stands still
        RewardView view;
        std::vector<State> seen;
        world.build = [&] {
            view.Build(Type::Furnace, FiveMinuteStep);
            view.reward->stateChanged.Connect(engine::Signal<>::Handler::Anonymous([&] { seen.push_back(view.reward->currentState); }));
        };
        world.Start();
        world.Frames(1);
        TimeRewardExtension::SetNext(world.User(), Type::Furnace, world.clock.Now() + c.ahead);
        seen.clear();
        view.reward->UpdateTimers();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), State::timer) > 0, c.counts);
        EXPECT_EQ(view.reward->currentState, c.counts ? State::timer : State::ready);
        if (c.counts) {
            EXPECT_EQ(view.reward->Timer(), "00:00:01");
            world.Seconds(1.05f);
            EXPECT_TRUE(view.Shows(State::ready));
        }
    }
}

// With isTimeStep off the moment is the hour atOClock, here 8. At 9:30 that has passed, so a day
// is added and the 23rd is stored; at 7:00 it is still to come. At 8:00 sharp it equals now, does
// not count as past, and stays on the 22nd.
TEST(InternetReward, AFixedTimeOfDayIsTodayUntilItHasPassed) {
    const struct {
        int hour, minute;
        const char* stored;
        bool inPast;
    } cases[] = {
        {9, 30, "23.12.2026 08:00:00", true},
        {7, 0, "22.12.2026 08:00:00", false},
        {8, 0, "22.12.2026 08:00:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new world for each case, so that no stored timer or clock setting carries over.
        econtest::EconomyWorld world;
        // Before Start, so that the reward begins at this time of day.
        world.clock.Set(LocalMoment(c.hour, c.minute, 0));
        RewardView view;
        world.build = [&] {
            view.Build(Type::Lootbox, [](InternetReward& r) {
                r.isTimeStep = false;
                r.atOClock = 8;
            });
        };
        world.Start();
        world.Frames(1);
        // Opened after the start, so that it holds what the press logs and nothing from building
        // the scene.
        engine::LogCapture log;
        view.button->Click();
        EXPECT_EQ(world.User().GetNextTimer(Type::Lootbox), c.stored);
        EXPECT_EQ(log.Contains("next time in past"), c.inPast);
        EXPECT_TRUE(log.ContainsPart("Setted lootbox notif at "));
    }
}

TEST(InternetReward, TimersAreRightAfterTheGameWasAway) {
    econtest::EconomyWorld world;
    RewardView view;
    world.build = [&] { view.Build(Type::Furnace, FiveMinuteStep); };
    world.Start();
    world.Frames(1);
    view.button->Click();

    // Closed for three minutes: two minutes left.
    world.clock.Advance(3min);
    world.Restart();
    world.Frames(1);
    EXPECT_TRUE(view.Shows(State::timer));
    EXPECT_EQ(view.reward->Timer(), "00:02:00");

    // A minute in the background: coming back takes the clock again.
    world.clock.Advance(1min);
    world.engine().PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusLost, {}, 0});
    world.engine().PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusGained, {}, 0});
    world.Frames(1);
    EXPECT_EQ(view.reward->Timer(), "00:01:00");

    // Closed past the moment: ready at the start.
    world.clock.Advance(2h);
    world.Restart();
    world.Frames(1);
    EXPECT_TRUE(view.Shows(State::ready));
    EXPECT_EQ(view.reward->Timer(), "00:00:00");

    // A stored text that is no date: ready, and the record is now.
    world.User().SetNextTimer(Type::Furnace, "tomorrow");
    world.Restart();
    world.Frames(1);
    EXPECT_TRUE(view.Shows(State::ready));
    EXPECT_EQ(world.User().GetNextTimer(Type::Furnace), LocalTime::ToStoredText(world.clock.Now()));
}

TEST(InternetReward, InServerModeTheServersClockDecidesAndFirstOpenStartsAHandAppliedTimer) {
    timeserver::TimeServer server;
    ASSERT_TRUE(server.Start(0));
    const auto serverNow = LocalMoment(14, 0, 0);  // two hours ahead of the device
    server.SetOptions({std::chrono::duration<double>(serverNow.time_since_epoch()).count(), 0, 0, timeserver::ReplyKind::Good});

    econtest::EconomyWorld world;
    auto http = std::make_shared<platform::CurlHttpClient>();
    RewardView view;
    world.build = [&] {
        auto* t = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        t->_url = server.BaseAddress();
        t->http = http;
        view.Build(Type::Lootbox, [](InternetReward& r) {
            r.isLocal = false;
            r.isHandBtnApply = true;
            r.hours = 1;
        });
    };
    world.Start();
    ASSERT_TRUE(testsupport::StepUntil(world.engine(), [&] { return view.reward->currentState == State::ready; }));

    // The button does not start it; the first opening of the lootbox does.
    view.button->Click();
    world.Frames(2);
    EXPECT_EQ(world.User().GetNextTimer(Type::Lootbox), "");
    events::Publish<events::FirstOpen>();
    ASSERT_TRUE(testsupport::StepUntil(world.engine(), [&] { return view.reward->currentState == State::timer; }));
    EXPECT_EQ(world.User().GetNextTimer(Type::Lootbox), "22.12.2026 15:00:00");
    EXPECT_EQ(view.reward->Timer(), "01:00:00");
}

// The furnace's and the lootbox's timed rewards as the scene sets them, over
// the local time server. The player's device clock and the server's each
// stand some span off the true time (none unless a case says so).
struct TimedWorld {
    timeserver::TimeServer server;
    econtest::EconomyWorld world;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
    RewardView bake, box;
    LocalTime::TimePoint now;  // the true time
    LocalTime::Clock::duration deviceOff{}, serverOff{};

    explicit TimedWorld(LocalTime::TimePoint start) : now(start) {
        EXPECT_TRUE(server.Start(0));
        Tell();
        world.build = [this] {
            auto* t = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
            t->_url = server.BaseAddress();
            t->http = http;
            bake.Build(Type::Furnace, EconomySceneSettings::ConfigureFurnaceReward);
            box.Build(Type::Lootbox, EconomySceneSettings::ConfigureLootboxReward);
        };
        world.Start();
        Settle();
    }
    void Tell() {
        world.clock.Set(now + deviceOff);
        const double seconds = std::chrono::duration<double>((now + serverOff).time_since_epoch()).count();
        server.SetOptions({seconds, 0, 0, timeserver::ReplyKind::Good});
    }
    void Settle() {
        EXPECT_TRUE(testsupport::StepUntil(world.engine(), [&] {
            return bake.reward->currentState != State::hidded && box.reward->currentState != State::hidded;
        }));
    }
    // The game is closed for `span` and started again.
    void Later(LocalTime::Clock::duration span) {
        now += span;
        Tell();
        world.Restart();
        Settle();
    }
    void Bake() {
        bake.reward->BtnEvent();
        EXPECT_TRUE(testsupport::StepUntil(world.engine(), [&] { return bake.reward->currentState == State::timer; }));
    }
};

LocalTime::TimePoint Local(int y, int mo, int d, int h, int mi, int s = 0) { return *LocalTime::FromLocal(y, mo, d, h, mi, s); }

TEST(InternetReward, ABakeLastsTwentyMinutesWhateverZoneOrClockChangeCameBetween) {
    const struct {
        const char* name;
        const char* zone;
        int month, day, hour, minute;  // 2026, local to `zone`
        const char* later;             // the zone the game starts in again
        const char* stored;            // the end as the text keeps it
    } cases[] = {
        {"from UTC to Tokyo", "UTC0", 12, 22, 12, 0, testsupport::Tokyo, "22.12.2026 12:20:00"},
        {"from Tokyo to New York", testsupport::Tokyo, 12, 22, 20, 0, testsupport::NewYork, "22.12.2026 20:20:00"},
        {"the autumn night in Berlin", testsupport::Berlin, 10, 25, 1, 55, testsupport::Berlin, "25.10.2026 02:15:00"},
        {"the spring night in Berlin", testsupport::Berlin, 3, 29, 1, 55, testsupport::Berlin, "29.03.2026 03:15:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TimeZone zone(c.zone);
        TimedWorld w(Local(2026, c.month, c.day, c.hour, c.minute));
        w.Bake();
        EXPECT_EQ(w.world.User().GetNextTimer(Type::Furnace), c.stored);
        EXPECT_EQ(w.bake.reward->Count(), 20min);

        zone.Set(c.later);
        w.Later(10min);
        EXPECT_EQ(w.bake.reward->currentState, State::timer);
        EXPECT_EQ(w.bake.reward->Count(), 10min);
        w.Later(10min - 1s);
        EXPECT_EQ(w.bake.reward->Count(), 1s);
        w.Later(1s);
        EXPECT_TRUE(w.bake.Shows(State::ready));
    }
}

TEST(InternetReward, ALyingServerNeitherLocksNorUnlocksABake) {
    constexpr auto decade = std::chrono::hours(24 * 3653);
    const struct {
        const char* name;
        LocalTime::Clock::duration serverAtBake, serverLater, deviceLater;
        std::chrono::seconds left;  // five minutes after the bake
    } cases[] = {
        // It stored an end ten years on; the device's clock takes the bake again, from when the game sees it.
        {"ten years ahead at the bake, right later", decade, {}, {}, 20min},
        {"right at the bake, ten years ahead later", {}, decade, {}, 15min},
        {"right at the bake, ten years behind later", {}, -decade, {}, 15min},
        {"the device's clock a day ahead later", {}, {}, 24h, 15min},
        {"the device's clock a day behind later", {}, {}, -24h, 15min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimedWorld w(LocalMoment(12, 0, 0));
        w.serverOff = c.serverAtBake;
        w.Tell();
        w.Bake();
        w.serverOff = c.serverLater;
        w.deviceOff = c.deviceLater;
        w.Later(5min);
        EXPECT_EQ(w.bake.reward->currentState, State::timer);
        EXPECT_EQ(w.bake.reward->Count(), c.left);
        EXPECT_LT(*LocalTime::FromStoredText(w.world.User().GetNextTimer(Type::Furnace)), w.now + 1h);
        // Not a second early, and not later than that.
        w.Later(c.left - 1s);
        EXPECT_EQ(w.bake.reward->currentState, State::timer);
        w.Later(1s);
        EXPECT_TRUE(w.bake.Shows(State::ready));
    }
}

TEST(InternetReward, TheLootboxRenewsAtTheNextEightOClockOfTheZoneThePlayerIsInNow) {
    const struct {
        const char* name;
        const char* zone;
        int month, day, hour, minute, second;  // 2026, local to `zone`: the first box is opened
        const char* now;                        // the zone the game starts in again at once
        std::chrono::seconds left;
        const char* shown;
    } cases[] = {
        {"the evening in Berlin, then Tokyo", testsupport::Berlin, 12, 22, 20, 0, 0, testsupport::Tokyo, 4h, "04:00:00"},
        {"the evening in Tokyo, then New York", testsupport::Tokyo, 12, 22, 20, 0, 0, testsupport::NewYork, 2h, "02:00:00"},
        {"the evening before the autumn night", testsupport::Berlin, 10, 24, 20, 0, 0, testsupport::Berlin, 13h, "13:00:00"},
        // That day has 25 hours.
        {"just after eight before the autumn night", testsupport::Berlin, 10, 24, 8, 0, 30, testsupport::Berlin,
         24h + 59min + 30s, "1d 00:59:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TimeZone zone(c.zone);
        TimedWorld w(Local(2026, c.month, c.day, c.hour, c.minute, c.second));
        events::Publish<events::FirstOpen>();
        EXPECT_EQ(w.box.reward->currentState, State::timer);
        zone.Set(c.now);
        w.Later(0s);
        EXPECT_EQ(w.box.reward->Count(), c.left);
        EXPECT_EQ(w.box.reward->Timer(), c.shown);
        EXPECT_EQ(LocalTime::ToLocal(w.now + c.left).hour, 8);
        w.Later(c.left - 1s);
        EXPECT_EQ(w.box.reward->currentState, State::timer);
        w.Later(1s);
        EXPECT_TRUE(w.box.Shows(State::ready));
    }

    // A clock set ten years back does not put the renewal ten years off: it is taken again from that clock.
    TimedWorld w(LocalMoment(20, 0, 0));
    events::Publish<events::FirstOpen>();
    w.deviceOff = -std::chrono::hours(24 * 3653);
    w.Later(0s);
    EXPECT_EQ(w.box.reward->Count(), 12h);
    EXPECT_EQ(LocalTime::ToLocal(*LocalTime::FromStoredText(w.world.User().GetNextTimer(Type::Lootbox))).year, 2016);
}

TEST(InternetReward, ACountdownOfADayOrMoreShowsItsDaysInTheCurrentLanguage) {
    const struct {
        const char* language;
        const char* shown;
    } languages[] = {{"English", "1d 08:25:20"},   {"Russian", "1 д 08:25:20"}, {"Spanish", "1 d 08:25:20"},
                     {"French", "1 j 08:25:20"}, {"German", "1 T. 08:25:20"}};
    auto& texts = platform::Localization::Instance();
    const std::string before = texts.CurrentLanguage();
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(texts.SetLanguage(l.language));
        EXPECT_EQ(InternetReward::CountdownText(32h + 25min + 20s), l.shown);
    }
    ASSERT_TRUE(texts.SetLanguage("English"));
    for (auto [left, shown] : {std::pair{0s, "00:00:00"}, {std::chrono::seconds(24h - 1s), "23:59:59"}, {std::chrono::seconds(24h), "1d 00:00:00"},
                               {std::chrono::seconds(10 * 24h + 1s), "10d 00:00:01"}}) {
        EXPECT_EQ(InternetReward::CountdownText(left), shown);
    }
    texts.SetLanguage(before);
}

TEST(DailyReset, StoresTheServersDateWhenADayHasPassedAndNothingWithoutAServer) {
    timeserver::TimeServer server;
    ASSERT_TRUE(server.Start(0));
    // The last argument is the day of the month. The server's 24th and the stored 20th both differ
    // from the 22nd of the world's clock, so a date taken from the device would fail the checks.
    const auto serverNow = LocalMoment(9, 0, 0, 24);
    server.SetOptions({std::chrono::duration<double>(serverNow.time_since_epoch()).count(), 0, 0, timeserver::ReplyKind::Good});
    const std::string serverDay = LocalTime::ToLongDate(serverNow);
    const std::string earlier = LocalTime::ToLongDate(LocalMoment(9, 0, 0, 20));

    const struct {
        const char* name;
        // None means that the key is deleted, as for a player who has not had a reset.
        std::optional<std::string> stored;
        timeserver::ReplyKind reply;
        std::string expected;
    } cases[] = {
        {"never reset", std::nullopt, timeserver::ReplyKind::Good, serverDay},
        {"an earlier day", earlier, timeserver::ReplyKind::Good, serverDay},
        {"the same day", serverDay, timeserver::ReplyKind::Good, serverDay},
        {"a server error", earlier, timeserver::ReplyKind::Error, earlier},
        {"an empty reply", earlier, timeserver::ReplyKind::Empty, earlier},
        {"not a number", earlier, timeserver::ReplyKind::NotJson, earlier},
    };
    econtest::EconomyWorld world;
    world.Start();
    auto http = std::make_shared<platform::CurlHttpClient>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the current options, so the served time stays and the kind of reply alone
        // changes.
        auto options = server.options();
        options.reply = c.reply;
        server.SetOptions(options);
        if (c.stored) platform::PlayerPrefs::SetString(DailyReset::LastResetDate, *c.stored);
        else platform::PlayerPrefs::DeleteKey(DailyReset::LastResetDate);
        engine::Handle<DailyReset> reset;
        {
            engine::BuildScope scope;
            reset = engine::GameObject::Create("DailyReset")->AddComponent<DailyReset>();
            reset->url = server.BaseAddress();
            reset->http = http;
        }
        // Counted anew in each pass, since the server keeps adding up over the whole table.
        const int asked = server.requestCount();
        world.Seconds(1.5f);
        EXPECT_EQ(server.requestCount(), asked);  // it waits two seconds first
        // It has to finish after a fault as well; the last three cases would otherwise run into
        // the end of the wait.
        ASSERT_TRUE(testsupport::StepUntil(world.engine(), [&] { return reset->finished(); }));
        // The default "none" matches no expected text, so a missing key fails the check.
        EXPECT_EQ(platform::PlayerPrefs::GetString(DailyReset::LastResetDate, "none"), c.expected);
        // Removed at the end of the pass, so that the next case has one DailyReset at work.
        engine::Destroy(reset->gameObject());
    }
}

}  // namespace
