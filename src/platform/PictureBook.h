#pragma once
// One family of pictures drawn in code, each painted the first time something
// asks for it and kept for the rest of the run; what was painted is also kept
// in the family's cache file, so a later start reads it instead of painting.
// A screen that shows many pictures at once opens a Batch around them, and the
// file is written once when the batch ends rather than after every picture.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/Render.h"
#include "platform/PictureCache.h"

namespace platform {

class CairoCanvas;

class PictureBook {
public:
    using Draw = std::function<void(CairoCanvas&)>;

    // An empty file: nothing is read or written.
    PictureBook(std::filesystem::path file, std::string key);
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // <data>/cache/<family>-art.bin, the file the game keeps a family in.
    static std::filesystem::path FileFor(const std::string& family);

    // The picture called `name` (one name, one size): made at the first call.
    engine::TexturePtr Texture(const std::string& name, int width, int height, const Draw& draw);
    // A sprite of the picture `name`, made once: `border` (texture pixels, all four
    // sides) for nine-slicing.
    engine::SpritePtr Sprite(const std::string& name, int width, int height, float pixelsPerUnit, const Draw& draw,
                             float border = 0);
    struct Borders {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    engine::SpritePtr Sprite(const std::string& name, int width, int height, float pixelsPerUnit, const Draw& draw,
                             Borders borders);
    // A sprite of a texture made some other way, kept under `name`.
    engine::SpritePtr SpriteOf(const std::string& name, float pixelsPerUnit, const std::function<engine::TexturePtr()>& make);
    // A picture made from pixels (straight RGBA) rather than painted; not kept on disk.
    engine::TexturePtr Derived(const std::string& name, int width, int height,
                               const std::function<PictureCache::Rgba()>& make);

    class Batch {
    public:
        explicit Batch(PictureBook& book) : _book(book) { ++_book._batches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureBook& _book;
    };

    int painted() const { return _painted; }  // pictures painted (not read from the file) so far
    bool fromFile() const { return _cache.loaded(); }

private:
    void SaveIfPainted();
    void SaveSoon();

    std::filesystem::path _dataFolder;  // the folder above the cache folder
    PictureCache _cache;
    std::map<std::string, engine::TexturePtr> _made;
    std::map<std::string, engine::SpritePtr> _sprites;
    int _painted = 0;
    int _batches = 0;
    bool _unsaved = false;
    bool _savePosted = false;
};

}  // namespace platform
