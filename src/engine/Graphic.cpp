#include "engine/Graphic.h"

#include <algorithm>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

namespace {
// The size of a text in canvas units, measured at the pixels it is drawn in
// (`pixelsPerUnit`, its canvas's scale): a font drawn small is hinted a little
// wider than a large one, and the renderer breaks its lines at that width.
Vec2 Measure(const std::string& text, float size, bool bold, float pixelsPerUnit) {
    IRenderer* r = Engine::Current().renderer();
    static NullRenderer fallback;
    Vec2 px = (r ? r : &fallback)->MeasureText(text, size * pixelsPerUnit, bold);
    return px / pixelsPerUnit;
}

float PixelsPerUnit(const Text& text) {
    const Canvas* canvas = text.gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

// Lines after breaking at spaces to fit `width` (canvas units at `size`), and
// whether each of them fits: a word longer than the width keeps a line of its own.
struct Wrapped {
    int lines = 0;
    bool fits = true;
};
Wrapped WrapLines(const std::string& text, float size, bool bold, float width, float pixelsPerUnit) {
    Wrapped wrapped;
    std::istringstream paragraphs(text);
    std::string paragraph;
    auto close = [&](const std::string& line) {
        if (!line.empty() && Measure(line, size, bold, pixelsPerUnit).x > width) wrapped.fits = false;
    };
    while (std::getline(paragraphs, paragraph, '\n')) {
        ++wrapped.lines;
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && Measure(candidate, size, bold, pixelsPerUnit).x > width) {
                close(line);
                ++wrapped.lines;
                line = word;
            } else {
                line = candidate;
            }
        }
        close(line);
    }
    wrapped.lines = std::max(1, wrapped.lines);
    return wrapped;
}
}  // namespace

Vec2 Text::PreferredSize() const { return Measure(text, fontSize, bold, PixelsPerUnit(*this)); }

float Text::WrappedHeight(float width) const {
    const float ppu = PixelsPerUnit(*this);
    return static_cast<float>(WrapLines(text, fontSize, bold, width, ppu).lines) * Measure("Ag", fontSize, bold, ppu).y;
}

float Text::FittedSize() const {
    if (!bestFit || text.empty()) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Vec2 box = rt->size();
    const float ppu = PixelsPerUnit(*this);
    float size = fontSize;
    while (size > minSize) {
        if (wrap) {
            const Wrapped lines = WrapLines(text, size, bold, box.x, ppu);
            if (lines.fits && static_cast<float>(lines.lines) * Measure("Ag", size, bold, ppu).y <= box.y) break;
        } else {
            Vec2 m = Measure(text, size, bold, ppu);
            if (m.x <= box.x && m.y <= box.y) break;
        }
        size = std::max(minSize, size * 0.92f);
    }
    return size;
}

}  // namespace engine
