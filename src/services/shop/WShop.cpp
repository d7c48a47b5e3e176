#include "services/shop/WShop.h"

#include "engine/GameObject.h"
#include "platform/NetworkReachability.h"
#include "screens/UIBlocker.h"
#include "screens/UIWindow.h"
#include "screens/Utilities.h"
#include "shared/Extention.h"
#include "shared/Variables.h"

void WShop::ShowModal() {
    if (!platform::NetworkReachability::IsReachable()) Scripts::Tools::Utilities::ShowNoInternet();
}

void WShop::Open() {
    Window::Open();
    // Once the shop is up, so the notice's picture behind it holds the shop.
    Extention::DoLateAction(this, [this] {
        if (gameObject()->activeInHierarchy()) ShowModal();
    }, NoticeDelay);
}

void WShop::OnEnable() {
    Window::OnEnable();
    Variables::isBuyCompleted = false;
}

void WShop::OnDisable() {
    // An advert request may still be waiting behind the blocker.
    if (auto* blocker = HaldenCore::UI::Blocker::UIBlocker::Instance()) blocker->Unlock();
    Window::OnDisable();
    if (Variables::isBuyCompleted) return;
    // Without a network the candy offer's one way to pay needs one too: the shop has said so already.
    if (!platform::NetworkReachability::IsReachable()) return;
    // Only when the shop was closed, not when the game is being taken down.
    if (!gameObject()->activeSelf() && !gameObject()->destroyQueued())
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::CandieOffer, true, true);
}
