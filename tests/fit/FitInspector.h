#pragma once
// What the fit check measures on one frame of the running game, as the SDL
// renderer draws it: every shown text laid out with the renderer's own fonts
// and line breaks, and, when asked, the contrast of every text and lock
// against the pixels actually drawn under it.
//
// A text is shown when no full-screen layer (a window's dim or picture, a
// lesson's dim) is drawn over it. For each shown text it finds:
// - a font under the 32-unit floor;
// - letters past the text's own rectangle;
// - letters out of its background (the topmost picture drawn under the
//   middle of its letters), or nearer than 8 units to that picture's edge;
// - letters running into a neighbour: another text, or a picture drawn over
//   the background that does not hold the letters' middle;
// - with contrast: fewer than 95 % of its letters' solid pixels at 4.5 : 1
//   against the same pixels drawn without any text.
// A lock is a picture whose name ends in "lock"; with contrast, three quarters
// of the solid pixels along its outline must reach 4.5 : 1 against what is
// drawn under them.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {
class SdlRenderer;
}

namespace fit {

struct Finding {
    std::string screen;    // as the tour names it: "Lootbox", "Menu", "Game (level 1:1)"
    std::string path;      // the object's path from its root
    std::string language;
    std::string measure;   // what fails, with its figures
};
std::ostream& operator<<(std::ostream& out, const Finding& f);

class Inspector {
public:
    static constexpr float FloorUnits = 32;
    static constexpr float EdgeUnits = 8;
    static constexpr double MinContrast = 4.5;

    explicit Inspector(platform::sdl::SdlRenderer& renderer);

    // The findings on `frame` (the last frame the engine built, with the
    // scene that built it still alive). Screen and language are left empty.
    std::vector<Finding> Examine(const engine::RenderFrame& frame, bool contrast);
    // Texts and locks looked at by the last Examine (shown ones only).
    int textsShown() const { return _textsShown; }
    int locksShown() const { return _locksShown; }

private:
    struct Laid {
        int width = 0, height = 0;
        engine::Rect ink;                 // in the image, pixels; empty: no letters
        std::vector<std::uint8_t> alpha;  // the letters' coverage, width x height
    };
    const Laid& Layout(const engine::DrawCommand& text);
    engine::Rect AlphaBounds(const engine::Texture& texture, int x0, int y0, int x1, int y1);

    platform::sdl::SdlRenderer& _renderer;
    platform::sdl::TextRenderer _text;
    std::map<std::tuple<std::string, int, bool, int, int>, Laid> _laid;
    std::map<std::tuple<std::uint64_t, int, int, int, int>, engine::Rect> _bounds;
    int _textsShown = 0;
    int _locksShown = 0;
};

// Contrast ratio of two colours (sRGB, alpha ignored), 1 to 21.
double ContrastRatio(engine::Color a, engine::Color b);

}  // namespace fit
