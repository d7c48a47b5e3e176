#pragma once
// The cake collection's pictures: eight cakes, each in its own flavour and
// built of layers that show one by one as they are opened, on a stand; the
// badge of a complete cake; the dots that count levels towards a cake piece.
// Painted when first asked for and kept in <data>/cache/cake-art.bin.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "platform/PictureBook.h"

class CakeArt {
public:
    static constexpr int CakeCount = 8;
    static constexpr int MaxLayers = 8;
    // A cake's box, in canvas units; pictures are drawn at 1.25 times.
    static constexpr float Width = 560;
    static constexpr float Height = 560;

    struct Layer {
        engine::SpritePtr sprite;
        engine::Rect at;  // in the cake's box, 0..1 from the top left
    };
    struct CakePicture {
        engine::SpritePtr stand;    // under every layer, the whole box
        std::vector<Layer> layers;  // bottom first; layer k shows once k + 1 are open
    };

    explicit CakeArt(std::filesystem::path cacheFile);
    static CakeArt& Get();
    static std::string CacheKey();

    // Cake `index` (0..7) built of `layers` (1..8) pieces; null stand for anything else.
    const CakePicture& Cake(int index, int layers);
    engine::SpritePtr CompleteBadge();  // 120 units
    engine::SpritePtr ProgressDot(bool lit);  // 56 units

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
    std::map<std::pair<int, int>, CakePicture> _cakes;
};
