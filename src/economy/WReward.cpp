/*
 * Shows one prize and, after a rare one, brings up the rating offer. Enabling puts the animation
 * in its still state, so Animate has to come after the window is shown.
 */
#include "economy/WReward.h"

#include "economy/RewardDisplay.h"
#include "screens/UIWindow.h"
#include "shared/Extention.h"

engine::Signal<> WReward::RewardTaken;

void WReward::OnEnable() {
    Window::OnEnable();
    if (parts) parts->SetActive(false);
    if (animator) {
        animator->Play("RewardFly", 0);
        animator->SetBool("Animate", false);
    }
    RewardTaken();
}

void WReward::OnDisable() {
    _cacheReward.reset();
    Window::OnDisable();
}

void WReward::Open(const Reward& reward) {
    Window::Open();
    _cacheReward = reward;
    if (Display) Display->Init(reward);
}

void WReward::Animate() {
    if (parts) parts->SetActive(true);
    if (animator) animator->SetBool("Animate", true);
}

void WReward::CloseWindow() {
    // Checked before the base close, because disabling the window clears _cacheReward.
    if (_cacheReward && _cacheReward->IsRare()) {
        Extention::DoLateAction(this, [] {
            if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::RateUsOffer, true);
        }, RateUsDelay);
    }
    Window::CloseWindow();
}
