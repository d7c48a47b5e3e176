#pragma once
// Every picture of the game's art families on one labelled sheet, on the
// game's own background, so they can be judged side by side
// (build/quenby-artsheet writes it as a PNG).
#include <string>
#include <vector>

#include "engine/Render.h"
#include "base/Result.h"

namespace app {

class ArtSheet {
public:
    struct Layer {
        engine::SpritePtr sprite;
        engine::Rect at;  // 0..1 of the entry's box
        float alpha = 1;
    };
    struct Entry {
        static Entry Of(std::string label, engine::SpritePtr sprite, engine::Vec2 size);
        static Entry OfRope(std::string label, engine::MaterialPtr rope, engine::Vec2 size);
        static Entry Stack(std::string label, std::vector<Layer> layers, engine::Vec2 size);

        std::string label;
        engine::SpritePtr sprite;      // shown at `size` canvas units (nine-sliced when it has borders)
        engine::MaterialPtr rope;      // or a rope: a straight piece as the board draws it
        std::vector<Layer> layers;     // or pictures stacked in one box
        engine::Vec2 size{128, 128};
        // Words the screen writes over the picture: text, where (0..1 of the box), size in canvas units.
        struct Words {
            std::string text;
            engine::Vec2 at{0.5f, 0.5f};
            float size = 48;
            engine::Color color = engine::Color::White();
            bool centred = true;
        };
        std::vector<Words> words;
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
