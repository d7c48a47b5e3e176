#pragma once
// The game's own typeface for pictures that carry letters (the logo, badges),
// read from the shipped font file through FreeType, so a picture looks the
// same on every device whatever fonts it has.
#include <cairo.h>

namespace platform {

class CairoFont {
public:
    // DejaVu Sans Bold from the assets' Fonts folder, kept for the whole run;
    // a system font (and one log line) while that file cannot be read.
    static cairo_font_face_t* Bold();
};

}  // namespace platform
