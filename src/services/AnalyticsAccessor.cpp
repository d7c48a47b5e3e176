/*
 * Picks the logger once the back end's dependency check has answered: the real one when all is
 * available, the mock otherwise. The first accessor to initialize becomes the shared instance and
 * stays so until it is destroyed.
 */
#include "services/AnalyticsAccessor.h"

#include "engine/Debug.h"
#include "platform/IAnalyticsBackend.h"
#include "services/Analytics.h"
#include "services/AnalyticsMock.h"

AnalyticsAccessor::AnalyticsAccessor() = default;
AnalyticsAccessor::~AnalyticsAccessor() = default;

const char* AnalyticsAccessor::NameOf(NavigationType type) {
    switch (type) {
        case NavigationType::lobby: return "lobby";
        case NavigationType::pack: return "pack";
        case NavigationType::win: return "win";
        case NavigationType::leave: return "leave";
    }
    return "?";
}

void AnalyticsAccessor::Initialize() {
    if (!s_instance) s_instance = this;
    // No back end is treated as a failed check, so a logger exists in this case too.
    if (!backend) {
        OnChecked(false, "no back-end");
        return;
    }
    // The answer may come after this object is gone; the handle is then empty and the answer is
    // dropped.
    engine::Handle<AnalyticsAccessor> self(this);
    backend->CheckAndFixDependencies([self](platform::AnalyticsDependencyStatus status) {
        if (self) self->OnChecked(status == platform::AnalyticsDependencyStatus::Available, platform::ToString(status));
    });
}

void AnalyticsAccessor::OnChecked(bool available, const char* status) {
    if (available) {
        _logger = std::make_unique<Scripts::Telemetry::Analytics>(backend);
    } else {
        engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") + status);
        _logger = std::make_unique<Scripts::Telemetry::AnalyticsMock>();
    }
    _logger->Initialize();
    // Set last, when the logger is in place and its own Initialize has run.
    _initialized = true;
}

void AnalyticsAccessor::OnDestroy() {
    // Only the holder gives up the shared place, so destroying a second accessor leaves the first
    // in use.
    if (s_instance == this) s_instance.reset();
}
