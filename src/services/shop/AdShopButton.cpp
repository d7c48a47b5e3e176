/*
 * Turns a click into free hints. The click gets the rewarded unit from the provider and shows an
 * advert; the reward callback credits the hints, marks the visit as a completed buy and closes the
 * shop. The button listens only between OnEnable and OnDisable.
 */
#include "services/shop/AdShopButton.h"

#include <string>

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "screens/UIWindow.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"
#include "shared/Bundle.h"
#include "shared/Variables.h"

void AdShopButton::OnEnable() {
    ViewUpdate();
    if (auto* b = view.button.get()) b->onClick.Connect(this, &AdShopButton::OnAdButtonClick);
}

void AdShopButton::OnDisable() {
    if (auto* b = view.button.get()) b->onClick.Disconnect(this, &AdShopButton::OnAdButtonClick);
}

void AdShopButton::ViewUpdate() {
    if (auto* text = view.hintAmount.get()) text->text = std::to_string(data.defaultHintAmount);
}

void AdShopButton::OnAdButtonClick() {
    // Without a network the provider has told the player and gives no unit.
    IRewarded* rewarded = _adsProvider ? _adsProvider->Rewarded() : nullptr;
    if (!rewarded) return;
    // The advert can outlast this button, so the callback holds a handle and does nothing once the
    // button is gone.
    engine::Handle<AdShopButton> self(this);
    rewarded->Show(RewardedType::FREE_HINT_FROM_SHOP, [self](RewardedType type) {
        if (self) self->OnAdsShowApproved(type);
    }, nullptr);
}

void AdShopButton::OnAdsShowApproved(RewardedType type) {
    if (type != RewardedType::FREE_HINT_FROM_SHOP) return;
    // Bundle takes cake, candie, hint in that order; the default amount gives (0, 0, 3).
    if (auto* local = _database.LocalDatabase()) local->UserDataContainer().UseBundle(Bundle(0, 0, data.defaultHintAmount));
    // This must be set before the window closes, because WShop::OnDisable opens the candy offer
    // when it is still false.
    Variables::isBuyCompleted = true;
    if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::Shop, true);
}
