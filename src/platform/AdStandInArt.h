#pragma once
// The pictures of the desktop's stand-in advert, drawn in code in the game's
// candy look. Made once and shared.
#include "engine/Render.h"

namespace platform {

struct AdStandInArt {
    engine::SpritePtr card;         // the cream card (nine-slice, 2 texture pixels a unit)
    engine::SpritePtr chip;         // a small rounded label (nine-slice)
    engine::SpritePtr picture;      // the advert's own picture: a candy-cloud scene
    engine::SpritePtr ringTrack;    // the countdown's pale full ring
    engine::SpritePtr ring;         // the countdown's ring in white, tinted and drawn radially filled
    engine::SpritePtr closeButton;  // round cream button with a cross
    engine::SpritePtr primary;      // raspberry button (nine-slice)
    engine::SpritePtr white;        // a plain white square, for the dim layer

    static const AdStandInArt& Get();
};

}  // namespace platform
