#pragma once
// The showcase screen's pictures, drawn in code at twice the size they are
// shown. Nine-sliced pictures have borders in texture pixels: draw them with
// pixelsPerUnitMultiplier = 0.5. Their cards carry a soft shadow in a margin of
// CardMargin canvas units around the visible card.
#include <array>

#include "engine/Render.h"

namespace app {

struct ShowcaseArt {
    static constexpr float CardMargin = 16;  // canvas units of shadow around a card

    engine::SpritePtr card;           // cream card, corners 44 (nine-slice)
    engine::SpritePtr page;           // white card with a soft top light, to be tinted (nine-slice)
    engine::SpritePtr tile;           // small cream chip, corners 28 (nine-slice)
    engine::SpritePtr tileSelected;   // the same with a raspberry rim
    engine::SpritePtr field;          // text field: white, a lavender rim (nine-slice)
    engine::SpritePtr primary;        // raspberry button (nine-slice)
    engine::SpritePtr close;          // round close button
    engine::SpritePtr check;          // mint badge with a tick
    engine::SpritePtr dot;            // white disc, tinted for paging dots and confetti
    engine::SpritePtr ribbon;         // white confetti ribbon, tinted
    engine::SpritePtr frostRim;       // the top edge of a frosted sheet
    engine::SpritePtr coin;           // a candy for the reward counter
    std::array<engine::SpritePtr, 5> candies;  // lollipop, wrapped, donut, macaroon, star

    static const ShowcaseArt& Get();
};

}  // namespace app
