// What a start pays before the first frame: the board's pictures, drawn or read
// from their cache file. The whole start is timed by bench/first-frame.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "board/BoardArt.h"
#include "engine/Debug.h"
#include "platform/PictureCache.h"

namespace {

void BM_BoardArtDrawn(benchmark::State& state) {
    for (auto _ : state) {
        platform::PictureCache none({}, app::BoardArt::CacheKey());
        benchmark::DoNotOptimize(app::BoardArt::Make(none));
    }
}
BENCHMARK(BM_BoardArtDrawn)->Unit(benchmark::kMillisecond);

void BM_BoardArtFromCache(benchmark::State& state) {
    engine::Debug::SetEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / ("quenby-bench-" + std::to_string(std::random_device{}()));
    auto file = dir / "board-art.bin";
    {
        platform::PictureCache first(file, app::BoardArt::CacheKey());
        app::BoardArt::Make(first);
        first.Save();
    }
    for (auto _ : state) {
        platform::PictureCache cache(file, app::BoardArt::CacheKey());
        benchmark::DoNotOptimize(app::BoardArt::Make(cache));
        if (cache.drawn() != 0) state.SkipWithError("the cache did not hold the pictures");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BoardArtFromCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
