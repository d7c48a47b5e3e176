#pragma once
// The showcase screen's pictures, drawn in code at twice the size they are
// shown. Nine-sliced pictures have borders in texture pixels: draw them with
// pixelsPerUnitMultiplier = 0.5. Their cards carry a soft shadow in a margin of
// CardMargin canvas units around the visible card.
#include <array>

#include "engine/Math.h"
#include "engine/Render.h"
#include "platform/Palette.h"

namespace app {

// The showcase scene's tints: the pack cards and their ink, the preview's
// panel, the frosted sheet, the confetti's gold.
namespace showcase_tone {

// The pictures' own.
inline constexpr engine::Color PrimaryShadow = engine::Color(0.55f, 0.1f, 0.3f);
inline constexpr engine::Color PrimaryTop = engine::Color::Hex(0xf36b9c);
inline constexpr engine::Color CheckLight = engine::Color::Hex(0xb5f1e2);
inline constexpr engine::Color Check = engine::Color::Hex(0x5fcdb3);
inline constexpr engine::Color StickLight = engine::Color::Hex(0xf4e6da);
inline constexpr engine::Color StickDark = engine::Color::Hex(0xd8c2b2);
inline constexpr engine::Color WrapperLight = engine::Color::Hex(0xd6ccfb);
inline constexpr engine::Color WrapperDark = engine::Color::Hex(0x9d88e6);
inline constexpr engine::Color LavenderCandyRim = engine::Color::Hex(0x7d66cf);
inline constexpr engine::Color DoughLight = engine::Color::Hex(0xf6d4a4);
inline constexpr engine::Color Dough = engine::Color::Hex(0xd79a5f);
inline constexpr engine::Color IcingLight = engine::Color::Hex(0xffc6dc);
inline constexpr engine::Color MacaroonShellLight = engine::Color::Hex(0xa8eedd);
inline constexpr engine::Color MacaroonShellDark = engine::Color::Hex(0x55c2a8);
inline constexpr engine::Color MacaroonTopLight = engine::Color::Hex(0xc4f5e9);
inline constexpr engine::Color StarLight = engine::Color::Hex(0xfff0c2);
inline constexpr engine::Color StarDark = engine::Color::Hex(0xf2a93b);
inline constexpr engine::Color PageBottom = engine::Color::Hex(0xe9e9e9);
inline constexpr engine::Color LicoriceCard = engine::Color::Hex(0xffc2d8);
inline constexpr engine::Color LicoriceInk = engine::Color::Hex(0xc23a6e);
inline constexpr engine::Color MarshmallowCard = engine::Color::Hex(0xd9cffb);
inline constexpr engine::Color MarshmallowInk = engine::Color::Hex(0x6f56c9);
inline constexpr engine::Color CupcakeCard = engine::Color::Hex(0xffdcc2);
inline constexpr engine::Color CupcakeInk = engine::Color::Hex(0xc0673a);
inline constexpr engine::Color MintCard = engine::Color::Hex(0xbff0e3);
inline constexpr engine::Color MintInk = engine::Color::Hex(0x2f9c83);
inline constexpr engine::Color SugarCard = engine::Color::Hex(0xffe8a8);
inline constexpr engine::Color SugarInk = engine::Color::Hex(0xc08a1c);
inline constexpr engine::Color PreviewPanel = engine::Color::Hex(0xfff0f5);
inline constexpr engine::Color FrostTint = engine::Color(0.97f, 0.95f, 0.99f);
inline constexpr engine::Color ConfettiGold = engine::Color::Hex(0xffd66b);

}  // namespace showcase_tone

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
