/*
 * Looks up prize and skin pictures in two lists and paints a missing one on first request. The
 * getters find an entry by a linear search and pass its field and painter through Made, which
 * stores the result in the entry for later calls.
 */
#include "economy/RewardsSprites.h"

#include <stdexcept>

#include "engine/Format.h"

namespace {
// Returns a reference to the field itself. With no painter, or one that gives null, the field
// stays null and a later call tries again.
template <typename Ptr>
const Ptr& Made(Ptr& field, const std::function<Ptr()>& paint) {
    if (!field && paint) field = paint();
    return field;
}
}  // namespace

// The pointer leads into `items`, so it holds only until that vector is changed. The first of any
// duplicates wins.
RewardsSprites::VisualItemExtended* RewardsSprites::Find(Reward::Prize type, int id) {
    for (auto& item : items)
        if (item.type == type && item.id == id) return &item;
    return nullptr;
}

engine::SpritePtr RewardsSprites::GetNormalRewardSprite(Reward::Prize prize) {
    for (auto& entry : rewardSprites)
        if (entry.prize == prize) return Made(entry.sprite, entry.paint);
    throw std::invalid_argument(engine::Format("cant find normal reward sprite {0}", Reward::ToString(prize)));
}

engine::SpritePtr RewardsSprites::GetVisualItemSprite(Reward::Prize type, int id) {
    if (type != Reward::Prize::Rope && type != Reward::Prize::Point)
        throw std::invalid_argument("Cant return not skin type sprite");
    if (VisualItemExtended* item = Find(type, id)) return Made(item->sprite, item->paintSprite);
    throw std::invalid_argument(engine::Format("Cant find sprite for type {0} id {1}", Reward::ToString(type), id));
}

engine::MaterialPtr RewardsSprites::GetRopeSkin(int id) {
    VisualItemExtended* item = Find(Reward::Prize::Rope, id);
    return item ? Made(item->ropeMaterial, item->paintMaterial) : nullptr;
}

engine::SpritePtr RewardsSprites::GetPointSkin(int id) {
    VisualItemExtended* item = Find(Reward::Prize::Point, id);
    if (!item) return nullptr;
    // A peg without a board picture of its own falls back to its preview.
    if (const auto& board = Made(item->pointSprite, item->paintPointSprite)) return board;
    return Made(item->sprite, item->paintSprite);
}
