#pragma once
// The furnace's notification: the cake is baked. It is due when the bake's
// countdown runs out, so a furnace that is not baking gives a moment that is
// not later than now, which the scheduler skips.
#include "services/NotificationInfo.h"

namespace Dorvik::Scripts::Notifications {

class FurnacePush : public PellmarPushNotifications::PayloadNotificationInfo {
public:
    static constexpr int Id = 2;
    static constexpr const char* TitleKey = "push_furnace_title";
    static constexpr const char* BodyKey = "push_furnace_body";
    static constexpr const char* Payload = "push_furnace_payload";

    int ID() const override { return Id; }
    std::string Title() const override;
    std::string Body() const override;
    bool Repeats() const override { return false; }
    PellmarPushNotifications::Clock::duration RepeatIntervalAndroidOnly() const override { return {}; }
    bool MustBeSent() const override { return true; }
    // Now plus what the furnace timer still counts (none registered, or no
    // time shown: nothing left).
    PellmarPushNotifications::Clock::time_point GetNextPushTime() const override;
    std::string IntentData() const override { return Payload; }
};

}  // namespace Dorvik::Scripts::Notifications
