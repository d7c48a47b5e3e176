#pragma once
// The shop: free hints for a rewarded advert (AdShopButton). Leaving it
// without having obtained anything opens the candy offer.
#include "screens/Window.h"

class WShop : public Window {
public:
    // How long after opening the no-network notice comes (the shop shows 0.1 s after its open).
    static constexpr float NoticeDelay = 0.3f;

    // Without a network, tells the player so (the advert cannot come).
    void ShowModal();

    using Window::Open;
    void Open() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
