#pragma once
// The pack and level lists' pictures: the candy that stands for each pack,
// the four pastel panels, the packs' state badges, the level buttons, the
// gift marker and the bonus-pack purchase button. Painted when first asked
// for and kept in <data>/cache/pack-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"
#include "screens/PackLooks.h"

class PackArt {
public:
    // Canvas units each is drawn for (at twice that in pixels).
    static constexpr float CandyUnits = 160;
    static constexpr float StatusUnits = 88;
    static constexpr float LevelButtonUnits = 168;
    static constexpr float LevelLockUnits = 64;
    // Nine-sliced pictures have borders in texture pixels: show them with
    // pixelsPerUnitMultiplier 0.5. Their shadow takes this margin, in canvas units.
    static constexpr float PanelMargin = 16;

    explicit PackArt(std::filesystem::path cacheFile);
    static PackArt& Get();
    static std::string CacheKey();

    engine::SpritePtr Candy(CandyIcon icon);                // null outside the 27
    engine::SpritePtr Panel(BackColor color);               // nine-slice card
    engine::SpritePtr IconWell();                           // the soft round seat of a panel's candy, 200 units
    engine::SpritePtr Status(PackStatus status);            // completed tick, running play, closed lock
    static std::string StatusName(PackStatus status);       // the picture's name ("statusLock" when closed)
    // The number is written over it: white on the current level, cocoa on the others.
    engine::SpritePtr LevelButton(LevelButtonStatusState state);
    // A closed level's padlock, on its button's lower right corner, LevelLockUnits across.
    engine::SpritePtr LevelLock();
    engine::SpritePtr GiftMarker();                         // a gift on every fifth level, 72 units
    engine::SpritePtr PurchaseButton(bool purchasable);     // a cake and room for the price, 300 x 120 units

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
