#pragma once
// The shop: free hints for a rewarded advert (AdShopButton). Leaving it
// without having obtained anything opens the candy offer.
#include "screens/Window.h"

class WShop : public Window {
public:
    // Without a network, tells the player so (the advert cannot come).
    void ShowModal();

    using Window::Open;
    void Open() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
