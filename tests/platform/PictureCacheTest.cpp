/*
 * Checks a file cache of drawn pictures by acting out several program starts on one file and
 * counting how often a drawing callback runs. RunStart is one such start: it opens the cache, asks
 * for two pictures and saves. A second call on the same file then shows whether the first one's
 * work was reused. The tests damage the file between starts, change the key or make the file
 * impossible to write.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Debug.h"
#include "platform/PictureCache.h"
#include "support/TestPaths.h"

namespace {

using platform::PictureCache;
using Rgba = PictureCache::Rgba;

// A picture whose every byte depends on its seed and place.
Rgba Pattern(int w, int h, int seed) {
    // Widened before multiplying, so the product with four bytes for each pixel is worked out as a
    // size and not as an int.
    Rgba p(static_cast<std::size_t>(w) * h * 4);
    // The cast keeps the low eight bits: for seed 1 and byte 40, 280 + 31 = 311 is stored as 55.
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>(i * 7 + seed * 31);
    return p;
}

// Asks for the two pictures a start needs; counts how many had to be drawn.
struct Start {
    int drawn = 0;
    bool loaded = false;
    Rgba a, b;
};
Start RunStart(const std::filesystem::path& file, const std::string& key = "key 1") {
    PictureCache cache(file, key);
    Start s;
    // Taken before the first Get, so it tells what opening the file gave and not what was drawn
    // later.
    s.loaded = cache.loaded();
    auto draw = [&](int w, int h, int seed) {
        return [&s, w, h, seed] {
            ++s.drawn;
            return Pattern(w, h, seed);
        };
    };
    s.a = cache.Get("panel", 40, 30, draw(40, 30, 1));
    s.b = cache.Get("peg", 8, 8, draw(8, 8, 2));
    // Must succeed even when both pictures came from the file and nothing new was drawn.
    EXPECT_TRUE(cache.Save());
    return s;
}

Rgba ReadAll(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return Rgba(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const std::filesystem::path& f, const Rgba& bytes) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(PictureCache, LaterStartsReadWhatTheFirstDrew) {
    testsupport::TempDir dir;
    auto file = dir / "cache" / "art.bin";  // the folder is made when needed
    Start first = RunStart(file);
    EXPECT_FALSE(first.loaded);
    EXPECT_EQ(first.drawn, 2);
    Start second = RunStart(file);
    EXPECT_TRUE(second.loaded);
    EXPECT_EQ(second.drawn, 0);
    EXPECT_EQ(second.a, Pattern(40, 30, 1));
    EXPECT_EQ(second.b, Pattern(8, 8, 2));

    // A picture asked for at another size is drawn again; the others still come from the file.
    PictureCache cache(file, "key 1");
    int drawn = 0;
    // 30 x 40 needs the same 4800 bytes as 40 x 30, so the byte count cannot tell the two apart;
    // width and height themselves have to match.
    EXPECT_EQ(cache.Get("panel", 30, 40, [&] { ++drawn; return Pattern(30, 40, 3); }), Pattern(30, 40, 3));
    // The callback returns an empty picture, so using it would fail the comparison as well as the
    // count.
    EXPECT_EQ(cache.Get("peg", 8, 8, [&] { ++drawn; return Rgba{}; }), Pattern(8, 8, 2));
    EXPECT_EQ(drawn, 1);
}

TEST(PictureCache, DamagedOrStaleFilesAreDrawnAgainAndReplaced) {
    engine::LogCapture quiet;
    struct Case {
        const char* what;
        std::function<void(Rgba&)> mangle;
        const char* key = "key 1";
    };
    const Case cases[] = {
        {"cut in half", [](Rgba& f) { f.resize(f.size() / 2); }},
        {"cut before its checksum", [](Rgba& f) { f.resize(f.size() - 2); }},
        {"one pixel changed", [](Rgba& f) { f[f.size() / 2] ^= 0x10; }},
        {"another kind of file", [](Rgba& f) { f[0] = 'X'; }},
        {"empty", [](Rgba& f) { f.clear(); }},
        {"a byte more", [](Rgba& f) { f.push_back(0); }},
        {"made by other drawing code", [](Rgba&) {}, "key 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        auto file = dir / "art.bin";
        RunStart(file);
        Rgba bytes = ReadAll(file);
        c.mangle(bytes);
        WriteAll(file, bytes);
        // One bad byte costs the whole file: both pictures are drawn again, not just the one it
        // fell in. In the last case the bytes are untouched and only the key differs.
        Start s = RunStart(file, c.key);
        EXPECT_FALSE(s.loaded);
        EXPECT_EQ(s.drawn, 2);
        EXPECT_EQ(s.a, Pattern(40, 30, 1));
        Start after = RunStart(file, c.key);
        EXPECT_TRUE(after.loaded) << "the file was written anew";
        EXPECT_EQ(after.drawn, 0);
    }
}

TEST(PictureCache, AFileThatCannotBeWrittenOnlyCostsTheDrawing) {
    engine::LogCapture log;
    testsupport::TempDir dir;
    // A plain file stands where the folder should be, so neither the folder nor the cache file can
    // be created, whatever rights the test runs with.
    WriteAll(dir / "not-a-folder", {1, 2, 3});
    PictureCache cache(dir / "not-a-folder" / "art.bin", "key 1");
    EXPECT_EQ(cache.Get("peg", 8, 8, [] { return Pattern(8, 8, 2); }), Pattern(8, 8, 2));
    EXPECT_FALSE(cache.Save());
    EXPECT_TRUE(log.ContainsPart("Picture cache"));
}

}  // namespace

namespace {

TEST(PictureCache, WritingClearsTemporaryFilesLeftByAStoppedProgram) {
    testsupport::TempDir dir;
    auto left = dir / ".art.bin.tmp-aaaaaa", writing = dir / ".art.bin.tmp-bbbbbb";
    WriteAll(left, {1});
    WriteAll(writing, {2});
    // Only age separates the two leftovers: the one set back an hour is removed by the save in
    // RunStart, the one just written stays.
    std::filesystem::last_write_time(left, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    RunStart(dir / "art.bin");
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(writing)) << "another program may be writing it now";
}

}  // namespace
