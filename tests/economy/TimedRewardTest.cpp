// The timed rewards: the stored time form, the countdown, the moments a press
// stores (device clock, fixed time of day, the server's clock), and what a
// reward shows after the game was away for a while.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "TimeServer.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/DailyReset.h"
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
#include "platform/CurlHttpClient.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineWaits.h"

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

TEST(InternetReward, CountsDownByTheTextAndIsReadyWhenItRunsOut) {
    econtest::EconomyWorld world;
    RewardView view;
    // Run by the world when it starts, so the view has no objects before Start.
    world.build = [&] { view.Build(Type::Furnace, FiveMinuteStep); };
    world.Start();
    world.Frames(1);
    // Nothing stored: ready at once.
    EXPECT_TRUE(view.Shows(State::ready));
    // The alert rises on becoming ready, also when that happens right at the start.
    EXPECT_EQ(view.alerts, 1);

    view.button->Click();
    EXPECT_EQ(world.User().GetNextTimer(Type::Furnace), "22.12.2026 12:05:00");
    // The first second is taken at once.
    EXPECT_EQ(view.reward->Timer(), "00:04:59");
    EXPECT_EQ(view.text->text, "00:04:59");
    EXPECT_TRUE(view.Shows(State::timer));

    // The text stands at 4:59, that is 299 seconds. After 298 more ticks one is left; the extra
    // half second puts the checks between two ticks, where a small drift does no harm.
    world.Seconds(298.5f);
    EXPECT_EQ(view.reward->Timer(), "00:00:01");
    world.Seconds(1.0f);
    EXPECT_EQ(view.reward->Timer(), "00:00:00");
    // Zero on display is still counting. The reward turns ready with the tick after it, 300
    // seconds after the press.
    EXPECT_TRUE(view.Shows(State::timer));
    world.Seconds(1.0f);
    EXPECT_TRUE(view.Shows(State::ready));
    EXPECT_EQ(view.alerts, 2);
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

// What is stored is the moment the timer ends, 12:05:00, and not the time left. That is why the
// countdown can be worked out again after time has passed without frames.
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
    EXPECT_EQ(view.reward->Timer(), "00:01:59");

    // A minute in the background: coming back takes the clock again.
    world.clock.Advance(1min);
    world.engine().PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusLost, {}, 0});
    world.engine().PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusGained, {}, 0});
    world.Frames(1);
    EXPECT_EQ(view.reward->Timer(), "00:00:59");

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
    // The server takes seconds since the epoch as a double, so the local moment is converted to
    // that.
    server.SetOptions({std::chrono::duration<double>(serverNow.time_since_epoch()).count(), 0, 0, timeserver::ReplyKind::Good});

    econtest::EconomyWorld world;
    auto http = std::make_shared<platform::CurlHttpClient>();
    RewardView view;
    world.build = [&] {
        auto* t = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        t->_url = server.BaseAddress();
        t->http = http;
        view.Build(Type::Lootbox, [](InternetReward& r) {
            // The next moment is then reckoned from the server's time, which comes through the
            // TimeManager built above.
            r.isLocal = false;
            // Hands the start of the timer to an event, so that a press on the button stores
            // nothing.
            r.isHandBtnApply = true;
            r.hours = 1;
        });
    };
    world.Start();
    // The state depends on a reply that arrives over HTTP, so the test steps until it is there; a
    // fixed number of frames could be too few.
    ASSERT_TRUE(testsupport::StepUntil(world.engine(), [&] { return view.reward->currentState == State::ready; }));

    // The button does not start it; the first opening of the lootbox does.
    view.button->Click();
    world.Frames(2);
    EXPECT_EQ(world.User().GetNextTimer(Type::Lootbox), "");
    EventManager::TriggerEvent("FirstOpen");
    ASSERT_TRUE(testsupport::StepUntil(world.engine(), [&] { return view.reward->currentState == State::timer; }));
    // 14:00 on the server plus one hour. The device's clock, at 12:00, would have given 13:00.
    EXPECT_EQ(world.User().GetNextTimer(Type::Lootbox), "22.12.2026 15:00:00");
    // Counted against the server's clock as well; against the device's it would show about three
    // hours.
    EXPECT_EQ(view.reward->Timer(), "00:59:59");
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
