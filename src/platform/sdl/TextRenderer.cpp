/*
 * Turns UTF-8 text into straight-alpha RGBA images, with SDL_ttf rasterising the glyphs and Cairo
 * scaling and composing them. Text is cut into lines, and each line into runs for either the text
 * font or the emoji font; the runs are painted left to right on one surface, which an outline may
 * then enlarge. Measuring and wrapping use the same run splitting as drawing, so their widths
 * agree with the picture. Fonts are looked up on first use, and opened ones are shared by weight
 * and pixel size until the destructor closes them.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Debug.h"
#include "platform/CairoCanvas.h"
#include "platform/Resources.h"

namespace platform::sdl {

namespace {

constexpr const char* RegularName = "DejaVuSans.ttf";
constexpr const char* BoldName = "DejaVuSans-Bold.ttf";
constexpr const char* EmojiName = "NotoColorEmoji.ttf";
// The emoji font is a bitmap font with one size; glyphs are scaled from it.
constexpr int EmojiStrike = 109;

// Folder order is priority: the first folder holding the file wins. The error_code overload keeps
// an unreadable folder from throwing, so it just counts as a miss; an empty path means not found.
std::filesystem::path FindFile(const std::vector<std::filesystem::path>& folders, const char* name) {
    std::error_code ec;
    for (const auto& folder : folders)
        if (std::filesystem::is_regular_file(folder / name, ec)) return folder / name;
    return {};
}

std::string FolderList(const std::vector<std::filesystem::path>& folders) {
    std::string list;
    for (const auto& f : folders) list += (list.empty() ? "" : ", ") + f.string();
    return list;
}

// Decodes one code point; malformed bytes read as U+FFFD, one byte at a time.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The top bits of the lead byte give the number of continuation bytes: 0xC3 >> 5 is 6, so one
    // follows; 0xE2 >> 4 is 0xE, so two. A stray continuation byte such as 0xA9 fits no pattern
    // and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Strips the length bits from the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three extra bytes. For C3 A9, 0xC3 leaves 3, then (3 << 6) | 0x29 gives U+00E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read again as
            // a possible start of its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Code points that only modify their neighbour: they stay in its run.
bool IsJoining(char32_t cp) {
    // In order: zero-width joiner, the emoji and text variation selectors, the enclosing keycap,
    // the skin tones, and the tag characters used in some flag sequences.
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

// SDL_ttf's blended surfaces are straight ARGB8888; Cairo wants premultiplied.
cairo_surface_t* ToCairo(SDL_Surface* surface) {
    // Converts only when the format differs. The caller keeps ownership of the surface passed in;
    // a converted copy is freed here.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    // Cairo requires a flush before its pixels are written directly and a mark_dirty afterwards.
    // Each side's rows are stepped by its own stride, as either may pad them.
    cairo_surface_flush(out);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int dstStride = cairo_image_surface_get_stride(out);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                  y * argb->pitch);
        auto* row = reinterpret_cast<std::uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t p = src[x];
            std::uint32_t a = p >> 24;
            // Adding 127 makes the division round to nearest: 255 at alpha 128 is 32767 / 255 =
            // 128. A channel therefore never exceeds its alpha, as premultiplied pixels require.
            std::uint32_t r = (((p >> 16) & 0xFF) * a + 127) / 255;
            std::uint32_t g = (((p >> 8) & 0xFF) * a + 127) / 255;
            std::uint32_t b = ((p & 0xFF) * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(out);
    return out;
}

// Sizes are rounded before they reach the font cache, so 15.6 and 16.2 share the 16 pixel font.
int Pixels(float fontPixels) { return static_cast<int>(std::lround(fontPixels)); }

// There is always at least one entry, so empty text is one empty line and the callers can compute
// size() - 1 without wrapping. A trailing "\n" adds an empty last line, and "\r\n" breaks once.
std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n') out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

}  // namespace

TextRenderer::TextRenderer(std::vector<std::filesystem::path> fontFolders)
    : _folders(fontFolders.empty() ? DefaultFontFolders() : std::move(fontFolders)) {}

TextRenderer::~TextRenderer() {
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
    // this object's own TTF_Init succeeded.
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_emoji) TTF_CloseFont(_emoji);
    if (_ttfInit) TTF_Quit();
}

std::vector<std::filesystem::path> TextRenderer::DefaultFontFolders() {
    // Fonts shipped with the game first (a phone has no system fonts to rely on).
    return {Resources::AssetsFolder() / "Fonts",
            "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype/noto",
            "/usr/share/fonts/dejavu",
            "/usr/share/fonts/TTF",
            "/usr/share/fonts/noto",
            "/usr/share/fonts/google-noto-emoji",
            "/usr/share/fonts/truetype"};
}

void TextRenderer::Load() {
    if (_loaded) return;
    // Set before the work starts, so a failed load is neither retried nor logged again.
    _loaded = true;
    _regular = FindFile(_folders, RegularName);
    _bold = FindFile(_folders, BoldName);
    _emojiFile = FindFile(_folders, EmojiName);
    if (_regular.empty()) {
        engine::Debug::LogError(std::string("Text: font ") + RegularName + " not found in " + FolderList(_folders) +
                                "; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        engine::Debug::LogError(std::string("Text: SDL_ttf cannot start (") + TTF_GetError() + "); texts are not drawn");
        // An empty _regular is the sign for "no text": HasFonts and Font both test it, so a failed
        // start looks the same as a missing file.
        _regular.clear();
        return;
    }
    _ttfInit = true;
    if (_bold.empty()) engine::Debug::LogWarning(std::string("Text: font ") + BoldName + " not found; bold uses the regular font");
    if (!_emojiFile.empty()) _emoji = TTF_OpenFont(_emojiFile.c_str(), EmojiStrike);
    if (!_emoji)
        engine::Debug::LogWarning(std::string("Text: colour emoji font ") + EmojiName + " not available; emoji are drawn with the text font");
}

bool TextRenderer::HasFonts() {
    Load();
    // Finding the file is not enough; it must also open. The 16 pixel font opened as a test stays
    // in the cache.
    return !_regular.empty() && Font(false, 16) != nullptr;
}

bool TextRenderer::HasEmoji() {
    Load();
    return _emoji != nullptr;
}

// The cache owns the returned font, so callers must not close it. Null means there is no usable
// font at this size, including sizes that round below 1.
TTF_Font* TextRenderer::Font(bool bold, int pixels) {
    Load();
    if (_regular.empty() || pixels < 1) return nullptr;
    // The key holds the weight asked for, not the file used: without a bold file, bold and regular
    // at 16 pixels are two entries opened from the same file.
    auto key = std::make_pair(bold, pixels);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    const auto& file = bold && !_bold.empty() ? _bold : _regular;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) engine::Debug::LogError("Text: cannot open " + file.string() + ": " + TTF_GetError());
    _fonts[key] = font;  // a failure is remembered too, so it is logged once
    return font;
}

double TextRenderer::EmojiScale(TTF_Font* font) {
    // Scales emoji to the height of the text font: heights of 20 and 125 give 0.16. Needs _emoji
    // to be open; the max avoids dividing by zero.
    return static_cast<double>(TTF_FontHeight(font)) / std::max(1, TTF_FontHeight(_emoji));
}

// Joined together, the runs give back the line byte for byte, malformed bytes included. An empty
// line has no runs.
std::vector<TextRenderer::Run> TextRenderer::Runs(const std::string& line, TTF_Font* font) {
    std::vector<Run> runs;
    bool afterJoiner = false;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        char32_t cp = NextCodePoint(line, i);
        bool emoji = false;
        // Modifiers, and whatever follows a joiner inside an emoji run, stay with what came
        // before. Splitting them off would break sequences that the font must see whole to draw as
        // one glyph.
        if (!runs.empty() && (IsJoining(cp) || (afterJoiner && runs.back().emoji))) {
            emoji = runs.back().emoji;
        } else if (_emoji && cp > 0x7F && TTF_GlyphIsProvided32(_emoji, cp)) {
            // Looks ahead on a copy, so i does not move. The text font is preferred when it has
            // the glyph, unless U+FE0F follows: U+2764 alone can stay text, while U+2764 U+FE0F
            // goes to the emoji font.
            std::size_t peek = i;
            bool asksForEmoji = peek < line.size() && NextCodePoint(line, peek) == 0xFE0F;
            emoji = asksForEmoji || !TTF_GlyphIsProvided32(font, cp);
        } else if (_emoji && cp >= '0' && cp <= '9') {
            std::size_t peek = i;  // keycaps: "1" + U+FE0F + U+20E3
            // Digits need their own test because the branch above excludes ASCII. Once "1" has
            // opened an emoji run, the two marks after it join through IsJoining.
            emoji = peek < line.size() && NextCodePoint(line, peek) == 0xFE0F;
        }
        afterJoiner = cp == 0x200D;
        if (runs.empty() || runs.back().emoji != emoji) runs.push_back({emoji, {}});
        runs.back().text.append(line, start, i - start);
    }
    return runs;
}

int TextRenderer::Width(const std::string& line, TTF_Font* font) {
    // Summed as a double and rounded up once at the end, so that scaled emoji widths do not gather
    // a rounding error per run.
    double width = 0;
    for (const auto& run : Runs(line, font)) {
        int w = 0, h = 0;
        if (run.emoji) {
            TTF_SizeUTF8(_emoji, run.text.c_str(), &w, &h);
            width += w * EmojiScale(font);
        } else {
            TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
            width += w;
        }
    }
    return static_cast<int>(std::ceil(width));
}

std::vector<std::string> TextRenderer::Lines(const std::string& text, float fontPixels, bool bold, int wrapWidth) {
    std::vector<std::string> paragraphs = SplitParagraphs(text);
    TTF_Font* font = Font(bold, Pixels(fontPixels));
    if (wrapWidth <= 0 || !font) return paragraphs;
    std::vector<std::string> lines;
    for (const auto& paragraph : paragraphs) {
        std::string line;
        std::size_t start = 0;
        bool first = true;
        for (;;) {
            std::size_t end = paragraph.find(' ', start);
            std::string word = paragraph.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string candidate = first ? word : line + " " + word;
            // The first word is taken without a width check, and so is a word that starts a new
            // line below. A word wider than wrapWidth therefore stays whole and its line
            // overflows. Testing first instead of an empty line keeps leading spaces: " a" gives
            // the words "" and "a", rejoined as " a".
            if (first || Width(candidate, font) <= wrapWidth) {
                line = std::move(candidate);
            } else {
                lines.push_back(line);
                line = word;
            }
            first = false;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // Also runs for an empty paragraph, which keeps blank lines in the layout.
        lines.push_back(line);
    }
    return lines;
}

engine::Vec2 TextRenderer::Measure(const std::string& text, float fontPixels, bool bold) {
    TTF_Font* font = Font(bold, Pixels(fontPixels));
    std::vector<std::string> lines = SplitParagraphs(text);
    if (!font) {
        // The same estimate as the null renderer, so layout still works.
        std::size_t longest = 0;
        for (const auto& line : lines) {
            std::size_t glyphs = 0;
            // Counts the bytes that are not UTF-8 continuation bytes, which is the number of code
            // points. Two lines with at most 5 of them at 20 pixels are estimated at 55 by 48.
            for (unsigned char c : line) glyphs += (c & 0xC0) != 0x80;
            longest = std::max(longest, glyphs);
        }
        return {static_cast<float>(longest) * fontPixels * 0.55f, fontPixels * 1.2f * static_cast<float>(lines.size())};
    }
    int width = 0;
    for (const auto& line : lines) width = std::max(width, Width(line, font));
    int lineSkip = TTF_FontLineSkip(font);
    // Every line but the last takes the line skip, and the last its full height: three lines with
    // skip 20 and height 22 give 62. Render uses the same sum, but an outline's margin is not part
    // of this measure.
    int height = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    return {static_cast<float>(width), static_cast<float>(height)};
}

TextImage TextRenderer::Render(const std::string& text, const TextStyle& style) {
    TextImage image;
    TTF_Font* font = Font(style.bold, Pixels(style.fontPixels));
    if (!font || text.empty()) return image;
    std::vector<std::string> lines = Lines(text, style.fontPixels, style.bold, style.wrapWidth);
    std::vector<int> widths;
    for (const auto& line : lines) {
        widths.push_back(Width(line, font));
        // The image is as wide as its widest line, not as wrapWidth, so it may be narrower or,
        // with an overlong word, wider.
        image.width = std::max(image.width, widths.back());
    }
    const int lineSkip = TTF_FontLineSkip(font);
    image.height = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    // Text made only of line breaks has a height but no width. A fresh image is returned because
    // image.height is already set.
    if (image.width <= 0 || image.height <= 0) return {};

    cairo_surface_t* block = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(block);
    // Clamped first, since a value outside 0..1 would wrap in 8 bits. 0.5 becomes 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const SDL_Color colour{channel(style.color.r), channel(style.color.g), channel(style.color.b), 255};
    const SDL_Color white{255, 255, 255, 255};
    // EmojiScale reads _emoji, so it is called only when that font is open. Otherwise Runs yields
    // no emoji and the 1.0 goes unused.
    const double emojiScale = _emoji ? EmojiScale(font) : 1.0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // The spare width is shared out by alignX and rounded to a whole pixel, which keeps text
        // glyphs from being resampled. A 61 pixel line centred in 100 starts at 20.
        double x = std::round((image.width - widths[l]) * style.alignX);
        const double y = static_cast<double>(lineSkip) * static_cast<double>(l);
        for (const auto& run : Runs(lines[l], font)) {
            TTF_Font* runFont = run.emoji ? _emoji : font;
            double scale = run.emoji ? emojiScale : 1.0;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(runFont, run.text.c_str(), run.emoji ? white : colour);
            int w = 0, h = 0;
            // The pen advances by the same measure that Width uses, not by the surface's width. It
            // is taken even if rendering failed, so later runs keep their place.
            TTF_SizeUTF8(runFont, run.text.c_str(), &w, &h);
            if (surface) {
                if (cairo_surface_t* glyphs = ToCairo(surface)) {
                    cairo_save(cr);
                    // Translating before scaling keeps x and y in image pixels; the save and
                    // restore confine both to this run.
                    cairo_translate(cr, x, y);
                    cairo_scale(cr, scale, scale);
                    cairo_set_source_surface(cr, glyphs, 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                    cairo_paint(cr);
                    cairo_restore(cr);
                    cairo_surface_destroy(glyphs);
                }
                SDL_FreeSurface(surface);
            }
            x += w * scale;
        }
    }
    cairo_destroy(cr);
    // Must come before the conversion: Outline frees the block it is given, returns a larger one
    // and updates the image's size to match.
    if (style.outlinePixels > 0 && style.outlineColor.a > 0) block = Outline(block, image, style);
    image.rgba = CairoToRgba(block);
    cairo_surface_destroy(block);
    return image;
}

cairo_surface_t* TextRenderer::Outline(cairo_surface_t* block, TextImage& image, const TextStyle& style) {
    // The letters' shape stamped in a ring of offsets grows it by the outline's
    // thickness; the letters go on top.
    const double r = style.outlinePixels;
    // Rounded up so the ring fits: a thickness of 1.5 gives a margin of 2 and an image 4 pixels
    // larger each way.
    const int margin = static_cast<int>(std::ceil(r));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width + 2 * margin, image.height + 2 * margin);
    cairo_t* cr = cairo_create(out);
    const engine::Color c = style.outlineColor;
    // The stamps overlap, so they are drawn opaque in a group and the outline's alpha is applied
    // once to the whole. Painting each with that alpha would darken the overlaps.
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1.0);
    // The number of stamps grows with the radius to keep the ring smooth: r = 3 gives 12 stamps,
    // 30 degrees apart, and thin outlines get at least 8.
    const int steps = std::max(8, static_cast<int>(std::ceil(r * 4)));
    // The inner ring at half the radius helps fill the space between thin strokes and the outer
    // ring.
    for (double ring : {r, r * 0.5}) {
        for (int k = 0; k < steps; ++k) {
            double a = 2 * 3.14159265358979323846 * k / steps;
            // Only the block's alpha acts as the mask, so coloured emoji leave a silhouette in the
            // outline colour too.
            cairo_mask_surface(cr, block, margin + ring * std::cos(a), margin + ring * std::sin(a));
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, c.a);
    cairo_set_source_surface(cr, block, margin, margin);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(block);
    image.width += 2 * margin;
    image.height += 2 * margin;
    image.margin = margin;
    return out;
}

}  // namespace platform::sdl
