// Draws the game's icon as a PNG of the size asked for (the build makes one
// per size the desktop's icon theme keeps).
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "AppIcon.h"

int main(int argc, char** argv) {
    int size = 0;
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--size") {
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            if (ec != std::errc() || p != v.data() + v.size()) size = 0;
        } else if (a == "--out") {
            out = v;
        }
    }
    if (size < 16 || size > 1024 || out.empty()) {
        std::fprintf(stderr, "usage: quenby-icon --size N --out FILE.png (N from 16 to 1024)\n");
        return 2;
    }
    platform::CairoCanvas canvas(size, size);
    icon::DrawAppIcon(canvas);
    if (cairo_surface_write_to_png(cairo_get_target(canvas.cr()), out.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "quenby-icon: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
