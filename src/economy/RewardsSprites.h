#pragma once
// The pictures of prizes and skins: one for every currency prize and one
// entry for every skin (its preview, and the rope material or the peg picture
// the board shows). Pictures drawn in code may come with a painter instead,
// and are painted the first time they are asked for.
#include <functional>
#include <vector>

#include "engine/Render.h"
#include "shared/MonoSingleton.h"
#include "shared/Reward.h"

class RewardsSprites : public MonoSingleton<RewardsSprites> {
public:
    struct RewardSprite {
        engine::SpritePtr sprite;
        Reward::Prize prize = Reward::Prize::None;
        std::function<engine::SpritePtr()> paint;  // when `sprite` is not made yet
    };

    struct VisualItem {
        std::int32_t id = 0;
        Reward::Prize type = Reward::Prize::Rope;  // Rope or Point
    };

    struct VisualItemExtended : VisualItem {
        engine::SpritePtr sprite;           // the preview, for a skin tile or a prize
        engine::MaterialPtr ropeMaterial;   // rope skins: what the board's ropes are drawn with
        engine::SpritePtr pointSprite;      // peg skins: the board's picture when it is not the preview
        std::function<engine::SpritePtr()> paintSprite;
        std::function<engine::MaterialPtr()> paintMaterial;
        std::function<engine::SpritePtr()> paintPointSprite;
    };

    std::vector<RewardSprite> rewardSprites;
    std::vector<VisualItemExtended> items;

    // The first picture of that prize; none is a fault: "cant find normal reward sprite {prize}".
    engine::SpritePtr GetNormalRewardSprite(Reward::Prize prize);
    // The preview of a skin. Not a skin type: "Cant return not skin type sprite";
    // no entry: "Cant find sprite for type {type} id {id}".
    engine::SpritePtr GetVisualItemSprite(Reward::Prize type, int id);
    // Whether the catalog has that skin (never fails).
    bool HasItem(Reward::Prize type, int id) { return Find(type, id) != nullptr; }
    // What the board draws for a skin; null when the catalog has no such skin.
    engine::MaterialPtr GetRopeSkin(int id);
    engine::SpritePtr GetPointSkin(int id);

private:
    VisualItemExtended* Find(Reward::Prize type, int id);
};
