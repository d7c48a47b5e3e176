/*
 * Answers whether there is a network in two ways: at once from the platform's own report, or later
 * through a checker that signals its result. Failures other than the silent test's go to
 * ShowNoInternet, which does nothing when there is no modal holder or no info modal.
 */
#include "screens/Utilities.h"

#include <memory>
#include <optional>

#include "engine/Signal.h"
#include "platform/IConnectivityChecker.h"
#include "platform/NetworkReachability.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"

namespace Scripts::Tools {

void Utilities::ShowNoInternet() {
    UIModal* modals = UIModal::Instance();
    if (InfoModal* info = modals ? modals->infoModal.get() : nullptr) info->OpenModal(nullptr, NoInternetKey);
}

bool Utilities::SimpleHasConnection() {
    if (platform::NetworkReachability::IsReachable()) return true;
    ShowNoInternet();
    return false;
}

bool Utilities::SimpleHasConnectionSilent() { return platform::NetworkReachability::IsReachable(); }

void Utilities::HasConnection(platform::IConnectivityChecker& checker, std::function<void(bool)> done) {
    using Handler = engine::Signal<platform::ConnectivityStatus>::Handler;
    // The handler takes itself off the signal when the answer comes.
    auto slot = std::make_shared<std::optional<Handler>>();
    platform::IConnectivityChecker* source = &checker;
    Handler handler = Handler::Anonymous([source, slot, done = std::move(done)](platform::ConnectivityStatus status) {
        if (!slot->has_value()) return;
        // Emptying the slot makes the answer a one-time one and breaks the ring in which handler
        // and slot keep each other alive.
        Handler self = std::move(**slot);
        slot->reset();
        source->checkFinished.Disconnect(self);
        const bool connected = status == platform::IConnectivityChecker::Connected;
        if (!connected) ShowNoInternet();
        if (done) done(connected);
    });
    *slot = handler;
    checker.checkFinished.Connect(handler);
    // Comes last, so that even an answer given inside this call finds the handler connected and
    // the slot filled.
    checker.CheckNow();
}

}  // namespace Scripts::Tools
