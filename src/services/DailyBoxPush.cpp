#include "services/DailyBoxPush.h"

#include "platform/LocalTime.h"
#include "platform/Localization.h"
#include "shared/ILootboxRenewal.h"
#include "shared/ServiceLocator.h"

namespace Notifications {

using ::Scripts::Tools::Services::ServiceLocator;

std::string DailyBoxPush::Title() const { return platform::Localization::Instance().Get(TitleKey); }

std::string DailyBoxPush::Body() const { return platform::Localization::Instance().Get(BodyKey); }

PellmarPushNotifications::Clock::time_point DailyBoxPush::GetNextPushTime() const {
    // New boxes come when the set renews; while none is pending, tomorrow morning.
    if (ServiceLocator::IsRegistered<ILootboxRenewal>())
        if (const ILootboxRenewal* renewal = ServiceLocator::Resolve<ILootboxRenewal>())
            if (auto moment = renewal->PendingRenewal()) return *moment;
    return platform::LocalTime::TomorrowAt(platform::LocalTime::Now(), Hour, 0, 0);
}

}  // namespace Notifications
