#pragma once
// A bonus pack's panel: while the pack is closed it carries the button that
// buys it with cake pieces at the pack's price.
#include "engine/Object.h"
#include "frame/Events.h"
#include "screens/PackPanel.h"
#include "screens/PackPurchaseButton.h"

class PurchasablePackPanel : public PackPanel {
public:
    engine::Handle<UIWindows::WindowParts::PackPurchaseButton> packPurchaseButton;

    // The pack's price in cake pieces; an id the price table lacks is a fault.
    static int Price(const std::string& id);
    void UpdatePurchasableButton(const events::UpdateAmount& e);
    void UpdatePurchasableButton();
    // Buys the pack when the cake pieces are there; otherwise sends the player
    // to the furnace, where they are baked.
    void Purchase();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOpen();
    SubscriptionList _purchaseSubscriptions;
};
