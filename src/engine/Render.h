#pragma once
// The backend-neutral drawing model. Every frame the engine turns the visible
// sprites, lines and user-interface elements into a RenderFrame: a list of
// commands in screen pixels (origin top-left, y down), already sorted back to
// front. A backend only has to draw textured, coloured triangles and text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Pixels in straight (not premultiplied) RGBA, 8 bits each, rows top to bottom.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string name = {});
    // A 1x1 white texture: untextured shapes are drawn with it.
    static const std::shared_ptr<Texture>& White();

    std::uint64_t id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    const std::string& name() const { return _name; }

private:
    std::uint64_t _id;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::string _name;
};
using TexturePtr = std::shared_ptr<Texture>;

// A picture: a texture (or a part of it) with its size in world units.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};          // part of the texture, in 0..1, y down
    float pixelsPerUnit = 100.0f;  // texture pixels per world unit
    Vec2 pivot{0.5f, 0.5f};        // 0..1 from the lower-left corner
    // Nine-slice borders in texture pixels (left, bottom, right, top) for sliced drawing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    Vec2 WorldSize() const;
    static std::shared_ptr<Sprite> Create(std::string name, TexturePtr texture, float pixelsPerUnit = 100.0f);
    // Nine-sliced with the same border on every side.
    static std::shared_ptr<Sprite> Sliced(std::string name, TexturePtr texture, float pixelsPerUnit, float border);
};
using SpritePtr = std::shared_ptr<const Sprite>;

// What a line is drawn with: a texture repeated along its length, and a tint.
struct Material {
    std::string name;
    TexturePtr texture;
    Color color = Color::White();

    static std::shared_ptr<Material> Create(std::string name, TexturePtr texture, Color color = Color::White());
};
using MaterialPtr = std::shared_ptr<Material>;

struct Vertex {
    float x = 0;  // screen pixels
    float y = 0;
    Color color;
    float u = 0;  // texture coordinates, 0..1
    float v = 0;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::string source;    // name of the object that drew it (for tests and debugging)
    std::uint64_t sourceId = 0;  // instanceId of the component that drew it (0: none)
    std::string what;      // "sprite", "line", "image", "text", ...
    TexturePtr texture;    // Triangles: never null (White() for plain colour)
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Text
    std::string text;      // UTF-8
    float fontPixels = 0;  // font size in screen pixels
    bool bold = false;
    Color color;
    Rect rect;             // screen pixels, the box the text is laid out in
    TextAlign align = TextAlign::MiddleCenter;
    float outlinePixels = 0;  // > 0: an outline this thick around the letters
    Color outlineColor;
    // Both kinds: draw only inside this screen rectangle (scroll views).
    bool clipped = false;
    Rect clip;
    bool wrap = false;     // break lines at spaces to fit rect.width; "\n" always breaks
};

struct RenderFrame {
    int width = 0;
    int height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
};

// How `b` differs from `a` as a picture ("" when it shows the same): the
// first command that differs, named by the object that drew it.
std::string DescribeDifference(const RenderFrame& a, const RenderFrame& b);

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    // Writes the last rendered frame as PNG; false (and a log line) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Size of a text in screen pixels ("\n" starts a new line; no wrapping).
    virtual Vec2 MeasureText(const std::string& text, float fontPixels, bool bold) = 0;
    // Draws `frame` off the screen at `scale` of its size and gives the picture
    // (opaque); what the screen shows is not touched. This default, for backends
    // that cannot draw off the screen, is a grey placeholder of that size.
    virtual TexturePtr Capture(const RenderFrame& frame, float scale);
    // The size of a capture: the frame's size times `scale`, at least 1 x 1.
    static void CaptureSize(const RenderFrame& frame, float scale, int& width, int& height);
};

// Draws nothing and keeps the last frame, so tests can read what would be drawn.
class NullRenderer : public IRenderer {
public:
    void Render(const RenderFrame& frame) override { _last = frame; ++_framesRendered; }
    bool SaveScreenshot(const std::string& path) override;
    Vec2 MeasureText(const std::string& text, float fontPixels, bool bold) override;

    // Keeps the frame it was asked to capture; the picture is the placeholder.
    TexturePtr Capture(const RenderFrame& frame, float scale) override;

    const RenderFrame& LastFrame() const { return _last; }
    int FramesRendered() const { return _framesRendered; }
    const RenderFrame& LastCapture() const { return _lastCapture; }
    int Captures() const { return _captures; }

private:
    RenderFrame _last;
    RenderFrame _lastCapture;
    int _framesRendered = 0;
    int _captures = 0;
};

}  // namespace engine
