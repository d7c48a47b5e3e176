#pragma once
// The start-up's pictures, drawn in code at twice the size they are shown:
// the loading screen's emblem, progress bar and waiting candies, and the
// window's icon. The screen's background is the board's (BoardArt). Kept in
// <data>/cache/startup-art.bin like the board's, under the same sum of the
// drawing code.
#include <filesystem>
#include <string>

#include "engine/Render.h"

namespace platform {
class PictureCache;
}

namespace app {

struct StartupArt {
    static constexpr float BarWidth = 760;   // canvas units
    static constexpr float BarHeight = 64;

    engine::SpritePtr emblem;    // a lollipop with a candy-cane stick, above the title
    engine::SpritePtr barTrack;  // the bar's cream groove (nine-slice; multiplier 0.5)
    engine::SpritePtr barFill;   // candy stripes filling the groove (a filled image, BarWidth x BarHeight)
    engine::SpritePtr candy;     // a white glossy drop, tinted, for the waiting animation
    engine::TexturePtr icon;     // the window's icon, 128 x 128

    // Made at the first call, from the cache file when it holds this build's pictures.
    static const StartupArt& Get();
    static StartupArt Make(platform::PictureCache& cache);
    static std::string CacheKey();
    static std::filesystem::path CacheFile();
};

}  // namespace app
