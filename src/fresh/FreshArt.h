#pragma once
// The pictures of the levels beyond the packs: the menu's two shortcuts (the
// daily puzzle's calendar, the level code's ticket), drawn in code at twice
// the size they are shown, in the menu's candy-tile style. Painted when first
// asked for and kept for the run.
#include "engine/Render.h"
#include "platform/PictureBook.h"

namespace fresh {

class FreshArt {
public:
    static constexpr float TileUnits = 168;  // as the menu's buttons

    static FreshArt& Get();

    engine::SpritePtr DailyTile();
    engine::SpritePtr CodeTile();

private:
    FreshArt();
    platform::PictureBook _book;
};

}  // namespace fresh
