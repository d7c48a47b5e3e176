#pragma once
// The lootbox window's pictures: a box closed, opened and the rare one that
// holds a skin, and the badge of a box opened by watching an advert. Painted
// when first asked for and kept in <data>/cache/lootbox-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"

class LootboxArt {
public:
    enum class Box { Closed, Opened, Rare };
    static constexpr float BoxUnits = 240;  // drawn at twice that
    static constexpr float BadgeUnits = 72;

    explicit LootboxArt(std::filesystem::path cacheFile);
    static LootboxArt& Get();
    static std::string CacheKey();

    engine::SpritePtr BoxPicture(Box box);
    engine::SpritePtr AdBadge();  // a little screen with a play sign

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
