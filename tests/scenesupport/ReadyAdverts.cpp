/*
 * Brings a rewarded-adverts provider to the point where an advert can be shown, answering its
 * connectivity check and finishing the SDK's start by script.
 */
#include "scenesupport/ReadyAdverts.h"

#include "platform/NetworkReachability.h"

namespace testsupport {

ReadyAdverts::ReadyAdverts() : provider(std::make_unique<AdsProvider>(sdk, "7e3c0d42a")) {
    provider->Construct(checker);
    platform::NetworkReachability::Follow(checker);
    checker->network = platform::ConnectivityStatus::Connected;
    provider->Initialize();
    checker->AnswerCheck();
    sdk->CompleteInitialization();
    sdk->available = true;
}

ReadyAdverts::~ReadyAdverts() {
    // Released while the reachability it was started with is still installed.
    provider.reset();
    platform::NetworkReachability::Install(nullptr);
}

}  // namespace testsupport
