#pragma once
// The level tools' pictures, drawn in code at twice the size they are shown.
// Nine-sliced ones have borders in texture pixels (draw them with
// pixelsPerUnitMultiplier = 0.5) and carry their soft shadow in a margin of
// CardMargin canvas units around the visible shape.
#include "engine/Math.h"
#include "engine/Render.h"
#include "platform/Palette.h"

namespace app {

// The level tools' colours, for their pictures and their screens; the look's
// tokens at their root.
namespace tool_tone {

// Titles and the secondary buttons' labels: the dark raspberry of the board's own title.
inline constexpr engine::Color Title = engine::Color::Hex(0xb2406b);
inline constexpr engine::Color PrimaryTop = engine::Color::Hex(0xf36b9c);
inline constexpr engine::Color SecondaryRim = engine::Color::Hex(0xf3d9e3);
inline constexpr engine::Color DisabledTop = engine::Color::Hex(0xf4eef0);
inline constexpr engine::Color DisabledBottom = engine::Color::Hex(0xebe3e7);
inline constexpr engine::Color SavedLight = engine::Color::Hex(0xb5f1e2);
inline constexpr engine::Color SavedDark = engine::Color::Hex(0x3fae94);
inline constexpr engine::Color RefusedLight = engine::Color::Hex(0xef6a7f);
inline constexpr engine::Color RefusedDark = engine::Color::Hex(0xb3243d);
inline constexpr engine::Color QuestionLight = engine::Color::Hex(0xd6ccfb);
inline constexpr engine::Color QuestionDark = engine::Color::Hex(0x7d66cf);

}  // namespace tool_tone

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
