/*
 * Pays the player for a watched advert and then closes itself. Watch, heard only while the window
 * is enabled, gives the advert two callbacks: OnReward credits the bundle and shows the prize
 * later, OnClose closes the window. Both ignore adverts of another type.
 */
#include "economy/WCandieOffer.h"

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/RewardExtention.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "screens/UIWindow.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"
#include "shared/Extention.h"

void WCandieOffer::Open(bool isDefault) {
    Window::Open();
    // One caption shows at a time: false hides the default and shows zeroCoinText.
    if (auto* go = defaultText.get()) go->SetActive(isDefault);
    if (auto* go = zeroCoinText.get()) go->SetActive(!isDefault);
}

void WCandieOffer::OnEnable() {
    Window::OnEnable();
    if (auto* b = watch.get()) b->onClick.Connect(this, &WCandieOffer::Watch);
}

void WCandieOffer::OnDisable() {
    if (auto* b = watch.get()) b->onClick.Disconnect(this, &WCandieOffer::Watch);
    Window::OnDisable();
}

void WCandieOffer::Watch() {
    IRewarded* rewarded = _ads ? _ads->Rewarded() : nullptr;
    if (!rewarded) return;
    // The advert may finish after this window is gone; the handle then tests false and the
    // callback does nothing.
    engine::Handle<WCandieOffer> self(this);
    rewarded->Show(
        RewardedType::CANDIES_OFFER,
        [self](RewardedType type) {
            if (self) self->OnReward(type);
        },
        [self](RewardedType type) {
            if (self) self->OnClose(type);
        });
}

void WCandieOffer::OnReward(RewardedType type) {
    if (type != RewardedType::CANDIES_OFFER) return;
    // Paid at once, so a game closed before the prize shows keeps its candies.
    if (auto bundle = Extention::NonRareRewardToBundle(_reward))
        if (auto* local = Database.LocalDatabase()) local->UserDataContainer().UseBundle(*bundle);
    // The delayed step captures this copy, so it does not read the window's fields a second later.
    const Reward prize = _reward;
    Extention::DoLateAction(this, [prize] {
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Reward, prize, false);
    }, RewardDelay);
}

void WCandieOffer::OnClose(RewardedType type) {
    if (type != RewardedType::CANDIES_OFFER) return;
    engine::Handle<WCandieOffer> self(this);
    engine::Engine::Current().scheduler().AfterFrames(1, [self] {
        // The window may have been hidden or destroyed during the frame waited.
        if (self && self->gameObject()->activeInHierarchy()) self->CloseWindow();
    });
}
