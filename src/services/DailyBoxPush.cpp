/*
 * Looks its texts up by key at each call, so they come from the localization as it is then.
 */
#include "services/DailyBoxPush.h"

#include "platform/LocalTime.h"
#include "platform/Localization.h"

namespace Notifications {

std::string DailyBoxPush::Title() const { return platform::Localization::Instance().Get(TitleKey); }

std::string DailyBoxPush::Body() const { return platform::Localization::Instance().Get(BodyKey); }

PellmarPushNotifications::Clock::time_point DailyBoxPush::GetNextPushTime() const {
    // Tomorrow holds even before eight: asked on Monday at 07:00, it gives Tuesday 08:00.
    return platform::LocalTime::TomorrowAt(platform::LocalTime::Now(), Hour, 0, 0);
}

}  // namespace Notifications
