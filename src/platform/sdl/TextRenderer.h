#pragma once
// Text for the SDL backend: DejaVu Sans (regular and bold) through SDL2_ttf,
// with colour emoji from Noto Color Emoji for what DejaVu lacks (or what asks
// for emoji presentation). Texts are laid out into one straight-RGBA image.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

typedef struct _TTF_Font TTF_Font;
struct _cairo_surface;

namespace platform::sdl {

struct TextImage {
    int width = 0;
    int height = 0;
    int margin = 0;  // room for the outline on every side, included in the size
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom
};

struct TextStyle {
    float fontPixels = 16;
    bool bold = false;
    engine::Color color = engine::Color::White();  // alpha is left to the caller (a texture alpha)
    int wrapWidth = 0;   // break at spaces to fit; 0: only "\n" breaks
    float alignX = 0;    // 0 left, 0.5 centre, 1 right: how lines line up in the block
    float outlinePixels = 0;  // > 0: a ring this thick around the letters (emoji too)
    engine::Color outlineColor{0, 0, 0, 0.5f};
};

class TextRenderer {
public:
    // Folders searched for the font files; empty: the usual system folders.
    explicit TextRenderer(std::vector<std::filesystem::path> fontFolders = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False (said once in the log) when the text fonts cannot be found.
    bool HasFonts();
    bool HasEmoji();

    // Size without wrapping; a rough estimate when there are no fonts.
    engine::Vec2 Measure(const std::string& text, float fontPixels, bool bold);
    // The lines the text is laid out in (wrapping at spaces when a width is given).
    std::vector<std::string> Lines(const std::string& text, float fontPixels, bool bold, int wrapWidth);
    // An empty image when there is nothing to draw or no fonts.
    TextImage Render(const std::string& text, const TextStyle& style);

    static std::vector<std::filesystem::path> DefaultFontFolders();

private:
    struct Run {
        bool emoji = false;
        std::string text;
    };

    TTF_Font* Font(bool bold, int pixels);
    std::vector<Run> Runs(const std::string& line, TTF_Font* font);
    double EmojiScale(TTF_Font* font);
    int Width(const std::string& line, TTF_Font* font);
    // Takes `block` and gives it back grown by the outline.
    static _cairo_surface* Outline(_cairo_surface* block, TextImage& image, const TextStyle& style);
    void Load();

    std::vector<std::filesystem::path> _folders;
    bool _loaded = false;
    bool _ttfInit = false;
    std::filesystem::path _regular, _bold, _emojiFile;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    TTF_Font* _emoji = nullptr;
};

}  // namespace platform::sdl
