#include "platform/CairoFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "engine/Debug.h"
#include "platform/Resources.h"

namespace platform {

cairo_font_face_t* CairoFont::Bold() {
    static std::once_flag once;
    static cairo_font_face_t* face = nullptr;
    std::call_once(once, [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            engine::Debug::LogError("CairoFont: FreeType does not start");
            return;
        }
        const auto file = Resources::AssetsFolder() / "Fonts" / "DejaVuSans-Bold.ttf";
        FT_Face ft = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &ft) != 0) {
            engine::Debug::LogError("CairoFont: cannot read " + file.string());
            return;
        }
        // The library and the face live as long as the program: pictures may be painted at any time.
        face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    });
    return face;
}

}  // namespace platform
