#include "platform/CairoFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "engine/Debug.h"
#include "platform/Resources.h"

namespace platform {

cairo_font_face_t* CairoFont::Bold() {
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static cairo_font_face_t* face = nullptr;
    static bool said = false;
    std::lock_guard lock(mutex);
    if (face) return face;
    if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
    const auto file = Resources::AssetsFolder() / "Fonts" / "DejaVuSans-Bold.ttf";
    FT_Face ft = nullptr;
    if (library && FT_New_Face(library, file.c_str(), 0, &ft) == 0) {
        // The face lives as long as the program: pictures may be painted at any time.
        face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        return face;
    }
    if (!said) engine::Debug::LogError("CairoFont: cannot read " + file.string() + "; letters use a system font");
    said = true;
    // Not kept: the assets folder may be set later (tests move it).
    static cairo_font_face_t* fallback = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    return fallback;
}

}  // namespace platform
