#include "services/FurnacePush.h"

#include <chrono>

#include "platform/LocalTime.h"
#include "platform/Localization.h"
#include "shared/IFurnaceTimer.h"
#include "shared/ServiceLocator.h"

namespace Dorvik::Scripts::Notifications {

using ::Scripts::Tools::Services::ServiceLocator;

std::string FurnacePush::Title() const { return platform::Localization::Instance().Get(TitleKey); }

std::string FurnacePush::Body() const { return platform::Localization::Instance().Get(BodyKey); }

PellmarPushNotifications::Clock::time_point FurnacePush::GetNextPushTime() const {
    const auto now = platform::LocalTime::Now();
    // A scene without a furnace (a level tool, the showcase) has nothing baking.
    if (!ServiceLocator::IsRegistered<IFurnaceTimer>()) return now;
    const IFurnaceTimer* timer = ServiceLocator::Resolve<IFurnaceTimer>();
    const std::optional<float> rest = timer ? timer->RestSeconds() : std::nullopt;
    if (!rest || *rest <= 0) return now;
    // Whole milliseconds: a float's seconds cast straight to nanoseconds fall short of whole seconds.
    return now + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(*rest));
}

}  // namespace Dorvik::Scripts::Notifications
