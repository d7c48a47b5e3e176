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
Vec2 Measure(const std::string& text, float px, bool bold) {
    IRenderer* r = Engine::Current().renderer();
    if (r) return r->MeasureText(text, px, bold);
    static NullRenderer fallback;
    return fallback.MeasureText(text, px, bold);
}

// Lines after breaking at spaces to fit `width` (canvas units at `size`), and
// whether each of them fits: a word longer than the width keeps a line of its own.
struct Wrapped {
    int lines = 0;
    bool fits = true;
};
Wrapped WrapLines(const std::string& text, float size, bool bold, float width) {
    Wrapped wrapped;
    std::istringstream paragraphs(text);
    std::string paragraph;
    auto close = [&](const std::string& line) {
        if (!line.empty() && Measure(line, size, bold).x > width) wrapped.fits = false;
    };
    while (std::getline(paragraphs, paragraph, '\n')) {
        ++wrapped.lines;
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && Measure(candidate, size, bold).x > width) {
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

Vec2 Text::PreferredSize() const { return Measure(text, fontSize, bold); }

float Text::FittedSize() const {
    if (!bestFit || text.empty()) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Vec2 box = rt->size();
    float size = fontSize;
    while (size > minSize) {
        if (wrap) {
            const Wrapped lines = WrapLines(text, size, bold, box.x);
            if (lines.fits && static_cast<float>(lines.lines) * Measure("Ag", size, bold).y <= box.y) break;
        } else {
            Vec2 m = Measure(text, size, bold);
            if (m.x <= box.x && m.y <= box.y) break;
        }
        size = std::max(minSize, size * 0.92f);
    }
    return size;
}

}  // namespace engine
