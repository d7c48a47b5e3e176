#pragma once
// Rewarded adverts started over a network and ready to show, on the scripted
// SDK and connectivity checker, for tests of what an advert pays.
#include <memory>

#include "platform/ScriptedAdsSdk.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "services/ads/AdsProvider.h"

namespace testsupport {

struct ReadyAdverts {
    ReadyAdverts();
    ~ReadyAdverts();
    ReadyAdverts(const ReadyAdverts&) = delete;
    ReadyAdverts& operator=(const ReadyAdverts&) = delete;

    std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
    std::shared_ptr<platform::ScriptedConnectivityChecker> checker = std::make_shared<platform::ScriptedConnectivityChecker>();
    std::unique_ptr<AdsProvider> provider;
};

}  // namespace testsupport
