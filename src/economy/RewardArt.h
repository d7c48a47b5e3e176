#pragma once
// The prizes' pictures: candies, a cake piece, a hint and an empty slot, at
// the size of a counter and at the size of the reward window; the badge of a
// skin just won and the rays behind a prize being shown. Painted when first
// asked for and kept in <data>/cache/reward-art.bin.
#include <filesystem>
#include <string>
#include <vector>

#include "economy/RewardsSprites.h"
#include "engine/Render.h"
#include "platform/PictureBook.h"
#include "shared/Reward.h"

class RewardArt {
public:
    enum class Size {
        Counter,  // 64 canvas units: a top bar, a price
        Window,   // 200 canvas units: the reward window, a lootbox prize
    };
    static constexpr float CounterUnits = 64;
    static constexpr float WindowUnits = 200;

    explicit RewardArt(std::filesystem::path cacheFile);
    static RewardArt& Get();
    static std::string CacheKey();

    // Candie, Cake, Hint or None; null for a skin (its preview is SkinArt's).
    engine::SpritePtr Prize(Reward::Prize prize, Size size);
    engine::SpritePtr NewBadge();  // the corner badge of a skin won, 96 units
    engine::SpritePtr Rays();      // soft rays to turn slowly behind a prize, 480 units

    // Every currency prize for RewardsSprites, at the reward window's size.
    std::vector<RewardsSprites::RewardSprite> Catalog();

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
