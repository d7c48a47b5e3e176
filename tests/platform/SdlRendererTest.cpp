#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderScene.h"
#include "engine/Debug.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextRenderer.h"
#include "support/TestPaths.h"

namespace {

using platform::sdl::SdlRenderer;

// Under the address sanitizer this also sets hints, which SDL reads when it makes the window's
// renderer, so a test has to call it before SdlPlatform::Create.
bool HasDisplay() {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver keeps one-time allocations and is unloaded before the leak
    // check, so they cannot be told apart from ours: draw the window in software.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

TEST(SdlRenderer, SoftwareTargetScreenshotShowsWhatWasDrawn) {
    auto renderer = SdlRenderer::CreateSoftware(rendertest::Width, rendertest::Height);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->IsWindowTarget());
    engine::LogCapture log;
    renderer->Render(rendertest::DemoFrame());
    // The message is only put together when the check fails, which means there is an entry, so
    // front() is not called on an empty list.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().text;

    testsupport::TempDir dir;
    auto png = (dir / "software.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(png));
    rendertest::Keep(png, "software.png");
    // The title has to be measured with the same text, size and weight that DemoFrame uses, or the
    // checks on its width would be off.
    rendertest::ExpectDemoPixels(rendertest::LoadPng(png), renderer->MeasureText("Cake \xF0\x9F\x8D\xB0", 28, true));
}

TEST(SdlRenderer, WindowScreenshotShowsWhatWasDrawn) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    platform::sdl::SdlPlatform::Options options;
    options.width = rendertest::Width;
    options.height = rendertest::Height;
    auto created = platform::sdl::SdlPlatform::Create(options);
    ASSERT_TRUE(created) << "a display is set but no window opened: " << created.Reason();
    auto platform = std::move(*created);
    auto& renderer = platform->renderer();
    EXPECT_TRUE(renderer.IsWindowTarget());
    platform->PollEvents();
    auto frame = rendertest::DemoFrame();
    renderer.Render(frame);
    renderer.Render(frame);  // the screenshot is of the last frame, after it was presented

    testsupport::TempDir dir;
    auto png = (dir / "window.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(png)) << renderer.DriverName();
    rendertest::Keep(png, "window.png");
    rendertest::ExpectDemoPixels(rendertest::LoadPng(png), renderer.MeasureText("Cake \xF0\x9F\x8D\xB0", 28, true));
}

TEST(SdlRenderer, WindowPumpDeliversEngineEvents) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    platform::sdl::SdlPlatform::Options options;
    options.width = 200;
    options.height = 300;
    auto created = platform::sdl::SdlPlatform::Create(options);
    ASSERT_TRUE(created) << created.Reason();
    auto platform = std::move(*created);
    int w = 0, h = 0;
    platform->WindowSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 300);
    platform->PollEvents();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 12;
    down.button.y = 34;
    SDL_PushEvent(&down);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The X server may still report the new window's focus or exposure
    // between the two polls; only the pushed events are asked about here.
    std::vector<engine::InputEvent> events;
    for (const engine::InputEvent& e : platform->PollEvents()) {
        if (e.kind == engine::InputEvent::Kind::PointerDown || e.kind == engine::InputEvent::Kind::Quit) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, engine::InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].position, engine::Vec2(12, 34));
    EXPECT_EQ(events[1].kind, engine::InputEvent::Kind::Quit);
}

TEST(SdlRenderer, NoScreenshotBeforeAFrame) {
    auto renderer = SdlRenderer::CreateSoftware(10, 10);
    engine::LogCapture log;
    testsupport::TempDir dir;
    // No frame has been drawn, so there is nothing to save: the call fails, leaves no file and
    // logs one line. The save into a missing folder below logs the second.
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "x.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    engine::RenderFrame frame;
    frame.width = 10;
    frame.height = 10;
    renderer->Render(frame);
    EXPECT_FALSE(renderer->SaveScreenshot((dir / "no-such-folder" / "x.png").string()));
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(SdlRenderer, SoftwareTargetFollowsTheFrameSize) {
    auto renderer = SdlRenderer::CreateSoftware(10, 10);
    engine::RenderFrame frame;
    frame.width = 64;
    frame.height = 32;
    frame.clearColor = engine::Color::Red();
    renderer->Render(frame);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    // The last pixel, (63, 31), shows that the clear reached the whole new size: (31 * 64 + 63) *
    // 4 = 8188 is its red byte and the next one its green. A target still at 10 by 10 would have
    // no such pixel.
    EXPECT_EQ(rgba[(31 * 64 + 63) * 4], 255);
    EXPECT_EQ(rgba[(31 * 64 + 63) * 4 + 1], 0);
}

// Three vertices without indices, so this draws one triangle: the upper right half of a 4 by 4
// block starting at x.
engine::DrawCommand Square(engine::TexturePtr texture, float x) {
    engine::DrawCommand c;
    c.texture = std::move(texture);
    c.vertices = {{x, 0, engine::Color::White(), 0, 0}, {x + 4, 0, engine::Color::White(), 1, 0},
                  {x + 4, 4, engine::Color::White(), 1, 1}};
    return c;
}

TEST(SdlRenderer, UnusedAndReleasedTexturesLeaveTheCache) {
    SdlRenderer::Options options;
    // An unused texture stays for three more frames and goes in the fourth.
    options.keepUnusedFrames = 3;
    auto renderer = SdlRenderer::CreateSoftware(16, 16, options);
    auto kept = engine::Texture::Create(1, 1, {1, 2, 3, 255});
    auto dropped = engine::Texture::Create(1, 1, {4, 5, 6, 255});
    engine::RenderFrame frame;
    frame.width = frame.height = 16;
    frame.commands = {Square(kept, 0), Square(dropped, 8)};
    renderer->Render(frame);
    EXPECT_EQ(renderer->CachedTextureCount(), 2u);

    // The test still holds dropped itself, so only its age can remove it from the cache here, not
    // its release.
    frame.commands = {Square(kept, 0)};
    for (int i = 0; i < 3; ++i) renderer->Render(frame);
    EXPECT_EQ(renderer->CachedTextureCount(), 2u);  // not yet too old
    renderer->Render(frame);
    EXPECT_EQ(renderer->CachedTextureCount(), 1u);

    // A texture the game no longer holds goes at the end of the frame.
    frame.commands.clear();
    // The frame's commands held the texture too, so they are cleared first; then this gives up the
    // last reference the test has. The texture leaves the cache in the next frame, without the
    // three frames of grace.
    kept.reset();
    renderer->Render(frame);
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

TEST(SdlRenderer, FadingTextKeepsOneCachedTexture) {
    auto renderer = SdlRenderer::CreateSoftware(100, 40);
    engine::RenderFrame frame;
    frame.width = 100;
    frame.height = 40;
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "Level 1";
    text.fontPixels = 18;
    text.rect = engine::Rect(0, 0, 100, 40);
    frame.commands = {text};
    // Four alphas of the same colour share one text picture, so a fade does not fill the cache.
    // Red needs a picture of its own, and the white one is still cached next to it: two in all.
    for (float a : {1.0f, 0.75f, 0.5f, 0.25f}) {
        frame.commands[0].color = engine::Color::White().WithAlpha(a);
        renderer->Render(frame);
    }
    EXPECT_EQ(renderer->CachedTextCount(), 1u);
    frame.commands[0].color = engine::Color::Red();
    renderer->Render(frame);
    EXPECT_EQ(renderer->CachedTextCount(), 2u);
}

TEST(SdlRenderer, BrokenCommandsAreSkippedAndReportedOnce) {
    auto renderer = SdlRenderer::CreateSoftware(16, 16);
    engine::RenderFrame frame;
    frame.width = frame.height = 16;
    frame.clearColor = engine::Color::Black();
    auto bad = Square(engine::Texture::White(), 0);
    bad.source = "broken";
    bad.indices = {0, 1, 7};
    // A 4 by 4 texture needs 4 * 4 * 4 = 64 bytes and gets 4. Only the texture is unusable here,
    // so the shape itself is still drawn.
    auto truncated = Square(engine::Texture::Create(4, 4, {255, 255, 255, 255}, "short"), 8);
    truncated.source = "short";
    frame.commands = {bad, truncated};
    engine::LogCapture log;
    renderer->Render(frame);
    renderer->Render(frame);
    // Two faulty commands in two frames make two lines, one for each command, and not four.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.ContainsPart("\"broken\""));
    EXPECT_TRUE(log.ContainsPart("\"short\""));
    int w, h;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
    EXPECT_EQ(rgba[(1 * 16 + 1) * 4], 0);  // the broken triangle drew nothing
    EXPECT_EQ(rgba[(1 * 16 + 9) * 4], 255);  // the bad texture falls back to its vertex colour
}

TEST(SdlRenderer, MissingFontsSkipTextWithOneLogLine) {
    testsupport::TempDir empty;
    SdlRenderer::Options options;
    // Naming one empty folder leaves the renderer with no font to find, whatever the machine has
    // installed.
    options.fontFolders = {empty.path()};
    auto renderer = SdlRenderer::CreateSoftware(64, 32, options);
    engine::RenderFrame frame;
    frame.width = 64;
    frame.height = 32;
    frame.clearColor = engine::Color::Black();
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "Hello";
    text.fontPixels = 20;
    text.rect = engine::Rect(0, 0, 64, 32);
    frame.commands = {text};
    engine::LogCapture log;
    renderer->Render(frame);
    renderer->Render(frame);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("DejaVuSans.ttf not found"));
    int w, h;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
    for (std::size_t i = 0; i < rgba.size(); i += 4) ASSERT_EQ(rgba[i], 0);
    // Layout still gets a size that grows with the text.
    EXPECT_GT(renderer->MeasureText("Hello there", 20, false).x, renderer->MeasureText("Hello", 20, false).x);
}

TEST(SdlRenderer, TheShippedFontsAreEnoughWithoutAnySystemFolder) {
    // A phone has none of the desktop's font folders.
    platform::sdl::TextRenderer text({platform::Resources::AssetsFolder() / "Fonts"});
    engine::LogCapture log;
    EXPECT_TRUE(text.HasFonts());
    EXPECT_TRUE(text.HasEmoji());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;  // bold found too
}

TEST(SdlRenderer, MeasureTextGrowsWithLengthSizeAndLines) {
    auto renderer = SdlRenderer::CreateSoftware(8, 8);
    auto m = [&](const char* t, float px, bool bold = false) { return renderer->MeasureText(t, px, bold); };
    EXPECT_GT(m("Level 10", 20).x, m("Level 1", 20).x);
    EXPECT_GT(m("Level", 30).x, m("Level", 20).x);
    EXPECT_GT(m("Level", 30).y, m("Level", 20).y);
    EXPECT_GT(m("Level", 20, true).x, m("Level", 20).x);
    EXPECT_NEAR(m("ab\nabcd", 20).x, m("abcd", 20).x, 0.5f);  // the widest line
    EXPECT_GT(m("a\nb", 20).y, 1.8f * m("a", 20).y);
    EXPECT_GT(m("\xF0\x9F\x8D\xB0", 20).x, 10.0f);  // an emoji has a width of its own
    EXPECT_GT(m("ab", 20).y, 18.0f);
}

TEST(TextRenderer, WrapsAtSpacesAndKeepsLineBreaks) {
    platform::sdl::TextRenderer text;
    ASSERT_TRUE(text.HasFonts());
    // Measure gives a fraction and the cast cuts it off, so 1 is added to let "one two" fit: a
    // measured 55.4, say, becomes 56. The third word no longer fits and wraps.
    int width = static_cast<int>(text.Measure("one two", 16, false).x) + 1;
    using Lines = std::vector<std::string>;
    EXPECT_EQ(text.Lines("one two three", 16, false, width), (Lines{"one two", "three"}));
    // A width of 0 means no limit, so only the line break in the text splits it.
    EXPECT_EQ(text.Lines("one two\nthree four", 16, false, 0), (Lines{"one two", "three four"}));
    EXPECT_EQ(text.Lines("one\r\ntwo", 16, false, 0), (Lines{"one", "two"}));
    // A word wider than the limit stays whole on its own line and is not cut in the middle.
    EXPECT_EQ(text.Lines("extraordinarily long", 16, false, 20), (Lines{"extraordinarily", "long"}));
    EXPECT_EQ(text.Lines("", 16, false, width), (Lines{""}));
}

}  // namespace

TEST(SdlRenderer, ClippedCommandsDrawOnlyInsideTheirRectangle) {
    auto renderer = SdlRenderer::CreateSoftware(20, 20);
    engine::RenderFrame frame;
    frame.width = 20;
    frame.height = 20;
    frame.clearColor = engine::Color::Black();
    engine::DrawCommand c;
    c.texture = engine::Texture::White();
    c.vertices = {{0, 0, engine::Color::White(), 0, 0}, {20, 0, engine::Color::White(), 1, 0},
                  {20, 20, engine::Color::White(), 1, 1}, {0, 20, engine::Color::White(), 0, 1}};
    c.indices = {0, 1, 2, 0, 2, 3};
    c.clipped = true;
    // The clip covers 5 to 15 in both directions, while the quad fills the whole 20 by 20 frame.
    // (17, 10) is in the quad but past the clip's right edge, so it stays black.
    c.clip = {5, 5, 10, 10};
    frame.commands.push_back(c);
    renderer->Render(frame);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
    auto red = [&](int x, int y) { return rgba[static_cast<std::size_t>((y * w + x) * 4)]; };
    EXPECT_EQ(red(10, 10), 255);  // inside
    EXPECT_EQ(red(2, 2), 0);      // outside
    EXPECT_EQ(red(17, 10), 0);
}

namespace {

// A quad from its rectangle and texture corners (left, top, right, bottom), its
// corners sent starting at `first` and going round either way.
engine::DrawCommand Upright(engine::TexturePtr texture, engine::Rect r, float uLeft, float uRight, engine::Color color,
                            int first, bool clockwise) {
    std::vector<engine::Vertex> ring = {{r.x, r.y, color, uLeft, 0},
                                        {r.xMax(), r.y, color, uRight, 0},
                                        {r.xMax(), r.yMax(), color, uRight, 1},
                                        {r.x, r.yMax(), color, uLeft, 1}};
    // The ring starts clockwise from the top left. Reversed, it starts at the bottom left and goes
    // on to the bottom right, and first then counts from there.
    if (!clockwise) std::reverse(ring.begin(), ring.end());
    // first has to be 0 to 3. With clockwise and first = 1 the corners come as top right, bottom
    // right, bottom left, top left. Each corner keeps its texture position, so all eight orders
    // describe the same picture.
    std::rotate(ring.begin(), ring.begin() + first, ring.end());
    engine::DrawCommand c;
    c.texture = std::move(texture);
    c.vertices = ring;
    // Neighbours in the ring stay neighbours after turning, so these two triangles cover the
    // rectangle from any start; only the shared diagonal can change.
    c.indices = {0, 1, 2, 0, 2, 3};
    return c;
}

}  // namespace

TEST(SdlRenderer, UprightQuadsKeepMirrorTintAlphaAndClipInEveryCornerOrder) {
    // Red, green / blue, white.
    auto checker = engine::Texture::Create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    const engine::Color white = engine::Color::White();
    // Holds the picture from the first of the eight corner orders; the others have to match it
    // byte for byte.
    std::vector<std::uint8_t> first;
    for (bool clockwise : {true, false})
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE("first corner " + std::to_string(corner) + (clockwise ? " clockwise" : " anticlockwise"));
            auto renderer = SdlRenderer::CreateSoftware(64, 24);
            engine::RenderFrame frame;
            frame.width = 64;
            frame.height = 24;
            frame.clearColor = engine::Color::Black();
            // Mirrored; half-transparent, tinted and cut by a clip rectangle; then plain again.
            frame.commands.push_back(Upright(checker, {2, 2, 16, 16}, 1, 0, white, corner, clockwise));
            auto glass = Upright(checker, {22, 2, 16, 16}, 0, 1, engine::Color(1, 0.5f, 1, 0.5f), corner, clockwise);
            glass.clipped = true;
            // Cuts the quad, which runs from y = 2 to 18, at y = 14; the sample at y = 15 is
            // therefore inside the quad but clipped away.
            glass.clip = {22, 2, 16, 12};
            frame.commands.push_back(glass);
            // The same texture again in plain white: a tint or alpha left on it from the quad
            // before would show here.
            frame.commands.push_back(Upright(checker, {42, 2, 16, 16}, 0, 1, white, corner, clockwise));
            renderer->Render(frame);
            int w = 0, h = 0;
            std::vector<std::uint8_t> rgba;
            ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
            auto px = [&](int x, int y) {
                const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                return std::vector<int>{p[0], p[1], p[2]};
            };
            using V = std::vector<int>;
            EXPECT_EQ(px(5, 5), (V{0, 255, 0})) << "mirrored: green on the left";
            EXPECT_EQ(px(14, 5), (V{255, 0, 0}));
            EXPECT_EQ(px(5, 14), (V{255, 255, 255}));
            // Red at half alpha over black is 127.5, rounded to 128; the green sample below is 255
            // * 0.5 * 0.5 = 63.75, rounded to 64.
            EXPECT_EQ(px(25, 5), (V{128, 0, 0})) << "half of the tinted red over black";
            EXPECT_EQ(px(34, 5), (V{0, 64, 0})) << "green tinted by half, at half alpha";
            EXPECT_EQ(px(25, 15), (V{0, 0, 0})) << "cut by the clip rectangle";
            EXPECT_EQ(px(45, 5), (V{255, 0, 0})) << "the tint does not stay on the texture";
            EXPECT_EQ(px(55, 14), (V{255, 255, 255}));
            EXPECT_EQ(px(1, 1), (V{0, 0, 0})) << "nothing outside";
            EXPECT_EQ(px(18, 10), (V{0, 0, 0}));
            if (first.empty()) first = rgba;
            else EXPECT_TRUE(rgba == first) << "differs from the first corner order";
        }
}

TEST(SdlRenderer, AnUprightQuadWithItsTextureTurnedIsDrawnTurned) {
    // Quadrants: red, green / blue, white; 4 x 4 so linear sampling stays inside each.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool right = x >= 2, down = y >= 2;
            // Worked out by quadrant: top left (255, 0, 0), top right (0, 255, 0), bottom left (0,
            // 0, 255), bottom right all 255.
            std::uint8_t r = !down ? (right ? 0 : 255) : (right ? 255 : 0);
            std::uint8_t g = !down ? (right ? 255 : 0) : (right ? 255 : 0);
            std::uint8_t b = down ? 255 : 0;
            px.insert(px.end(), {r, g, b, 255});
        }
    auto quadrants = engine::Texture::Create(4, 4, px);
    // A rope's strip running down the screen: u follows y, v follows x.
    const engine::Color white = engine::Color::White();
    engine::DrawCommand c;
    c.texture = quadrants;
    // The second corner is below the first yet has u = 1, so the texture appears mirrored across
    // its diagonal. A straight copy from texture rectangle to screen rectangle cannot do that and
    // would swap the green and blue samples.
    c.vertices = {{2, 2, white, 0, 0}, {2, 34, white, 1, 0}, {34, 34, white, 1, 1}, {34, 2, white, 0, 1}};
    c.indices = {0, 1, 2, 0, 2, 3};
    engine::RenderFrame frame;
    frame.width = frame.height = 36;
    frame.clearColor = engine::Color::Black();
    frame.commands.push_back(c);
    auto renderer = SdlRenderer::CreateSoftware(36, 36);
    renderer->Render(frame);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    using V = std::vector<int>;
    // Each texel covers 32 / 4 = 8 pixels. Red and white sit on the diagonal and look the same
    // turned or not, so the green and blue samples are the ones that tell.
    EXPECT_EQ(at(8, 8), (V{255, 0, 0}));
    EXPECT_EQ(at(8, 28), (V{0, 255, 0})) << "down the screen runs along the texture's width";
    EXPECT_EQ(at(28, 8), (V{0, 0, 255})) << "across the screen runs down the texture";
    EXPECT_EQ(at(28, 28), (V{255, 255, 255}));
}
