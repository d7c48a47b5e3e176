#pragma once
// The daily lootbox's notification: new boxes when the lootbox's set renews
// (ILootboxRenewal), or, while no renewal is pending, tomorrow morning at
// 08:00 local time (so going to the background at 00:30 skips that morning).
#include "services/NotificationInfo.h"

namespace Notifications {

class DailyBoxPush : public PellmarPushNotifications::PayloadNotificationInfo {
public:
    static constexpr int Id = 5;
    static constexpr const char* TitleKey = "push_daily_box_title";
    static constexpr const char* BodyKey = "push_daily_box_body";
    static constexpr const char* Payload = "push_daily_box_payload";
    static constexpr int Hour = 8;

    int ID() const override { return Id; }
    std::string Title() const override;
    std::string Body() const override;
    bool Repeats() const override { return false; }
    PellmarPushNotifications::Clock::duration RepeatIntervalAndroidOnly() const override { return {}; }
    bool MustBeSent() const override { return true; }
    PellmarPushNotifications::Clock::time_point GetNextPushTime() const override;
    std::string IntentData() const override { return Payload; }
};

}  // namespace Notifications
