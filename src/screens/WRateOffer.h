#pragma once
// The rating offer: "do you like the game?", with one button to the store.
// Once the player has pressed it, the offer never shows again.
#include "engine/Object.h"
#include "screens/Window.h"

namespace engine {
class Button;
}

class WRateOffer : public Window {
public:
    static constexpr const char* _isRateClickPrefs = "RateUsAlreadyClicked";

    engine::Handle<engine::Button> rateUs;

    static bool IsRated();
    // After a rating only the back block the open put up goes; nothing shows.
    void Open() override;
    void OnRateClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
