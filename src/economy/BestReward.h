#pragma once
// The lootbox's preview of the pack's best prize.
#include "engine/Object.h"
#include "shared/Reward.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BestReward {
public:
    engine::Handle<engine::Image> display;
    engine::Handle<engine::GameObject> amount;  // shown only for hints
    engine::Handle<engine::Text> amountTmp;

    // A skin shows its preview (`index` is its id); anything else its currency picture.
    void DisplayBestReward(const Reward& reward, int index);
};
