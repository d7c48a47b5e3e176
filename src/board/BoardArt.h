#pragma once
// The board's pictures, drawn in code: a soft candy look with pastel colours,
// rounded shapes and soft shadows, and a high-contrast look for the same
// board (outlined, calmer, the refused half marked by a pattern and a bolder
// cross, not only by its red). Made once and shared; the pictures are kept in
// a cache file under the data folder, so later starts need not draw them (the
// soft shadows take milliseconds).
#include <filesystem>
#include <string>

#include "engine/Render.h"

namespace platform {
class PictureCache;
}

namespace app {

struct BoardArt {
    engine::SpritePtr background;    // the whole screen behind the board
    engine::SpritePtr boardPanel;    // rounded card under the pegs
    engine::SpritePtr figureCard;    // rounded card behind the target figure
    engine::SpritePtr freePeg;       // a peg no rope rests on
    engine::SpritePtr hole;          // a hole of the figure's grid
    engine::SpritePtr cross;         // marks a half that may not be placed
    engine::SpritePtr fingerMarker;  // under the finger while a rope is held
    engine::SpritePtr cursorRing;    // the keyboard's cursor over a held rope's peg
    engine::MaterialPtr cursorHalo;  // around the rope the keyboard has chosen
    engine::SpritePtr hintDot;
    engine::SpritePtr hintHand;
    engine::SpritePtr hintTarget;    // rings the peg the hinted move drops on
    engine::SpritePtr pegSkin0;      // the default blocked-peg picture
    engine::MaterialPtr ropeSkin0;   // the default rope
    engine::MaterialPtr redRope;     // a half that may not be placed
    engine::MaterialPtr ghostRope;   // the hint's rope
    engine::MaterialPtr figureRope;  // the target figure's ropes
    // Shown in the high-contrast look only.
    engine::MaterialPtr ropeOutline;  // under every field rope (plain: the line's colour)
    engine::SpritePtr pegOutline;     // under a peg a rope rests on
    // User interface
    engine::SpritePtr button;        // rounded pastel button (nine-slice)
    engine::SpritePtr buttonAccent;  // the same in the accent colour
    engine::SpritePtr panel;         // rounded white panel (nine-slice)

    enum class Look { Standard, HighContrast };

    // The pictures everything on the board is given. Made at the first call in
    // the stored look, from the cache file when it holds this build's pictures;
    // they follow the look (ShowLook, a change of platform::ContrastSetting) in
    // place, so whatever shows one shows the new look at once.
    static const BoardArt& Get();
    static Look CurrentLook();
    static void ShowLook(Look look);

    // Draws one look's pictures, or takes those the cache holds.
    static BoardArt Make(platform::PictureCache& cache, Look look = Look::Standard);
    // What the pictures depend on, and where they are kept: <data>/cache/board-art.bin.
    static std::string CacheKey();
    static std::filesystem::path CacheFile();
};

}  // namespace app
