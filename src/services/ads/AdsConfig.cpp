/*
 * Forwards pauses through a weak pointer, so an SDK already released is skipped.
 */
#include "services/ads/AdsConfig.h"

#include "platform/IAdsSdk.h"

void AdsConfig::OnApplicationPause(bool paused) {
    if (auto s = sdk.lock()) s->OnApplicationPause(paused);
}
