#pragma once
// The rope and peg skins, drawn in code: the rope textures the board tiles
// along its ropes, the peg pictures, a preview of each for the skin tiles
// and its locked look, the tile itself and its marks. Each picture is
// painted when first asked for and kept in a cache file: what the board
// shows in <data>/cache/skin-board-art.bin, which a start reads, the tiles'
// pictures in skin-tiles-art.bin. Skin 0 of each kind is the board's own.
#include <filesystem>
#include <string>
#include <vector>

#include "economy/RewardsSprites.h"
#include "engine/Render.h"
#include "platform/PictureBook.h"
#include "shared/Reward.h"

class SkinArt {
public:
    static constexpr int RopeCount = 12;
    static constexpr int PegCount = 15;
    // Canvas units of a tile's preview; pictures are drawn at twice that.
    static constexpr float PreviewSize = 128;

    SkinArt(std::filesystem::path boardCache, std::filesystem::path tilesCache);
    static SkinArt& Get();
    static std::string CacheKey();

    // Null for an id outside the catalog.
    engine::MaterialPtr Rope(int id);
    engine::SpritePtr Peg(int id);
    engine::SpritePtr Preview(Reward::Prize kind, int id);
    engine::SpritePtr Locked(Reward::Prize kind, int id);

    engine::SpritePtr Tile();          // the cream chip under a preview (nine-slice)
    engine::SpritePtr TileSelected();  // the same, ringed for the skin in use
    engine::SpritePtr Check();         // the mark of the skin in use
    engine::SpritePtr Lock();          // the mark of a skin not owned

    // Every skin of the catalog for RewardsSprites, each painted when first asked for.
    std::vector<RewardsSprites::VisualItemExtended> Catalog();

    platform::PictureBook& boardBook() { return _board; }
    platform::PictureBook& tilesBook() { return _tiles; }

private:
    platform::PictureBook _board;
    platform::PictureBook _tiles;
    std::vector<engine::MaterialPtr> _ropes;
};
