#pragma once
// The main menu's and the bars' pictures: the counter chips of the top bar,
// the bottom bar's buttons and its plate, and the game's logo. Painted when
// first asked for and kept in <data>/cache/menu-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"
#include "shared/Bank.h"

class MenuArt {
public:
    enum class BarButton { Play, Shop, Settings, Skins, Lootbox, Furnace, Cakes };
    static constexpr int BarButtonCount = 7;

    // Canvas units each is drawn for (pixels are twice that, the logo's 1.6 times).
    static constexpr float ChipHeight = 104;     // nine-slice; the icon sits in its left border
    static constexpr float ButtonUnits = 168;    // a round-cornered square; Play is twice as wide
    static constexpr float LogoWidth = 880;
    static constexpr float LogoHeight = 380;

    explicit MenuArt(std::filesystem::path cacheFile);
    static MenuArt& Get();
    static std::string CacheKey();

    // Candies, Cake or Hint; null for NONE. Show with pixelsPerUnitMultiplier 0.5.
    engine::SpritePtr CounterChip(Bank::Currency currency);
    engine::SpritePtr Button(BarButton button);
    engine::SpritePtr BarPlate();  // the soft plate under the bottom bar (nine-slice)
    engine::SpritePtr Logo();

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
