/*
 * Shows the rate offer only until its button has been tapped once, which is remembered in the
 * player prefs.
 */
#include "screens/WRateOffer.h"

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "platform/PlayerPrefs.h"
#include "screens/SettingApi.h"
#include "screens/UIWindow.h"

bool WRateOffer::IsRated() { return platform::PlayerPrefs::GetInt(_isRateClickPrefs, 0) > 0; }

void WRateOffer::Open() {
    if (!IsRated()) {
        Window::Open();
        return;
    }
    // The opener may have put up the back block and taken the picture already; a refused opening
    // must undo both, or the block would stay with no window to close.
    if (UIWindow* windows = UIWindow::Instance()) windows->Unblock();
    if (engine::BlurredImage* picture = blur.get()) picture->Release();
}

void WRateOffer::OnRateClick() {
    engine::Debug::Log("Clicked");
    // Stored first: the tap itself counts as rated, whatever follows.
    platform::PlayerPrefs::SetInt(_isRateClickPrefs, 1);
    CloseWindow();
    SettingApi::RateUs(true);
}

void WRateOffer::OnEnable() {
    Window::OnEnable();
    if (auto* b = rateUs.get()) b->onClick.Connect(this, &WRateOffer::OnRateClick);
}

void WRateOffer::OnDisable() {
    if (auto* b = rateUs.get()) b->onClick.Disconnect(this, &WRateOffer::OnRateClick);
    Window::OnDisable();
}
