/*
 * Logs the start and answers permission requests through the scheduler, so the listener is not
 * called from inside the request.
 */
#include "platform/DesktopStatsSdk.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace platform {

void DesktopStatsSdk::Initialize() {
    _initialized = true;
    engine::Debug::Log("Statistics: started (the desktop keeps no statistics)");
}

void DesktopStatsSdk::RequestTrackingPermission(std::function<void(TrackingAuthorization)> listener) {
    engine::Engine::Current().scheduler().PostToMainThread([listener = std::move(listener)] {
        // Calling an empty std::function would throw, so a missing listener is passed over.
        if (listener) listener(TrackingAuthorization::NotDetermined);
    });
}

}  // namespace platform
