#pragma once
// Every picture of the game's art families on one labelled sheet, on the
// game's own background, so they can be judged side by side
// (build/quenby-artsheet writes it as a PNG).
#include <string>
#include <vector>

#include "engine/Render.h"
#include "shared/Result.h"

namespace app {

class ArtSheet {
public:
    struct Entry {
        std::string label;
        engine::SpritePtr sprite;      // shown at `size` canvas units (nine-sliced when it has borders)
        engine::MaterialPtr rope;      // or a rope: a straight piece as the board draws it
        std::vector<std::pair<engine::SpritePtr, engine::Rect>> layers;  // or pictures stacked in one box (0..1)
        engine::Vec2 size{128, 128};
    };
    struct Section {
        std::string title;
        std::vector<Entry> entries;
    };

    // The game's families, in the order of their screens. `only`: the sections whose title starts with it.
    static std::vector<Section> Sections(const std::string& only = {});
    // `scale` screen pixels per canvas unit: 1 shows a 1080-wide screen's size, 2 the pixels drawn.
    static Status Write(const std::string& pngPath, float scale, const std::string& only = {});
};

}  // namespace app
