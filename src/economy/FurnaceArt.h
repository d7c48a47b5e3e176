#pragma once
// The furnace window's pictures: the candy oven idle, baking a cake piece,
// and done with it waiting to be claimed. Painted when first asked for and
// kept in <data>/cache/furnace-art.bin.
#include <filesystem>
#include <string>

#include "engine/Render.h"
#include "platform/PictureBook.h"

class FurnaceArt {
public:
    enum class State { Idle, Baking, Done };
    static constexpr float Units = 420;  // drawn at 1.5 times

    explicit FurnaceArt(std::filesystem::path cacheFile);
    static FurnaceArt& Get();
    static std::string CacheKey();

    engine::SpritePtr Furnace(State state);

    platform::PictureBook& book() { return _book; }

private:
    platform::PictureBook _book;
};
