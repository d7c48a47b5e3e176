/*
 * Shows a level's candies and cakes counting up from zero. Each opening needs SetRewardAmount
 * first and then Open, because disabling the screen clears both amounts. The count runs in a
 * routine after a delay, and `type` decides which of the two texts take part.
 */
#include "economy/RewardScreen.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shared/Extention.h"

RewardScreen& RewardScreen::SetRewardAmount(std::int32_t candie, std::int32_t cake) {
    _candieAmount = candie;
    _cakeAmount = cake;
    return *this;
}

void RewardScreen::Open() {
    // Activated first, since GrowValue starts its routine only on an active, enabled screen.
    gameObject()->SetActive(true);
    GrowValue(GrowDelay, GrowTime);
}

void RewardScreen::Close() { gameObject()->SetActive(false); }

void RewardScreen::OnDisable() {
    _candieAmount = 0;
    _cakeAmount = 0;
}

void RewardScreen::GrowValue(float delay, float growSpeed) {
    if (_candieAmount == 0 && _cakeAmount == 0) {
        engine::Debug::LogError("Need setup reward use SetRewardAmount()");
        return;
    }
    // Until the count starts the texts read 0, not what the last level showed.
    if (type != RewardScreenType::soloCake && candieAmountTmp) candieAmountTmp->text = "0";
    if (type != RewardScreenType::soloCandie && cakeAmountTmp) cakeAmountTmp->text = "0";
    if (isActiveAndEnabled()) StartRoutine(GrowLater(delay, growSpeed));
}

engine::Routine RewardScreen::GrowLater(float delay, float growSpeed) {
    co_await engine::Wait(delay);
    // The amounts are read after the wait, so a change made during the delay is what gets counted
    // to.
    if (type != RewardScreenType::soloCake) Extention::DoGrowValue(candieAmountTmp, 0, _candieAmount, growSpeed);
    if (type != RewardScreenType::soloCandie) Extention::DoGrowValue(cakeAmountTmp, 0, _cakeAmount, growSpeed);
}

void RewardScreen::GrowCandieValue(std::int32_t from, std::int32_t to, float delay, float growSpeed) {
    // Without a delay no routine is needed, so this path also works on an inactive screen.
    if (delay <= 0) {
        Extention::DoGrowValue(candieAmountTmp, from, to, growSpeed);
        return;
    }
    if (isActiveAndEnabled()) StartRoutine(GrowCandieLater(from, to, delay, growSpeed));
}

engine::Routine RewardScreen::GrowCandieLater(std::int32_t from, std::int32_t to, float delay, float growSpeed) {
    co_await engine::Wait(delay);
    Extention::DoGrowValue(candieAmountTmp, from, to, growSpeed);
}
