#pragma once
// The look's colour tokens, one place for every screen's art.
#include "engine/Math.h"

namespace platform::palette {

inline constexpr engine::Color Pink = engine::Color::Hex(0xff8fb8);
inline constexpr engine::Color Raspberry = engine::Color::Hex(0xe84a83);
inline constexpr engine::Color Cream = engine::Color::Hex(0xfff6ea);
inline constexpr engine::Color Mint = engine::Color::Hex(0x8fe3cf);
inline constexpr engine::Color Lavender = engine::Color::Hex(0xb9a7f2);
inline constexpr engine::Color Cocoa = engine::Color::Hex(0x6b4a5a);
// The background of every full screen: a gradient from the top through the
// middle (at 55 %) to the bottom, with sprinkles at 28 %.
inline constexpr engine::Color BackgroundTop = engine::Color::Hex(0xffe3ef);
inline constexpr engine::Color BackgroundMiddle = engine::Color::Hex(0xfbe9f4);
inline constexpr engine::Color BackgroundBottom = engine::Color::Hex(0xdfe6ff);
// What a scene's camera clears to, under the background.
inline constexpr engine::Color CameraClear = engine::Color::Hex(0xfbe6ef);
// Plain white and black, for gloss, light and shade over the colours.
inline constexpr engine::Color White = engine::Color::White();
inline constexpr engine::Color Black = engine::Color::Black();
inline constexpr engine::Color Lemon = engine::Color::Hex(0xffd27f);
// The pastel panels of the pack lists.
inline constexpr engine::Color Sky = engine::Color::Hex(0x9fd0ff);
inline constexpr engine::Color Coral = engine::Color::Hex(0xff9e9a);
// Gold of rare things (a skin box, a complete cake).
inline constexpr engine::Color Gold = engine::Color::Hex(0xffc94d);
// Locked things: a soft cool grey-lilac, never plain grey.
inline constexpr engine::Color Locked = engine::Color::Hex(0xc9c0d6);
// The high-contrast look: its outlines, and the red of a refused move (with a
// pattern and a cross, never alone).
inline constexpr engine::Color Ink = engine::Color::Hex(0x2e1a26);
inline constexpr engine::Color Refused = engine::Color::Hex(0xc8102e);
// The soft drop shadow: a warm dark at 22 %.
inline constexpr engine::Color Shadow = engine::Color(0.45f, 0.2f, 0.35f, 0.22f);
// Behind a window: black at half.
inline constexpr engine::Color Dim = engine::Color(0, 0, 0, 0.5f);

}  // namespace platform::palette
