#include "economy/FurnaceActionListener.h"

#include "economy/FurnaceControl.h"
#include "platform/LocalTime.h"
#include "platform/StoredMoment.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"

namespace {

Scripts::Telemetry::IAnalytics* Logger() {
    AnalyticsAccessor* accessor = AnalyticsAccessor::Instance();
    return accessor ? accessor->AnalyticsLogger() : nullptr;
}

}  // namespace

void FurnaceActionListener::Awake() {
    FurnaceControl::OnStartBake.Connect(this, &FurnaceActionListener::BakeBegun);
    FurnaceControl::OnClaim.Connect(this, &FurnaceActionListener::Claimed);
}

void FurnaceActionListener::OnDestroy() {
    FurnaceControl::OnStartBake.Disconnect(this, &FurnaceActionListener::BakeBegun);
    FurnaceControl::OnClaim.Disconnect(this, &FurnaceActionListener::Claimed);
}

void FurnaceActionListener::BakeBegun() {
    platform::StoredMoment::Store(FurnaceControl::BakeStarted, control ? control->ClockNow() : platform::LocalTime::Now());
    if (auto* logger = Logger()) logger->LogFurnaceStart();
}

void FurnaceActionListener::Claimed() {
    if (auto* logger = Logger())
        logger->LogFurnaceEnd(FurnaceControl::GetBakeDelay(control ? control->ClockNow() : platform::LocalTime::Now()));
}
