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

// Lines after breaking at spaces to fit `width` (canvas units at `size`).
int WrappedLines(const std::string& text, float size, bool bold, float width) {
    int lines = 0;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph, '\n')) {
        ++lines;
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && Measure(candidate, size, bold).x > width) {
                ++lines;
                line = word;
            } else {
                line = candidate;
            }
        }
    }
    return std::max(1, lines);
}
}  // namespace

Vec2 Text::PreferredSize() const { return Measure(text, fontSize, bold); }

float Text::WrappedHeight(float width) const {
    const RectTransform* rt = rectTransform();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const int lines = WrappedLines(text, fontSize * scale, bold, width * scale);
    return static_cast<float>(lines) * Measure("Ag", fontSize, bold).y;
}

float Text::FittedSize() const {
    if (!bestFit || text.empty()) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Vec2 box = rt->size();
    float size = fontSize;
    while (size > minSize) {
        if (wrap) {
            float h = static_cast<float>(WrappedLines(text, size, bold, box.x)) * Measure("Ag", size, bold).y;
            if (h <= box.y) break;
        } else {
            Vec2 m = Measure(text, size, bold);
            if (m.x <= box.x && m.y <= box.y) break;
        }
        size = std::max(minSize, size * 0.92f);
    }
    return size;
}

}  // namespace engine
