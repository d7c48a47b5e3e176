/*
 * Looks for a picture among those already made, then among the registered painters, then as a PNG
 * read through cairo and converted to RGBA. Pictures, painters and the names already logged as
 * missing share one store behind a mutex. Register and Clear drop the pictures they affect, so the
 * next Load looks afresh.
 */
#include "platform/SpriteResources.h"

#include <cairo.h>

#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/Debug.h"
#include "platform/CairoCanvas.h"
#include "platform/Resources.h"

namespace platform {

namespace {
struct Store {
    std::mutex mutex;
    std::map<std::string, SpriteResources::Painter> painters;
    std::map<std::string, engine::SpritePtr> made;
    std::set<std::string> missing;  // said once
};

Store& TheStore() {
    static Store store;
    return store;
}

engine::SpritePtr FromPng(const std::string& path) {
    // Goes straight to the assets folder, so overlays set in Resources do not apply to pictures.
    // The caller has to check the path first.
    std::filesystem::path file = Resources::AssetsFolder() / (path + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // cairo hands back a surface object even on failure, so success shows in its status and the
    // surface is destroyed on both ways out.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        engine::Debug::LogError("Resources: cannot read the picture " + file.string() + ": " +
                                cairo_status_to_string(cairo_surface_status(png)));
        cairo_surface_destroy(png);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    auto texture = engine::Texture::Create(w, h, CairoToRgba(png), path);
    cairo_surface_destroy(png);
    return engine::Sprite::Create(path, std::move(texture));
}
}  // namespace

engine::SpritePtr SpriteResources::Load(const std::string& path) {
    Store& s = TheStore();
    // Copied so it can run without the lock, which lets a painter call Load itself. Two threads
    // may then make the same picture at once, and the later one stays in the store.
    Painter painter;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.made.find(path); it != s.made.end()) return it->second;
        if (auto it = s.painters.find(path); it != s.painters.end()) painter = it->second;
    }
    engine::SpritePtr sprite;
    // A registered painter decides alone: when it returns null, no PNG is tried.
    if (painter) sprite = painter();
    else if (Resources::IsAcceptablePath(path)) sprite = FromPng(path);
    std::lock_guard lock(s.mutex);
    if (!sprite) {
        if (s.missing.insert(path).second) engine::Debug::LogError("Resources: no picture at \"" + path + "\"");
        return nullptr;
    }
    s.made[path] = sprite;
    return sprite;
}

void SpriteResources::Register(const std::string& path, Painter painter) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.painters[path] = std::move(painter);
    // Otherwise Load would go on returning the old painter's picture. Leaving the missing list
    // lets a later failure be logged again.
    s.made.erase(path);
    s.missing.erase(path);
}

void SpriteResources::Clear() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.painters.clear();
    s.made.clear();
    s.missing.clear();
}

}  // namespace platform
