#pragma once
// The level tools' pictures, drawn in code at twice the size they are shown.
// Nine-sliced ones have borders in texture pixels (draw them with
// pixelsPerUnitMultiplier = 0.5) and carry their soft shadow in a margin of
// CardMargin canvas units around the visible shape.
#include "engine/Render.h"

namespace app {

struct ToolArt {
    static constexpr float CardMargin = 16;

    engine::SpritePtr card;        // cream card, corners 44 (nine-slice)
    engine::SpritePtr field;       // text field: white with a lavender rim, corners 28 (nine-slice)
    engine::SpritePtr fieldFocus;  // the same with a raspberry rim, while typing
    engine::SpritePtr primary;     // raspberry button, corners 32 (nine-slice)
    engine::SpritePtr secondary;   // cream button, corners 32 (nine-slice)
    engine::SpritePtr disabled;    // a button that cannot be used now: flat, no gloss (nine-slice)
    engine::SpritePtr saved;       // mint badge with a tick
    engine::SpritePtr refused;     // deep red badge with a cross
    engine::SpritePtr question;    // lavender badge with a question mark
    engine::SpritePtr startRing;   // on the board: the peg a new rope starts from (world sprite)

    static const ToolArt& Get();
};

}  // namespace app
