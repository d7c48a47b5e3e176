#pragma once
// The game's own typeface for pictures that carry letters (the logo, badges),
// read from the shipped font file through FreeType, so a picture looks the
// same on every device whatever fonts it has.
#include <cairo.h>

namespace platform {

class CairoFont {
public:
    // DejaVu Sans Bold from the assets' Fonts folder; null (and one log line)
    // when it cannot be read. Kept for the whole run.
    static cairo_font_face_t* Bold();
};

}  // namespace platform
