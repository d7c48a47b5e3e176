#include "app/dev/WindowsDemo.h"

#include "engine/Graphic.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/IConnectivityChecker.h"
#include "screens/EscSupport.h"
#include "screens/InfoModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/IRewarded.h"
#include "services/ads/RewardedUnit.h"
#include "shared/Bundle.h"
#include "shared/Extention.h"

namespace app {

using HaldenCore::UI::Blocker::UIBlocker;

void WindowsDemo::Start() {
    if (ads) ads->Initialize();
    if (!startWith.empty()) {
        engine::Handle<WindowsDemo> self(this);
        std::string name = startWith;
        Extention::DoLateAction(this, [self, name] {
            if (self) self->Run(name);
        }, 2.0f);
    }
}

void WindowsDemo::OnDestroy() {
    _pending = nullptr;
    ads.reset();
    checker.reset();
}

void WindowsDemo::Update() {
    auto* s = status.get();
    if (!s || !ads) return;
    std::string text;
    const AdsProvider& p = *ads;
    if (p.initializationCompleted()) text = "Adverts ready";
    else if (p.startRequested()) text = "Adverts starting";
    else text = "Adverts wait for a network";
    text += checker && checker->status() == platform::ConnectivityStatus::NotConnected ? " \xC2\xB7 offline" : " \xC2\xB7 online";
    if (!_advertsAvailable) text += " \xC2\xB7 none to show";
    s->text = text;
    // A request that ended without its reward says so once.
    if (_pending && _pending->Canceled) {
        _pending = nullptr;
        Say("Cancelled: no reward");
    }
}

void WindowsDemo::Say(const std::string& text) {
    if (auto* r = result.get()) r->text = text;
}

void WindowsDemo::OpenBundle(int candies, int hints) {
    if (UIWindow* w = UIWindow::Instance()) w->OpenWindow(UIWindow::WindowType::ShopBundle, Bundle(0, candies, hints));
}

void WindowsDemo::ShowInfo() {
    UIModal* modals = UIModal::Instance();
    if (InfoModal* info = modals ? modals->infoModal.get() : nullptr) info->OpenModal(nullptr, "modals_notEnough");
}

void WindowsDemo::Back() {
    if (EscSupport* esc = EscSupport::Instance()) esc->EscHandler();
}

void WindowsDemo::LockBlocker() {
    UIBlocker* blocker = UIBlocker::Instance();
    if (!blocker) return;
    engine::Handle<WindowsDemo> self(this);
    Say("Waiting: close it, or it ends in 10 s");
    blocker->SetInterruptDelay(10)
        .OnClose([self] {
            if (self) self->Say("The wait was closed");
        })
        .OnInterrupt([self] {
            if (self) self->Say("The wait timed out");
        })
        .Lock();
}

void WindowsDemo::WatchAdvert() {
    if (!ads) return;
    IRewarded* rewarded = ads->Rewarded();
    if (!rewarded) {
        Say("No advert: no network, or the adverts have not started");
        return;
    }
    engine::Handle<WindowsDemo> self(this);
    Say("Asked for an advert\xE2\x80\xA6");
    rewarded->Show(
        RewardedType::FREE_HINT,
        [self](RewardedType type) {
            if (!self || type != RewardedType::FREE_HINT) return;
            self->_pending = nullptr;
            self->Say("Watched to the end: a free hint earned");
        },
        [self](RewardedType) {
            if (self) self->Say("The advert closed");
        });
    _pending = dynamic_cast<RewardedUnit*>(rewarded);
}

void WindowsDemo::ToggleAdverts() {
    auto* sdk = ads ? dynamic_cast<platform::DesktopAdsSdk*>(ads->sdk().get()) : nullptr;
    if (!sdk) return;
    _advertsAvailable = !_advertsAvailable;
    sdk->SetAvailable(_advertsAvailable);
    Say(_advertsAvailable ? "Adverts load again" : "No advert will load now");
}

bool WindowsDemo::Run(const std::string& name) {
    if (name == "bundle") OpenBundle(250, 3);
    else if (name == "candies") OpenBundle(120, 0);
    else if (name == "info") ShowInfo();
    else if (name == "dialog" || name == "back") Back();
    else if (name == "blocker") LockBlocker();
    else if (name == "advert") WatchAdvert();
    else return false;
    return true;
}

}  // namespace app
