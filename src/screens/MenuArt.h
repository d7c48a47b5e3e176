#pragma once
// The main menu's and the bars' pictures: the counter chips of the top bar,
// the bottom bar's buttons and its plate, and the game's logo. Painted when
// first asked for and kept in <data>/cache/menu-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"
#include "shared/Bank.h"

namespace platform {
class CairoCanvas;
}

class MenuArt {
public:
    enum class BarButton { Play, Shop, Settings, Skins, Lootbox, Furnace, Cakes, Bonus };
    static constexpr int BarButtonCount = 8;
    // The menu's rabbit in parts, so its ears, paw and eyes can move.
    enum class RabbitPart { Body, LeftEar, RightEar, Paw, Blink };

    // Canvas units each is drawn for (pixels are twice that, the logo's 1.6 times).
    static constexpr float ChipHeight = 104;     // nine-slice; the icon sits in its left border
    static constexpr float ButtonUnits = 168;    // a round-cornered square; Play is twice as wide
    static constexpr float LogoWidth = 880;
    static constexpr float LogoHeight = 380;
    static constexpr float RabbitUnits = 480;  // the body's square; Blink covers the same square
    static constexpr float EarUnits = 220;     // each ear's square, the ear's root at the bottom middle
    static constexpr float PawUnits = 160;     // the waving paw's square, its shoulder at the bottom middle
    static constexpr float BubbleMargin = 16;  // canvas units of shadow around a speech bubble

    explicit MenuArt(std::filesystem::path cacheFile);
    static MenuArt& Get();
    static std::string CacheKey();

    // The bar buttons' candy body, w x h pixels: a rounded square with a darker
    // base, a lit top and a soft shadow. The menu's other tiles are painted with it.
    struct TileLook {
        engine::Color top, bottom, base, shadow;
    };
    static void PaintTile(platform::CairoCanvas& c, const TileLook& look, double w, double h);

    // Candies, Cake or Hint; null for NONE. Show with pixelsPerUnitMultiplier 0.5.
    engine::SpritePtr CounterChip(Bank::Currency currency);
    engine::SpritePtr Button(BarButton button);
    engine::SpritePtr BarPlate();  // the soft plate under the bottom bar (nine-slice)
    engine::SpritePtr Logo();
    engine::SpritePtr Rabbit(RabbitPart part);
    // A cream speech bubble (nine-slice, pixelsPerUnitMultiplier 0.5) and its
    // tail, 56 x 36 units, pointing down from the bubble's lower edge.
    engine::SpritePtr Bubble();
    engine::SpritePtr BubbleTail();
    // A round raspberry "+", 72 units: a counter with nothing left.
    engine::SpritePtr PlusBadge();

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
