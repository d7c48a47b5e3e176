// A window's blurred background: the screen drawn off screen at half size, read
// back, halved and box-blurred, at 540 x 960 on the software renderer (what a
// phone without a fast GPU path pays, and what headless runs pay).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/dev/ShowcaseScene.h"
#include "engine/BlurredImage.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/ImageBlur.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

void BM_CaptureAndBlur(benchmark::State& state) {
    engine::Engine engine;
    engine.SetScreenSize(540, 960);
    auto renderer = platform::sdl::SdlRenderer::CreateSoftware(540, 960);
    engine.SetRenderer(renderer.get());
    engine.scenes().RegisterScene("showcase", [](engine::Scene& s) { app::BuildShowcaseScene(s); });
    engine.scenes().LoadScene("showcase");
    engine.RunSeconds(1);
    auto* blur = engine::FindObjectOfType<engine::BlurredImage>();
    if (!blur) {
        state.SkipWithError("no blurred image in the showcase");
        return;
    }
    for (auto _ : state) {
        blur->Release();
        blur->Capture();
        benchmark::DoNotOptimize(blur->picture().get());
    }
}
BENCHMARK(BM_CaptureAndBlur)->Unit(benchmark::kMillisecond);

// The blur alone, on the half-size picture a capture gives.
void BM_HalveAndBlur(benchmark::State& state) {
    std::vector<std::uint8_t> source(270 * 480 * 4);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
    for (auto _ : state) {
        std::vector<std::uint8_t> px = source;
        int w = 270, h = 480;
        engine::ImageBlur::Halve(px, w, h);
        engine::ImageBlur::Box(px, w, h, 3, 3);
        benchmark::DoNotOptimize(px.data());
    }
}
BENCHMARK(BM_HalveAndBlur)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
