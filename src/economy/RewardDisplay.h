#pragma once
// One prize as a picture and a line under it: a currency's amount, or "new"
// for a skin.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

namespace Scripts::LootBox {
class Reward;
}

class RewardDisplay : public engine::Component {
public:
    engine::Handle<engine::Image> display;
    engine::Handle<engine::GameObject> amount;  // holds the line
    engine::Handle<engine::Text> amountTmp;

    void Init(const Scripts::LootBox::Reward& reward);
};
