/*
 * Fills a prize's picture and text, branching on IsRare: a skin's amount is its id, so it selects
 * the preview and is not printed. Parts that are not set are skipped.
 */
#include "economy/RewardDisplay.h"

#include <string>

#include "economy/RewardsSprites.h"
#include "platform/Localization.h"
#include "shared/Reward.h"

void RewardDisplay::Init(const Reward& reward) {
    RewardsSprites* sprites = RewardsSprites::Instance();
    if (reward.IsRare()) {
        if (amountTmp) amountTmp->text = platform::Localization::Instance().Get("reward_new");
        if (display && sprites) display->sprite = sprites->GetVisualItemSprite(reward.prize, reward.amount);
    } else {
        if (amountTmp) amountTmp->text = std::to_string(reward.amount);
        if (display && sprites) display->sprite = sprites->GetNormalRewardSprite(reward.prize);
    }
    if (amount) amount->SetActive(true);
}
