#pragma once
// The board's pictures, drawn in code: a soft candy look with pastel colours,
// rounded shapes and soft shadows. Made once and shared; the pictures are
// kept in a cache file under the data folder, so later starts need not draw
// them (the soft shadows take milliseconds).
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
    engine::SpritePtr pegSkin0;      // the default blocked-peg picture
    engine::MaterialPtr ropeSkin0;   // the default rope
    engine::MaterialPtr redRope;     // a half that may not be placed
    engine::MaterialPtr ghostRope;   // the hint's rope
    engine::MaterialPtr figureRope;  // the target figure's ropes
    // User interface
    engine::SpritePtr button;        // rounded pastel button (nine-slice)
    engine::SpritePtr buttonAccent;  // the same in the accent colour
    engine::SpritePtr panel;         // rounded white panel (nine-slice)

    // Made at the first call, from the cache file when it holds this build's pictures.
    static const BoardArt& Get();

    // Draws the pictures, or takes those the cache holds.
    static BoardArt Make(platform::PictureCache& cache);
    // What the pictures depend on, and where they are kept: <data>/cache/board-art.bin.
    static std::string CacheKey();
    static std::filesystem::path CacheFile();
};

}  // namespace app
