#pragma once
// The pictures of the window layer (windows, modals, the wait blocker), drawn
// in code at twice the size they are shown. Nine-sliced pictures have borders
// in texture pixels: draw them with pixelsPerUnitMultiplier = 0.5. Cards carry
// a soft shadow in a margin of CardMargin canvas units around the visible card.
#include "engine/Render.h"

namespace app {

struct WindowArt {
    static constexpr float CardMargin = 24;  // canvas units of shadow around a card or button

    engine::SpritePtr card;       // cream window card, corners 44 (nine-slice)
    engine::SpritePtr line;       // a pale pink row inside a card, corners 28 (nine-slice)
    engine::SpritePtr primary;    // raspberry button, corners 32 (nine-slice)
    engine::SpritePtr secondary;  // cream button with a raspberry rim, corners 32 (nine-slice)
    engine::SpritePtr close;      // round cream button with a cross
    engine::SpritePtr white;      // a plain white square (dims, tinted)
    engine::SpritePtr dot;        // white disc, tinted (the waiting dots)
    engine::SpritePtr badge;      // raspberry attention badge with "!"
    engine::SpritePtr info;       // a round lavender badge with "i", over the info modal
    engine::SpritePtr question;   // a round pink badge with "?", over the dialog

    static const WindowArt& Get();

    // Pictures of some windows only, painted at their first call.
    static engine::SpritePtr Chip();      // a small cream pill for a price or a status, corners 32 (nine-slice)
    static engine::SpritePtr ChipMint();  // the same in mint: free, owned
    static engine::SpritePtr Waiting();   // a button that cannot be pressed yet: pale lilac, no gloss, corners 32 (nine-slice)
    static engine::SpritePtr Clock();     // a round clock face, for a countdown
};

}  // namespace app
