/*
 * Ties the furnace's static signals to the preferences and to analytics for as long as the
 * listener lives. The start moment is written even when there is no logger, because GetBakeDelay
 * reads it back at the claim.
 */
#include "economy/FurnaceActionListener.h"

#include "economy/FurnaceControl.h"
#include "economy/TimeRewardExtension.h"
#include "platform/PlayerPrefs.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"

namespace {

Scripts::Telemetry::IAnalytics* Logger() {
    AnalyticsAccessor* accessor = AnalyticsAccessor::Instance();
    return accessor ? accessor->AnalyticsLogger() : nullptr;
}

}  // namespace

FurnaceActionListener::FurnaceActionListener() {
    FurnaceControl::OnStartBake.Connect(this, &FurnaceActionListener::OnStartBake);
    FurnaceControl::OnClaim.Connect(this, &FurnaceActionListener::OnClaim);
}

// The signals are static and outlive this object, so both connections made in the constructor must
// be undone here.
FurnaceActionListener::~FurnaceActionListener() {
    FurnaceControl::OnStartBake.Disconnect(this, &FurnaceActionListener::OnStartBake);
    FurnaceControl::OnClaim.Disconnect(this, &FurnaceActionListener::OnClaim);
}

void FurnaceActionListener::OnStartBake() {
    platform::PlayerPrefs::SetString(FurnaceControl::BakeStarted, TimeRewardExtension::ToNormalizeString(platform::LocalTime::Now()));
    if (auto* logger = Logger()) logger->LogFurnaceStart();
}

void FurnaceActionListener::OnClaim() {
    if (auto* logger = Logger()) logger->LogFurnaceEnd(FurnaceControl::GetBakeDelay());
}
