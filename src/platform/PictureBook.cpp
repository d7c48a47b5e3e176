#include "platform/PictureBook.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"

namespace platform {

// `_dataFolder` is declared before `_cache`, so it is worked out while `file` still holds its
// path; swapping the members would read a moved-from path. For data/cache/cakes-art.bin it becomes
// data.
PictureBook::PictureBook(std::filesystem::path file, std::string key)
    : _dataFolder(file.empty() ? file : file.parent_path().parent_path()), _cache(std::move(file), std::move(key)) {}

std::filesystem::path PictureBook::FileFor(const std::string& family) {
    return std::filesystem::path(Application::persistentDataPath()) / "cache" / (family + "-art.bin");
}

engine::TexturePtr PictureBook::Texture(const std::string& name, int width, int height, const Draw& draw) {
    if (auto it = _made.find(name); it != _made.end()) return it->second;
    bool painted = false;
    auto rgba = _cache.Get(name, width, height, [&] {
        painted = true;
        CairoCanvas c(width, height);
        draw(c);
        return c.ToRgba();
    });
    auto texture = engine::Texture::Create(width, height, std::move(rgba), name);
    _made[name] = texture;
    if (painted) {
        ++_painted;
        _unsaved = true;
        if (_batches == 0) SaveSoon();
    }
    return texture;
}

engine::TexturePtr PictureBook::Derived(const std::string& name, int width, int height,
                                        const std::function<PictureCache::Rgba()>& make) {
    if (auto it = _made.find(name); it != _made.end()) return it->second;
    auto texture = engine::Texture::Create(width, height, make(), name);
    _made[name] = texture;
    return texture;
}

engine::SpritePtr PictureBook::Sprite(const std::string& name, int width, int height, float pixelsPerUnit,
                                      const Draw& draw, float border) {
    return Sprite(name, width, height, pixelsPerUnit, draw, Borders{border, border, border, border});
}

engine::SpritePtr PictureBook::Sprite(const std::string& name, int width, int height, float pixelsPerUnit,
                                      const Draw& draw, Borders borders) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    auto sprite = engine::Sprite::Create(name, Texture(name, width, height, draw), pixelsPerUnit);
    sprite->borderLeft = borders.left;
    sprite->borderRight = borders.right;
    sprite->borderTop = borders.top;
    sprite->borderBottom = borders.bottom;
    _sprites[name] = sprite;
    return sprite;
}

engine::SpritePtr PictureBook::SpriteOf(const std::string& name, float pixelsPerUnit,
                                        const std::function<engine::TexturePtr()>& make) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    auto sprite = engine::Sprite::Create(name, make(), pixelsPerUnit);
    _sprites[name] = sprite;
    return sprite;
}

// In a running game the file is written once after the frame that painted
// (a screen built outside a batch paints many pictures of one family, and
// each write is the whole file); without one (tools, tests) at once.
void PictureBook::SaveSoon() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) {
        SaveIfPainted();
        return;
    }
    if (_savePosted) return;
    _savePosted = true;
    engine->scheduler().PostToMainThread([this] {
        _savePosted = false;
        SaveIfPainted();
    });
}

void PictureBook::SaveIfPainted() {
    if (!_unsaved) return;
    _unsaved = false;
    // The data folder may be gone (a test's temporary one): never make it again.
    std::error_code ec;
    if (!_dataFolder.empty() && !std::filesystem::is_directory(_dataFolder, ec)) return;
    _cache.Save();
}

PictureBook::Batch::~Batch() {
    // Batches may nest: the one that brings the count back to zero does the saving.
    if (--_book._batches == 0) _book.SaveIfPainted();
}

}  // namespace platform
