/*
 * Checks notifications on the desktop device from both ends: pushes are scheduled when the game
 * loses focus or quits and removed when focus returns, and a launch from a notification opens a
 * window after a delay. The fixture joins an engine to a device that keeps its contents in a
 * temporary JSON file. Tests set up push objects, hand them to the initializer or the service, and
 * then drive the engine with input events or running time. What happened is read from the stored
 * file, the log and the list of opened windows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "platform/DesktopNotifications.h"
#include "services/NotificationInfo.h"
#include "services/NotificationService.h"
#include "services/PushNotifications.h"
#include "services/PushNotificationsInitializer.h"
#include "support/TestPaths.h"

namespace {

using namespace std::chrono_literals;
using PellmarPushNotifications::Clock;
using PellmarPushNotifications::NotificationInfo;
using PellmarPushNotifications::PayloadNotificationInfo;
using PellmarPushNotifications::PushNotifications;

// A notification whose answers are plain fields. By default it is to be sent, fires an hour ahead
// and does not repeat, so a test changes only what its case is about.
struct Push : PayloadNotificationInfo {
    int id = 0;
    bool mustBeSent = true;
    bool repeats = false;
    // NoInterval means that no interval was given. With repeats set as well, the push is still
    // scheduled, but without a repeat interval.
    Clock::duration interval = NoInterval;
    Clock::duration fromNow = 1h;
    bool payload = true;

    int ID() const override { return id; }
    std::string Title() const override { return "Title " + std::to_string(id); }
    std::string Body() const override { return "Body " + std::to_string(id); }
    bool Repeats() const override { return repeats; }
    Clock::duration RepeatIntervalAndroidOnly() const override { return interval; }
    bool MustBeSent() const override { return mustBeSent; }
    // Worked out anew on each call, so the fire time counts from the moment of scheduling and not
    // from the creation of the push.
    Clock::time_point GetNextPushTime() const override { return Clock::now() + fromNow; }
    std::string IntentData() const override { return "push_payload"; }
};

std::shared_ptr<Push> MakePush(int id) {
    auto p = std::make_shared<Push>();
    p->id = id;
    return p;
}

// The folder is declared before the device because the device's options take a path inside it. It
// is also destroyed after the device.
struct Fixture {
    testsupport::TempDir dir;
    engine::Engine engine;
    std::shared_ptr<platform::DesktopNotifications> device =
        std::make_shared<platform::DesktopNotifications>(platform::DesktopNotifications::Options{dir / "notifications.json", "", ""});
    std::vector<UIWindow::WindowType> opened;

    // The callback captures the fixture, so the service must not outlive it. Tests declare the
    // service after the fixture, which destroys it first.
    std::unique_ptr<Notifications::NotificationService> Service() {
        auto service = std::make_unique<Notifications::NotificationService>(device);
        service->openWindow = [this](UIWindow::WindowType t) { opened.push_back(t); };
        return service;
    }
    // Reads the store again on each call and dereferences the result unchecked, so it is meant for
    // use once the device has written its contents.
    platform::NotificationStore::Contents Stored() { return *device->store().Read(); }
};

// Of five pushes, three get scheduled: 7 is dropped because it must not be sent, and 9 because its
// time is already one second past.
TEST(PushNotifications, SchedulesWhenTheGameLeavesAndCancelsWhenItComesBack) {
    Fixture f;
    auto furnace = MakePush(2);
    auto daily = MakePush(5);
    daily->repeats = true;
    daily->interval = 24h;
    daily->fromNow = 9h;
    auto notSent = MakePush(7);
    notSent->mustBeSent = false;
    auto past = MakePush(9);
    past->fromNow = -1s;
    auto once = MakePush(11);
    once->repeats = true;  // repeats, but with no interval given
    engine::LogCapture log;
    PellmarPushNotifications::PushNotificationsInitializer::Initialize({furnace, daily, notSent, past, once}, f.device);
    EXPECT_TRUE(PellmarPushNotifications::PushNotificationsInitializer::IsInitialized());
    EXPECT_EQ(f.Stored().channels, (std::vector<platform::NotificationChannel>{
                                       {"channel_id", "Notifications Channel", "Generic notifications", platform::NotificationChannel::Importance::High}}));

    auto* pushes = engine::FindObjectOfType<PushNotifications>();
    ASSERT_TRUE(pushes);
    EXPECT_EQ(pushes->gameObject()->name(), "PushNotifications");
    // Initialization registers the channel and creates the component but schedules nothing. Only
    // leaving the game does that.
    EXPECT_TRUE(f.Stored().scheduled.empty());

    // Taken before the focus event, so that the fire time can be bounded from both sides without
    // knowing the exact moment of scheduling.
    auto before = Clock::now();
    f.engine.PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusLost, {}, 0, 0, 0});
    f.engine.Steps(1);
    auto scheduled = f.Stored().scheduled;
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].id, 2);
    EXPECT_EQ(scheduled[1].id, 5);
    EXPECT_EQ(scheduled[2].id, 11);
    for (const auto& e : scheduled) {
        EXPECT_EQ(e.channel, "channel_id");
        EXPECT_EQ(e.notification.title, "Title " + std::to_string(e.id));
        EXPECT_EQ(e.notification.body, "Body " + std::to_string(e.id));
        EXPECT_EQ(e.notification.smallIcon, "icon_small");
        EXPECT_EQ(e.notification.largeIcon, "icon_large");
    }
    // The second of slack leaves room for a stored time that has lost its fraction. The upper
    // bound needs none, because the clock is read after scheduling.
    EXPECT_GE(scheduled[0].notification.fireTime, before + 1h - 1s);
    EXPECT_LE(scheduled[0].notification.fireTime, Clock::now() + 1h);
    EXPECT_EQ(scheduled[1].notification.repeatInterval, std::chrono::seconds(24h));
    EXPECT_FALSE(scheduled[2].notification.repeatInterval);
    EXPECT_TRUE(log.ContainsPart("Schedule Notification Body 5 "));

    f.engine.PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusGained, {}, 0, 0, 0});
    f.engine.Steps(1);
    EXPECT_TRUE(f.Stored().scheduled.empty());
    // Quitting counts as leaving too: the list emptied by the return of focus fills up again with
    // the same three.
    f.engine.RequestQuit();
    f.engine.Steps(1);
    EXPECT_EQ(f.Stored().scheduled.size(), 3u);

    // Once per run: a second start changes nothing.
    PellmarPushNotifications::PushNotificationsInitializer::Initialize({MakePush(2)}, f.device);
    EXPECT_EQ(f.Stored().scheduled.size(), 3u);
    EXPECT_EQ(engine::FindObjectsOfType<PushNotifications>().size(), 1u);
}

TEST(NotificationService, StartedFromANotificationItOpensThatWindowFiveSecondsLater) {
    struct Case {
        std::optional<int> launchedFrom;
        std::vector<UIWindow::WindowType> opened;
    };
    // Only 2 and 5 are ids the service itself lists, and each leads to its own window. An unknown
    // id and a normal start open nothing.
    const Case cases[] = {
        {2, {UIWindow::WindowType::Furnace}},
        {5, {UIWindow::WindowType::Lootbox}},
        {8, {}},             // not one of the game's
        {std::nullopt, {}},  // started normally
    };
    for (const auto& c : cases) {
        // An absent launch id is shown as -1 in failure messages.
        SCOPED_TRACE(c.launchedFrom ? *c.launchedFrom : -1);
        Fixture f;
        // Has to come before Initialize, which already looks at the launch: its intent line is
        // expected in the log before the engine has run.
        f.device->SetLaunchNotification(c.launchedFrom);
        auto service = f.Service();
        engine::LogCapture log;
        service->Initialize();
        EXPECT_TRUE(service->Initialized());
        EXPECT_TRUE(log.Contains("NotificationService initialized"));
        std::vector<int> ids;
        for (const auto& n : service->notifications()) ids.push_back(n->ID());
        EXPECT_EQ(ids, (std::vector<int>{2, 5}));
        if (c.launchedFrom) {
            EXPECT_TRUE(log.ContainsPart("IntentData: " + std::to_string(*c.launchedFrom) + " "));
        }
        // The two runs end at 4.9 and 5.1 seconds and so enclose the five-second delay. The ten
        // seconds after them show that the window opens once and not repeatedly.
        f.engine.RunSeconds(4.9f);
        EXPECT_TRUE(f.opened.empty());
        f.engine.RunSeconds(0.2f);
        EXPECT_EQ(f.opened, c.opened);
        f.engine.RunSeconds(10);
        EXPECT_EQ(f.opened, c.opened);
    }
}

// Id 2 comes twice. The exception must also leave the initializer marked as not initialized, so a
// failed start does not pass for the one start allowed per run.
TEST(PushNotifications, TwoNotificationsUnderOneIdAreAFault) {
    Fixture f;
    try {
        PellmarPushNotifications::PushNotificationsInitializer::Initialize({MakePush(2), MakePush(5), MakePush(2)}, f.device);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Notification with same ID already exists!");
    }
    EXPECT_FALSE(PellmarPushNotifications::PushNotificationsInitializer::IsInitialized());
}

}  // namespace
