// The game's notifications as the game leaves and comes back: the furnace's
// for the end of a running bake, the daily box's for the next morning, over
// the real furnace timer and the desktop's store.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "economy/EconomySceneSettings.h"
#include "economy/EconomyWorld.h"
#include "economy/FurnaceTimer.h"
#include "economy/InternetReward.h"
#include "economy/LootboxRenewal.h"
#include "frame/EventManager.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "frame/Events.h"
#include "platform/DesktopNotifications.h"
#include "services/NotificationService.h"
#include "support/TimeZone.h"

namespace {

using namespace std::chrono_literals;
using econtest::LocalMoment;
using platform::NotificationIntent;

struct NotificationWorld {
    econtest::EconomyWorld world;
    engine::Handle<InternetReward> furnace, lootbox;
    std::shared_ptr<platform::DesktopNotifications> device;
    std::unique_ptr<Notifications::NotificationService> service;

    explicit NotificationWorld(platform::DeviceClock::TimePoint start) {
        world.clock.Set(start);
        world.build = [this] {
            engine::GameObject* timed = engine::GameObject::Create("FurnaceReward");
            furnace = timed->AddComponent<InternetReward>();
            EconomySceneSettings::ConfigureFurnaceReward(*furnace);
            furnace->isLocal = true;  // the device clock the test moves
            timed->AddComponent<FurnaceTimer>();
            engine::GameObject* renewal = engine::GameObject::Create("LootboxRenewal");
            lootbox = renewal->AddComponent<InternetReward>();
            EconomySceneSettings::ConfigureLootboxReward(*lootbox);
            renewal->AddComponent<LootboxRenewal>();
        };
        world.Start();
        device = std::make_shared<platform::DesktopNotifications>(
            platform::DesktopNotifications::Options{world.DataFolder() / platform::DesktopNotifications::FileName, "", ""});
        service = std::make_unique<Notifications::NotificationService>(device);
        service->Initialize();
        world.Frames(1);
    }
    ~NotificationWorld() { service.reset(); }

    // Losing focus stands for leaving the game and gaining it for coming back. The event is pushed
    // as input, so a frame has to run before its effect can be checked.
    void Focus(bool has) {
        world.engine().PushInput(
            engine::InputEvent{has ? engine::InputEvent::Kind::FocusGained : engine::InputEvent::Kind::FocusLost, {}, 0, 0, 0});
        world.Frames(1);
    }
    std::vector<NotificationIntent> Scheduled() const { return device->store().Read()->scheduled; }
    std::optional<NotificationIntent> Find(int id) const {
        for (const auto& e : Scheduled())
            if (e.id == id) return e;
        return std::nullopt;
    }
};

TEST(GameNotifications, LeavingSchedulesTheBakesEndAndTomorrowMorningsBoxesAndComingBackCancelsThem) {
    const struct Case {
        const char* name;
        platform::DeviceClock::TimePoint leaving;
        std::optional<std::chrono::minutes> bakeStartedAgo;  // none: no bake
        bool furnaceScheduled;
        // Time from `leaving` to the expected 08:00. From 23:30 it is 8 h 30 min; from 00:30 it is
        // 7 h 30 min to the same morning plus 24 h, so 31 h 30 min.
        std::chrono::minutes dailyBoxIn;
    } cases[] = {
        {"a bake runs, late evening", LocalMoment(23, 30, 0), 5min, true, 8h + 30min},
        // The same morning's 08:00 is skipped.
        {"no bake, after midnight", LocalMoment(0, 30, 0, 23), std::nullopt, false, 31h + 30min},
        {"the bake has finished", LocalMoment(23, 30, 0), 25min, false, 8h + 30min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the clock early by the bake's age, so that the Advance below ends exactly at
        // `leaving`. In the first case the bake starts at 23:25 and ends at 23:45, so the player
        // leaves at 23:30 with 15 minutes to go; in the third it starts at 23:05 and is over at
        // 23:25.
        NotificationWorld w(c.leaving - c.bakeStartedAgo.value_or(0min));
        // Taken before the clock moves, since the bake starts at this moment.
        const auto bakeEnd = w.world.clock.Now() + std::chrono::minutes(EconomySceneSettings::FurnaceBakeMinutes);
        if (c.bakeStartedAgo) {
            w.furnace->BtnEvent();
            w.world.Frames(1);
            // The player is away for a while and comes back: the countdown is taken from the clock again.
            w.Focus(false);
            w.world.clock.Advance(*c.bakeStartedAgo);
            w.Focus(true);
        }
        EXPECT_TRUE(w.Scheduled().empty());

        w.Focus(false);
        // Id 5 is the daily box's notification, id 2 the furnace's.
        const auto daily = w.Find(5);
        ASSERT_TRUE(daily);
        EXPECT_EQ(daily->channel, "channel_id");
        EXPECT_EQ(daily->notification.title, "New boxes are here");
        EXPECT_EQ(daily->notification.body, "Nine fresh boxes are waiting. Open one today!");
        EXPECT_EQ(daily->notification.fireTime - c.leaving, c.dailyBoxIn);
        EXPECT_FALSE(daily->notification.repeatInterval);
        const auto furnace = w.Find(2);
        EXPECT_EQ(furnace.has_value(), c.furnaceScheduled);
        if (furnace) {
            EXPECT_EQ(furnace->notification.title, "Your cake is baked!");
            EXPECT_EQ(furnace->notification.body, "Come and take your cake piece out of the oven.");
            // The countdown shows whole seconds, the one running taken off.
            EXPECT_LE(furnace->notification.fireTime, bakeEnd);
            EXPECT_GE(furnace->notification.fireTime, bakeEnd - 1s);
        }
        // Kept for the quit below, which has to schedule the same number again.
        const std::size_t count = w.Scheduled().size();
        EXPECT_EQ(count, c.furnaceScheduled ? 2u : 1u);

        w.Focus(true);
        EXPECT_TRUE(w.Scheduled().empty());
        // Quitting schedules them as leaving does.
        w.world.engine().RequestQuit();
        w.world.Frames(1);
        EXPECT_EQ(w.Scheduled().size(), count);
    }
}

TEST(GameNotifications, TheDailyBoxNotificationFallsOnTheRenewalWhileOneIsPending) {
    testsupport::TimeZone zone(testsupport::Berlin);
    const struct Case {
        const char* name;
        platform::DeviceClock::TimePoint leaving;
        std::optional<std::chrono::minutes> openedAgo;  // the set's first box; none: nothing opened
        std::chrono::minutes dailyBoxIn;
        const char* zoneThen = nullptr;                 // the zone the player leaves in, when it changed
    } cases[] = {
        // The renewal comes this morning, and so does the notification.
        {"after midnight, a box opened", LocalMoment(0, 30, 0, 23), 10min, 7h + 30min},
        {"in the morning, a box opened", LocalMoment(9, 0, 0), 10min, 23h},
        // No renewal pending: new boxes tomorrow morning, as always.
        {"after midnight, nothing opened", LocalMoment(0, 30, 0, 23), std::nullopt, 31h + 30min},
        {"in the morning, nothing opened", LocalMoment(9, 0, 0), std::nullopt, 23h},
        // Opened in Berlin at 00:20, left in Tokyo at 08:30: that morning's 08:00 has renewed the set there.
        {"after a trip", LocalMoment(0, 30, 0, 23), 10min, 23h + 30min, testsupport::Tokyo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zone.Set(testsupport::Berlin);
        NotificationWorld w(c.leaving - c.openedAgo.value_or(0min));
        if (c.openedAgo) {
            events::Publish<events::FirstOpen>();
            w.world.clock.Advance(*c.openedAgo);
        }
        if (c.zoneThen) zone.Set(c.zoneThen);
        w.Focus(false);
        const auto daily = w.Find(5);
        ASSERT_TRUE(daily);
        EXPECT_EQ(daily->notification.fireTime - c.leaving, c.dailyBoxIn);
        if (c.openedAgo && !c.zoneThen) {
            EXPECT_EQ(daily->notification.fireTime, w.lootbox->PendingMoment());
        }
    }
}

}  // namespace
