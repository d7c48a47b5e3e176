// Costs of the platform layer the game pays every frame or on every save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>

#include "app/GameScene.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferences.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextRenderer.h"
#include "shared/Variables.h"

namespace {

// Each call makes a new folder and returns a path inside it; the file itself is not created.
// Callers remove the parent path, which takes the folder and whatever was written beside the file.
std::filesystem::path ScratchFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("quenby-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Every Set is its own durable transaction: this is the price of one.
void BM_PreferencesSetInt(benchmark::State& state) {
    auto file = ScratchFile("prefs.db");
    {
        // The inner block ends the store's life before its folder is removed below.
        platform::SqlitePreferences prefs(file);
        int i = 0;
        // The value rises with each pass, so no write repeats what is already stored.
        for (auto _ : state) prefs.SetInt("HintPossibilityCounter", ++i);
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_PreferencesSetInt)->Unit(benchmark::kMicrosecond);

void BM_PreferencesGetInt(benchmark::State& state) {
    auto file = ScratchFile("prefs.db");
    {
        platform::SqlitePreferences prefs(file);
        // Stored first, so that the timed reads find the key instead of falling back to the
        // default 0.
        prefs.SetInt("firstLaunch", 1);
        for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("firstLaunch", 0));
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_PreferencesGetInt)->Unit(benchmark::kMicrosecond);

// A busy made-up screen in the software target: textured sprites, a tiled rope and labels.
void BM_SoftwareFrame(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    auto renderer = platform::sdl::SdlRenderer::CreateSoftware(540, 960);
    platform::CairoCanvas peg(64, 64);
    peg.SetRadialGradient({32, 28}, 2, 30, {{0, engine::Color::White()}, {1, engine::Color::Hex(0x884422)}});
    // 6.2832 is about 2 pi, a full circle. Radius 30 around the centre of 64 x 64 leaves a 2 pixel
    // margin.
    cairo_arc(peg.cr(), 32, 32, 30, 0, 6.2832);
    cairo_fill(peg.cr());
    auto texture = peg.ToTexture("peg");
    // Filled by hand once, so the loop times the renderer and no engine step.
    engine::RenderFrame frame;
    frame.width = 540;
    frame.height = 960;
    // A fixed seed puts the sprites in the same places on each run.
    std::mt19937 rng(1);
    // The ranges keep the 48 pixel sprites on the screen: 480 + 48 = 528 of 540 across, 900 + 48 =
    // 948 of 960 down.
    std::uniform_real_distribution<float> x(0, 480), y(0, 900);
    for (int i = 0; i < sprites; ++i) {
        engine::DrawCommand c;
        c.texture = texture;
        float px = x(rng), py = y(rng);
        engine::Color w = engine::Color::White();
        c.vertices = {{px, py, w, 0, 0}, {px + 48, py, w, 1, 0}, {px + 48, py + 48, w, 1, 1}, {px, py + 48, w, 0, 1}};
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        c.indices = {0, 1, 2, 0, 2, 3};
        // One command per sprite: 25 sprites make 25 + 1 rope + 8 labels = 34 commands.
        frame.commands.push_back(c);
    }
    engine::DrawCommand rope;
    rope.texture = texture;
    engine::Color w = engine::Color::White();
    // A slanted strip about 500 long and 16 thick. The texture coordinate runs to 12 along it, so
    // the picture repeats 12 times, about every 42 pixels.
    rope.vertices = {{20, 500, w, 0, 0}, {520, 540, w, 12, 0}, {518, 556, w, 12, 1}, {18, 516, w, 0, 1}};
    rope.indices = {0, 1, 2, 0, 2, 3};
    frame.commands.push_back(rope);
    for (int i = 0; i < 8; ++i) {
        engine::DrawCommand t;
        t.kind = engine::DrawCommand::Kind::Text;
        t.text = "Level " + std::to_string(i + 1);
        t.fontPixels = 28;
        t.rect = engine::Rect(20, 40.0f + 60 * i, 300, 50);
        frame.commands.push_back(t);
    }
    for (auto _ : state) renderer->Render(frame);
}
BENCHMARK(BM_SoftwareFrame)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

// The board scene as the game draws it: the first level of the first pack,
// its ropes landed, as the engine builds the frame (commands in its order).
engine::RenderFrame BoardSceneFrame(int width, int height) {
    engine::Debug::SetEnabled(false);
    auto data = ScratchFile("data").parent_path();
    platform::Application::SetPersistentDataPath(data);
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    engine::RenderFrame frame;
    {
        engine::Engine engine;
        engine::NullRenderer null;
        engine.SetScreenSize(width, height);
        engine.SetRenderer(&null);
        engine.scenes().RegisterScene("index", [](engine::Scene& s) { app::BuildGameScene(s, {}); });
        engine.scenes().LoadScene("index");
        Variables::selectedPackId = "1";
        events::Publish(events::StartGame{"1", 0, true});
        engine.Steps(120);
        frame = null.LastFrame();
    }
    platform::PlayerPrefs::Uninstall();
    platform::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(data);
    return frame;
}

void BM_BoardSceneFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // Static because the library may call this function several times while it settles the number
    // of passes.
    static std::map<std::pair<int, int>, engine::RenderFrame> frames;  // the scene is built once per size
    // Adds an empty frame for a size not seen yet; added is then true and the next line fills it.
    // References into a map stay valid when other sizes join.
    auto [it, added] = frames.try_emplace({w, h});
    if (added) it->second = BoardSceneFrame(w, h);
    const engine::RenderFrame& frame = it->second;
    auto renderer = platform::sdl::SdlRenderer::CreateSoftware(w, h);
    renderer->Render(frame);  // textures and texts uploaded once, as in the game
    for (auto _ : state) renderer->Render(frame);
    state.counters["commands"] = static_cast<double>(frame.commands.size());
}
// The second size has four times the pixels of the first with the same scene, which shows how the
// cost grows with area.
BENCHMARK(BM_BoardSceneFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Laying out a text the cache has not seen (a counter changing every frame).
void BM_TextNotCached(benchmark::State& state) {
    // Shared by all passes, so its construction is not timed. The growing number makes each text
    // new: "Coins 1", "Coins 2" and so on.
    platform::sdl::TextRenderer text;
    platform::sdl::TextStyle style;
    style.fontPixels = 32;
    style.bold = true;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(text.Render("Coins " + std::to_string(++i), style));
}
BENCHMARK(BM_TextNotCached)->Unit(benchmark::kMicrosecond);

// Times the whole path of one panel: a new canvas, the drawing and the conversion to a texture.
void BM_ShadowedPanel(benchmark::State& state) {
    for (auto _ : state) {
        platform::CairoCanvas canvas(320, 160);
        // The panel leaves 16 pixels at each side, 12 above and 160 - 136 = 24 below as room for
        // the shadow.
        canvas.FillRoundedRectangleWithShadow(engine::Rect(16, 12, 288, 124), 18, engine::Color::Hex(0xF4E9D8), {});
        benchmark::DoNotOptimize(canvas.ToTexture());
    }
}
BENCHMARK(BM_ShadowedPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
