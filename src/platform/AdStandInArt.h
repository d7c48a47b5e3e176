#pragma once
// The pictures of the desktop's stand-in advert, drawn in code in the game's
// candy look. Made once and shared.
#include "engine/Math.h"
#include "engine/Render.h"

namespace platform {

// The stand-in's colours, for its pictures and its view; the look's tokens at their root.
namespace stand_in_tone {

inline constexpr engine::Color Chip = engine::Color::Hex(0xe9e1fd);
inline constexpr engine::Color CloudShadow = engine::Color(0.55f, 0.3f, 0.5f);
inline constexpr engine::Color CloudBottom = engine::Color::Hex(0xffe6f1);
inline constexpr engine::Color LollipopStickShade = engine::Color::Hex(0xeedde4);
inline constexpr engine::Color LollipopShadow = engine::Color(0.45f, 0.1f, 0.3f);
inline constexpr engine::Color LollipopRim = engine::Color(0.4f, 0.05f, 0.2f);
inline constexpr engine::Color PictureTop = engine::Color::Hex(0xd9d0ff);
inline constexpr engine::Color PictureMiddle = engine::Color::Hex(0xffd9ea);
inline constexpr engine::Color PictureBottom = engine::Color::Hex(0xffeef5);
inline constexpr engine::Color Sun = engine::Color::Hex(0xfff3c4);
inline constexpr engine::Color CloseButtonBottom = engine::Color::Hex(0xffe4ee);
inline constexpr engine::Color PrimaryShadow = engine::Color(0.5f, 0.1f, 0.3f);
inline constexpr engine::Color PrimaryTop = engine::Color::Hex(0xff7fab);
// The countdown's seconds on the card.
inline constexpr engine::Color Seconds = engine::Color::Hex(0x1f7a66);
inline constexpr engine::Color RingTrack = engine::Color::Hex(0xffe0ec);

}  // namespace stand_in_tone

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
