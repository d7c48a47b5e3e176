/*
 * Fills the preview's picture, hint marker and amount text from one reward, skipping any widget
 * that is not set.
 */
#include "economy/BestReward.h"

#include <string>

#include "economy/PrizeSprites.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

void BestReward::DisplayBestReward(const Reward& reward, int index) {
    if (display) display->sprite = reward.IsRare() ? PrizeSprites::Item(reward.prize, index) : PrizeSprites::Normal(reward.prize);
    if (amount) amount->SetActive(reward.prize == Reward::Prize::Hint);
    if (amountTmp) amountTmp->text = std::to_string(reward.amount);
}
