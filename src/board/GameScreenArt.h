#pragma once
// The game screen's and the level-completed window's pictures: the buttons
// beside the board (home, skins, undo, restart, hint) and their disabled
// look, the hint counter's badge, the window's ribbon, the figure preview's
// panel, the x5 advert button, the used-button veil, and the confetti and
// fireworks pieces (white, tinted by the particles). Painted when first
// asked for and kept in <data>/cache/game-screen-art.bin.
#include <filesystem>
#include <string>

#include "engine/Math.h"
#include "engine/Render.h"
#include "platform/PictureBook.h"

namespace app {

// The game screen's colours its builders tint with (its pictures' own stand
// in GameScreenArt.cpp, under the cache's sum).
namespace game_screen_tone {
// The outlines of the completed window's reward count and title.
inline constexpr engine::Color AmountOutline = engine::Color::Hex(0xc27a16);
inline constexpr engine::Color TitleOutline = engine::Color::Hex(0xa8255a);
}  // namespace game_screen_tone

class GameScreenArt {
public:
    enum class Glyph { Home, Skins, Undo, Restart, Hint, Levels };
    static constexpr int GlyphCount = 6;
    static constexpr float ButtonUnits = 168;  // a round-cornered square, drawn at twice that
    static constexpr float BadgeHeight = 64;   // the counter's pill (nine-slice)
    static constexpr float RibbonHeight = 176;  // nine-slice across
    static constexpr float PreviewUnits = 360;  // the figure preview's panel: 5 x 5 holes 60 apart
    static constexpr float ConfettiUnits = 40;

    explicit GameScreenArt(std::filesystem::path cacheFile);
    static GameScreenArt& Get();
    static std::string CacheKey();

    // Hint is raspberry (the primary action); the rest are cream. `enabled`
    // false: the same shape flat and pale, with no gloss.
    engine::SpritePtr Button(Glyph glyph, bool enabled = true);
    engine::SpritePtr Badge();          // white pill with a raspberry rim (nine-slice)
    engine::SpritePtr Ribbon();         // raspberry ribbon with folded ends (nine-slice)
    engine::SpritePtr PreviewPanel();   // pale card with the grid's holes
    engine::SpritePtr AdButton();       // golden button (nine-slice, corners 36)
    engine::SpritePtr Veil();           // a cream veil over a used button (nine-slice)
    engine::SpritePtr ConfettiStrip();
    engine::SpritePtr ConfettiStar();
    engine::SpritePtr ConfettiDot();
    engine::SpritePtr ConfettiCurl();
    engine::SpritePtr Spark();          // a soft glowing dot for the fireworks

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};

}  // namespace app
