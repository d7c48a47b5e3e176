#pragma once
// Pictures drawn in code cost milliseconds each (soft shadows above all) and
// come out the same every time for the same drawing code: this keeps them in
// one file, so a start after the first one reads them instead of drawing.
//
// The file holds its key (what the pictures depend on: the drawing code, the
// library that rasterises it) and a checksum. A missing, damaged or stale file
// (another key) reads as empty: every picture is drawn again, and Save writes
// the file anew.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class PictureCache {
public:
    using Rgba = std::vector<std::uint8_t>;  // straight RGBA, rows top to bottom

    // An empty file path: nothing is read or written, every picture is drawn.
    PictureCache(std::filesystem::path file, std::string key);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture kept under `name` at this size, or `draw`'s (which must give
    // width x height pixels) kept for Save.
    Rgba Get(const std::string& name, int width, int height, const std::function<Rgba()>& draw);

    // Writes the file when a picture had to be drawn; false (and a log line) when it cannot.
    bool Save();

    int drawn() const { return _drawn; }      // pictures drawn since the file was read
    bool loaded() const { return _loaded; }   // the file was there, whole and of this key

private:
    struct Picture {
        int width = 0;
        int height = 0;
        const std::uint8_t* kept = nullptr;  // in the file's mapping, or
        Rgba drawn;                          // drawn in this run
    };
    void Read();
    void Unmap();

    std::filesystem::path _file;
    std::string _key;
    std::map<std::string, Picture> _pictures;
    int _drawn = 0;
    bool _loaded = false;
    // The file is mapped rather than read: a fresh process pays for every page it
    // touches, and the pictures are copied out of the mapping only once.
    const std::uint8_t* _map = nullptr;
    std::size_t _mapSize = 0;
};

}  // namespace platform
