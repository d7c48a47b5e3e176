#include "economy/FurnaceActionListener.h"

#include "economy/FurnaceControl.h"
#include "platform/StoredMoment.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"

namespace {

Scripts::Telemetry::IAnalytics* Logger() {
    AnalyticsAccessor* accessor = AnalyticsAccessor::Instance();
    return accessor ? accessor->AnalyticsLogger() : nullptr;
}

}  // namespace

FurnaceActionListener::FurnaceActionListener(std::function<platform::LocalTime::TimePoint()> clock) : _clock(std::move(clock)) {
    if (!_clock) _clock = [] { return platform::LocalTime::Now(); };
    FurnaceControl::OnStartBake.Connect(this, &FurnaceActionListener::OnStartBake);
    FurnaceControl::OnClaim.Connect(this, &FurnaceActionListener::OnClaim);
}

FurnaceActionListener::~FurnaceActionListener() {
    FurnaceControl::OnStartBake.Disconnect(this, &FurnaceActionListener::OnStartBake);
    FurnaceControl::OnClaim.Disconnect(this, &FurnaceActionListener::OnClaim);
}

void FurnaceActionListener::OnStartBake() {
    platform::StoredMoment::Store(FurnaceControl::BakeStarted, _clock());
    if (auto* logger = Logger()) logger->LogFurnaceStart();
}

void FurnaceActionListener::OnClaim() {
    if (auto* logger = Logger()) logger->LogFurnaceEnd(FurnaceControl::GetBakeDelay(_clock()));
}
