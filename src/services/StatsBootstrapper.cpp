/*
 * Starts the statistics SDK either at once or from the answer to the tracking request. In the
 * second case Initialized stays false until the player has answered.
 */
#include "services/StatsBootstrapper.h"

namespace Tools::StatsSupport {

StatsBootstrapper::StatsBootstrapper(std::shared_ptr<platform::IStatsSdk> sdk, bool asksTrackingPermission)
    : _sdk(std::move(sdk)), _asks(asksTrackingPermission) {}

StatsBootstrapper::~StatsBootstrapper() { *_alive = false; }

void StatsBootstrapper::Initialize() {
    if (!_asks) {
        _sdk->Initialize();
        _initialized = true;
        return;
    }
    // The answer may come after this object is destroyed; the shared flag outlives it and stops
    // the call.
    std::shared_ptr<bool> alive = _alive;
    _sdk->RequestTrackingPermission([this, alive](platform::TrackingAuthorization answer) {
        if (*alive) OnTrackingAnswer(answer);
    });
}

void StatsBootstrapper::OnTrackingAnswer(platform::TrackingAuthorization) {
    _sdk->Initialize();
    _initialized = true;
}

}  // namespace Tools::StatsSupport
