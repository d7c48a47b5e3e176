#include "engine/RenderBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/BlurredImage.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/UiLineRenderer.h"
#include "engine/UiLook.h"

namespace engine {

namespace {

// Corners go round the quad, so both triangles share the diagonal 0-2. Indices are offset by the
// vertices already present, which lets several quads share one command: a second quad gets 4, 5, 6
// and 4, 6, 7.
void AddQuad(DrawCommand& cmd, const Vec2 p[4], const Vec2 uv[4], Color color) {
    int base = static_cast<int>(cmd.vertices.size());
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back(Vertex{p[i].x, p[i].y, color, uv[i].x, uv[i].y});
    for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
}

// Sort key of one drawable; `index` is its place in the engine's component list and breaks ties.
// The component is borrowed for the length of one build.
struct WorldItem {
    int order;
    float z;
    std::size_t index;
    Component* component;
};

// Maps the camera's world rectangle onto the frame and flips y. With a rectangle at (-8, -5) of 16
// x 10 units and a 1600 x 1000 frame, both scales are 100 and the world origin lands at (800,
// 500).
class WorldToScreen {
public:
    WorldToScreen(const Camera& cam, int w, int h) : _h(static_cast<float>(h)) {
        Rect r = cam.WorldRect();
        _x0 = r.x;
        _y0 = r.y;
        // Both divisions need a camera rectangle whose width and height are not zero.
        _sx = static_cast<float>(w) / r.width;
        _sy = static_cast<float>(h) / r.height;
    }
    Vec2 operator()(Vec2 p) const { return {(p.x - _x0) * _sx, _h - (p.y - _y0) * _sy}; }
    // Lengths such as line widths use the vertical scale, even if the horizontal one differs.
    float scale() const { return _sy; }
    // The same mapping as operator(), in a form that can be multiplied with an object's world
    // matrix. Change both together, or particles drift away from sprites and lines.
    Affine AsAffine() const {
        Affine m;
        m.a = _sx;
        m.d = -_sy;
        m.tx = -_x0 * _sx;
        m.ty = _h + _y0 * _sy;
        return m;
    }

private:
    float _h, _x0, _y0, _sx, _sy;
};

void DrawSprite(const SpriteRenderer& s, const WorldToScreen& map, RenderFrame& frame) {
    if (!s.sprite || !s.sprite->texture || s.color.a <= 0) return;
    const Sprite& sp = *s.sprite;
    Vec2 size = s.useSize ? s.size : sp.WorldSize();
    Vec2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
    Affine m = s.gameObject()->transform().WorldMatrix();
    Vec2 local[4] = {lo, {lo.x + size.x, lo.y}, {lo.x + size.x, lo.y + size.y}, {lo.x, lo.y + size.y}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = map(m.Apply(Vec3{local[i]}).xy());
    float u0 = sp.uv.x, u1 = sp.uv.x + sp.uv.width, vTop = sp.uv.y, vBottom = sp.uv.y + sp.uv.height;
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(vTop, vBottom);
    Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    DrawCommand cmd;
    cmd.what = "sprite";
    cmd.source = s.gameObject()->name();
    cmd.sourceId = s.instanceId();
    cmd.texture = sp.texture;
    AddQuad(cmd, screen, uv, s.color);
    frame.commands.push_back(std::move(cmd));
}

void DrawLine(const LineRenderer& l, const WorldToScreen& map, RenderFrame& frame) {
    if (l.positionCount() < 2 || l.width <= 0) return;
    Color color = l.color;
    if (l.material) color = color * l.material->color;
    if (color.a <= 0) return;
    std::vector<Vec2> pts;
    for (const Vec3& p : l.WorldPositions()) pts.push_back(map(p.xy()));
    DrawCommand cmd;
    cmd.what = "line";
    cmd.source = l.gameObject()->name();
    cmd.sourceId = l.instanceId();
    cmd.texture = l.material && l.material->texture ? l.material->texture : Texture::White();
    TessellateLine(pts, l.width * map.scale(), l.textureScale.x, color, l.numCapVertices, cmd);
    if (!cmd.vertices.empty()) frame.commands.push_back(std::move(cmd));
}

// ---- user interface ---------------------------------------------------------

struct UiContext {
    // Pixels per canvas unit.
    float scale;
    float screenH;
    // Product of the group alphas from the hierarchy down to the current object; each drawing
    // function multiplies it into its colour.
    float alpha;
    bool clipped;
    // Has a meaning only while `clipped` is true.
    Rect clip;  // screen pixels
};

// Canvas units have y up from the bottom of the screen. At scale 2 on a screen 1080 high, (100,
// 40) becomes (200, 1000).
Vec2 CanvasToScreen(Vec2 p, const UiContext& c) { return {p.x * c.scale, c.screenH - p.y * c.scale}; }

// Writes CanvasToScreen as a matrix, so that it can be joined with the object's world matrix; the
// two must agree.
void DrawUiParticles(const ParticleSystem& ps, const UiContext& ctx, RenderFrame& frame) {
    Affine toScreen;
    toScreen.a = ctx.scale;
    toScreen.d = -ctx.scale;
    toScreen.ty = ctx.screenH;
    ps.AppendDrawCommands(toScreen * ps.gameObject()->transform().WorldMatrix(), ctx.alpha, ctx.clipped, ctx.clip,
                          frame.commands);
}

// Transforms a local rectangle corner by corner. Callers that start `uvRect` at the bottom of a
// picture pass a negative height: {0, 1, 1, -1} gives v = 1 at the lower corners and v = 0 at the
// upper ones.
void EmitQuad(DrawCommand& cmd, const Affine& m, Rect local, Rect uvRect, Color color, const UiContext& ctx) {
    Vec2 corners[4] = {{local.x, local.y}, {local.xMax(), local.y}, {local.xMax(), local.yMax()}, {local.x, local.yMax()}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = CanvasToScreen(m.Apply(Vec3{corners[i]}).xy(), ctx);
    // uvRect: x, y = left, bottom in 0..1 with v growing downwards in the texture.
    Vec2 uv[4] = {{uvRect.x, uvRect.y}, {uvRect.xMax(), uvRect.y}, {uvRect.xMax(), uvRect.yMax()}, {uvRect.x, uvRect.yMax()}};
    AddQuad(cmd, screen, uv, color);
}

void DrawImage(const Image& img, const UiContext& ctx, RenderFrame& frame) {
    RectTransform* rt = img.rectTransform();
    if (!rt) return;
    Color color = img.color * img.stateTint;
    color.a *= ctx.alpha;
    if (color.a <= 0) return;
    Rect r = rt->rect();
    Affine m = img.gameObject()->transform().WorldMatrix();
    const Sprite* sp = img.sprite.get();
    DrawCommand cmd;
    cmd.what = "image";
    cmd.source = img.gameObject()->name();
    cmd.sourceId = img.instanceId();
    cmd.texture = sp && sp->texture ? sp->texture : Texture::White();
    if (UiLook* look = Engine::Current().uiLook(); look && sp && sp->texture) cmd.texture = look->Picture(cmd.texture);
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    float u0 = sp ? sp->uv.x : 0, u1 = sp ? sp->uv.x + sp->uv.width : 1;
    float vT = sp ? sp->uv.y : 0, vB = sp ? sp->uv.y + sp->uv.height : 1;

    if (img.preserveAspect && sp && sp->texture && img.type != Image::Type::Sliced) {
        float aspect = sp->uv.width * sp->texture->width() / (sp->uv.height * sp->texture->height());
        float w = r.width, h = r.height;
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        r = {r.x + (r.width - w) * rt->pivot.x, r.y + (r.height - h) * rt->pivot.y, w, h};
    }

    if (img.type == Image::Type::Sliced && sp && sp->texture) {
        float tw = static_cast<float>(sp->texture->width()), th = static_cast<float>(sp->texture->height());
        float k = img.pixelsPerUnitMultiplier;
        float bl = sp->borderLeft * k, br = sp->borderRight * k, bb = sp->borderBottom * k, bt = sp->borderTop * k;
        // Shrink the borders when the rectangle is smaller than they are.
        float sx = (bl + br) > r.width && bl + br > 0 ? r.width / (bl + br) : 1;
        float sy = (bb + bt) > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1;
        bl *= sx;
        br *= sx;
        bb *= sy;
        bt *= sy;
        float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
        float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
        float us[4] = {u0, u0 + sp->borderLeft / tw, u1 - sp->borderRight / tw, u1};
        float vs[4] = {vB, vB - sp->borderBottom / th, vT + sp->borderTop / th, vT};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (cell.width <= 0 || cell.height <= 0) continue;
                EmitQuad(cmd, m, cell, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color, ctx);
            }
    } else if (img.type == Image::Type::Filled && img.fillMethod != Image::FillMethod::Radial360) {
        float f = math::Clamp01(img.fillAmount);
        if (f <= 0) return;
        Rect cell = r;
        Rect uv{u0, vB, u1 - u0, vT - vB};
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            cell.width = r.width * f;
            uv.width *= f;
            if (img.fillOrigin == 1) {
                cell.x = r.xMax() - cell.width;
                uv.x = u1 - uv.width;
            }
        } else {
            cell.height = r.height * f;
            uv.height *= f;
            if (img.fillOrigin == 1) {
                cell.y = r.yMax() - cell.height;
                uv.y = vT - uv.height;
            }
        }
        EmitQuad(cmd, m, cell, uv, color, ctx);
    } else if (img.type == Image::Type::Filled) {
        float f = math::Clamp01(img.fillAmount);
        if (f <= 0) return;
        // A fan from the centre, starting at the top and turning clockwise.
        const int segments = 64;
        int n = std::max(1, static_cast<int>(std::ceil(segments * f)));
        Vec2 c = r.center();
        auto edgePoint = [&](float ang) {
            Vec2 d{std::sin(ang), std::cos(ang)};
            if (!img.fillClockwise) d.x = -d.x;
            float tx = std::fabs(d.x) > 1e-6f ? (r.width / 2) / std::fabs(d.x) : 1e9f;
            float ty = std::fabs(d.y) > 1e-6f ? (r.height / 2) / std::fabs(d.y) : 1e9f;
            return c + d * std::min(tx, ty);
        };
        auto uvOf = [&](Vec2 p) {
            float fu = (p.x - r.x) / r.width, fv = (p.y - r.y) / r.height;
            return Vec2{u0 + (u1 - u0) * fu, vB + (vT - vB) * fv};
        };
        int base = static_cast<int>(cmd.vertices.size());
        Vec2 cs = CanvasToScreen(m.Apply(Vec3{c}).xy(), ctx);
        Vec2 cuv = uvOf(c);
        cmd.vertices.push_back(Vertex{cs.x, cs.y, color, cuv.x, cuv.y});
        for (int i = 0; i <= n; ++i) {
            float ang = 2 * math::Pi * f * static_cast<float>(i) / static_cast<float>(n);
            Vec2 p = edgePoint(ang);
            Vec2 s = CanvasToScreen(m.Apply(Vec3{p}).xy(), ctx);
            Vec2 uv = uvOf(p);
            cmd.vertices.push_back(Vertex{s.x, s.y, color, uv.x, uv.y});
            if (i > 0) {
                cmd.indices.push_back(base);
                cmd.indices.push_back(base + i);
                cmd.indices.push_back(base + i + 1);
            }
        }
    } else {
        EmitQuad(cmd, m, r, {u0, vB, u1 - u0, vT - vB}, color, ctx);
    }
    if (!cmd.vertices.empty()) frame.commands.push_back(std::move(cmd));
}

void DrawText(const Text& t, const UiContext& ctx, RenderFrame& frame) {
    RectTransform* rt = t.rectTransform();
    if (!rt || t.text.empty()) return;
    Color color = t.color * t.stateTint;
    color.a *= ctx.alpha;
    if (color.a <= 0) return;
    Rect cr = rt->CanvasRect();
    Vec2 a = CanvasToScreen({cr.x, cr.yMax()}, ctx);
    float scale = ctx.scale * std::fabs(t.gameObject()->transform().lossyScale().y);
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.what = "text";
    cmd.source = t.gameObject()->name();
    cmd.sourceId = t.instanceId();
    cmd.text = t.text;
    cmd.fontPixels = t.FittedSize() * scale;
    cmd.bold = t.bold;
    cmd.color = color;
    cmd.rect = {a.x, a.y, cr.width * ctx.scale, cr.height * ctx.scale};
    cmd.align = t.alignment;
    cmd.wrap = t.wrap;
    if (t.outline && t.outlineWidth > 0 && t.outlineColor.a > 0) {
        cmd.outlinePixels = t.outlineWidth * scale;
        cmd.outlineColor = t.outlineColor;
    }
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    if (UiLook* look = Engine::Current().uiLook()) look->Adjust(t, cmd, ctx.scale);
    frame.commands.push_back(std::move(cmd));
}

void DrawUiLine(const UiLineRenderer& l, const UiContext& ctx, RenderFrame& frame) {
    if (l.points.size() < 2 || l.width <= 0) return;
    Color color = l.color * l.stateTint;
    if (l.material) color = color * l.material->color;
    color.a *= ctx.alpha;
    if (color.a <= 0) return;
    Affine m = l.gameObject()->transform().WorldMatrix();
    std::vector<Vec2> pts;
    pts.reserve(l.points.size());
    for (Vec2 p : l.points) pts.push_back(CanvasToScreen(m.Apply(Vec3{p}).xy(), ctx));
    float widthScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    DrawCommand cmd;
    cmd.what = "uiline";
    cmd.source = l.gameObject()->name();
    cmd.sourceId = l.instanceId();
    cmd.texture = l.material && l.material->texture ? l.material->texture : Texture::White();
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    TessellateLine(pts, l.width * widthScale * ctx.scale, l.textureScale.x, color, l.numCapVertices, cmd);
    if (!cmd.vertices.empty()) frame.commands.push_back(std::move(cmd));
}

// The blurred screen, each corner showing the screen at that corner.
void DrawBlurred(const BlurredImage& img, const UiContext& ctx, RenderFrame& frame) {
    RectTransform* rt = img.rectTransform();
    if (!rt || !img.IsCaptured()) return;
    Color color = img.color * img.stateTint;
    color.a *= ctx.alpha;
    if (color.a <= 0) return;
    DrawCommand cmd;
    cmd.what = "blur";
    cmd.source = img.gameObject()->name();
    cmd.sourceId = img.instanceId();
    cmd.texture = img.picture();
    cmd.clipped = ctx.clipped;
    cmd.clip = ctx.clip;
    EmitQuad(cmd, img.gameObject()->transform().WorldMatrix(), rt->rect(), {0, 0, 1, 1}, color, ctx);
    const float w = static_cast<float>(std::max(1, frame.width)), h = static_cast<float>(std::max(1, frame.height));
    for (auto& v : cmd.vertices) {
        v.u = math::Clamp01(v.x / w);
        v.v = math::Clamp01(v.y / h);
    }
    frame.commands.push_back(std::move(cmd));
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// True for a nested canvas that sorts by itself. A disabled canvas does not count, so its children
// stay in the layer above.
bool IsOwnLayer(const GameObject* go) {
    auto* c = go->GetComponent<Canvas>();
    return c && c->overrideSorting && c->isActiveAndEnabled() && !c->isRoot();
}

// Walks one canvas layer in drawing order (parents under their children);
// nested canvases that are layers of their own are left to their turn.
class UiDrawer {
public:
    // `stopAt` may be null. The same drawer must serve all layers of a frame, because it remembers
    // that the cut was reached.
    UiDrawer(RenderFrame& frame, const GameObject* stopAt) : _frame(frame), _stopAt(stopAt) {}
    bool stopped() const { return _stopped; }

    void DrawLayer(const Canvas& layer) {
        // The loop over the groups starts at the parent, since Walk multiplies in the layer
        // object's own group.
        UiContext ctx{layer.scaleFactor(), static_cast<float>(_frame.height), 1.0f, false, {}};
        // A nested layer keeps the alpha of the groups above it; masks stop at it.
        for (const Transform* t = layer.gameObject()->transform().parent(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) ctx.alpha *= g->alpha;
        // Passing true keeps Walk from skipping this object as a layer of its own.
        Walk(layer.gameObject(), ctx, true);
    }

private:
    // True when the cut object lies in this subtree.
    bool Holds(const GameObject* go) const {
        return _stopAt && _stopAt->transform().IsChildOf(&go->transform());
    }

    // Draws an object, then its children, depth first. `ctx` is a copy, so alpha and clip changes
    // reach the subtree but not the siblings.
    void Walk(const GameObject* go, UiContext ctx, bool layerRoot) {
        if (_stopped) return;
        // Tested before the active check, so an inactive cut object still ends the frame here.
        if (_stopAt == go) {
            _stopped = true;
            return;
        }
        if (!go->activeInHierarchy() || go->destroyQueued()) {
            // A hidden subtree that holds the cut ends the walk, because whatever follows would be
            // drawn above the cut.
            if (Holds(go)) _stopped = true;
            return;
        }
        if (!layerRoot && IsOwnLayer(go)) return;
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) ctx.alpha *= g->alpha;
        if (ctx.alpha <= 0) {
            if (Holds(go)) _stopped = true;
            return;
        }
        // The first matching type wins, so a component is drawn at most once; keep the test for
        // BlurredImage ahead of the one for Image.
        for (const auto& c : go->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* blur = dynamic_cast<BlurredImage*>(c.get())) DrawBlurred(*blur, ctx, _frame);
            else if (auto* img = dynamic_cast<Image*>(c.get())) DrawImage(*img, ctx, _frame);
            else if (auto* txt = dynamic_cast<Text*>(c.get())) DrawText(*txt, ctx, _frame);
            else if (auto* line = dynamic_cast<UiLineRenderer*>(c.get())) DrawUiLine(*line, ctx, _frame);
            else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) DrawUiParticles(*ps, ctx, _frame);
        }
        // Set after the object's own graphics were drawn, so the mask clips its children but not
        // itself.
        if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled() && go->transform().rect()) {
            Rect cr = go->transform().rect()->CanvasRect();
            Vec2 tl = CanvasToScreen({cr.x, cr.yMax()}, ctx);
            Rect screen{tl.x, tl.y, cr.width * ctx.scale, cr.height * ctx.scale};
            // Nested masks can only narrow the area.
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, screen) : screen;
            ctx.clipped = true;
        }
        for (Transform* child : go->transform().children()) {
            Walk(child->gameObject(), ctx, false);
            // Leaves every level of the recursion once the cut is found.
            if (_stopped) return;
        }
    }

    RenderFrame& _frame;
    const GameObject* _stopAt;
    bool _stopped = false;
};

}  // namespace

// The frame can be reused, as its size, clear colour and commands are all replaced. Without a main
// camera only the interface is drawn. `stopAt` cuts the interface alone; the world is drawn whole.
void BuildRenderFrame(Engine& engine, RenderFrame& frame, const GameObject* stopAt) {
    frame.width = engine.screenWidth();
    frame.height = engine.screenHeight();
    frame.commands.clear();
    Camera* cam = Camera::main();
    frame.clearColor = cam ? cam->backgroundColor : engine.clearColor;

    if (cam) {
        std::vector<WorldItem> items;
        const auto& comps = engine.components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<SpriteRenderer*>(c))
                items.push_back({s->sortingOrder, c->transform().position().z, i, c});
            else if (auto* l = dynamic_cast<LineRenderer*>(c))
                items.push_back({l->sortingOrder, c->transform().position().z, i, c});
            else if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->particleCount() > 0 &&
                                                                   !c->gameObject()->GetComponentInParent<Canvas>())
                items.push_back({p->sortingOrder, c->transform().position().z, i, c});
        }
        // Lower order first, then larger z first. Items (order 0, z 5), (order 0, z 1) and (order
        // 1, z 9) are drawn in that order. std::sort does not keep equal items in place, so the
        // index settles ties and stops them from flickering between frames.
        std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.index < b.index;
        });
        // Needs the frame size set above.
        WorldToScreen map(*cam, frame.width, frame.height);
        for (const auto& it : items) {
            if (auto* s = dynamic_cast<SpriteRenderer*>(it.component)) DrawSprite(*s, map, frame);
            else if (auto* l = dynamic_cast<LineRenderer*>(it.component)) DrawLine(*l, map, frame);
            else if (auto* p = dynamic_cast<ParticleSystem*>(it.component))
                p->AppendDrawCommands(map.AsAffine() * p->gameObject()->transform().WorldMatrix(), 1.0f, false, {},
                                      frame.commands);
        }
    }

    // The layer the cut lies in; when it is not drawn now, the cut falls where
    // its sorting order would put it.
    const Canvas* cutLayer = nullptr;
    // Starts at the object itself and takes the nearest canvas that is a layer.
    for (const Transform* t = stopAt ? &stopAt->transform() : nullptr; t && !cutLayer; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isLayer()) cutLayer = c;
    auto layers = Canvas::LayersInDrawingOrder();
    bool cutLayerDrawn = std::find(layers.begin(), layers.end(), cutLayer) != layers.end();
    UiDrawer ui(frame, stopAt);
    for (Canvas* c : layers) {
        // Relies on layers coming in ascending sorting order. If the cut's layer has order 5 and
        // is not drawn, layers of order 0 and 5 are kept and the one of order 10 ends the loop.
        if (cutLayer && !cutLayerDrawn && c->sortingOrder > cutLayer->sortingOrder) break;
        ui.DrawLayer(*c);
        if (ui.stopped()) break;
    }
}

// Works in four steps: clean the points, find the edge offset at each, place stations where the
// texture repeats, then emit the strip and the caps. Fewer than two distinct points append
// nothing.
void TessellateLine(const std::vector<Vec2>& points, float width, float repeats, Color color, int capVertices,
                    DrawCommand& cmd) {
    // Drop repeated points; they have no direction.
    std::vector<Vec2> pts;
    // The limit is a squared distance, so points within 0.0001 of the last kept one are dropped.
    for (const Vec2& p : points)
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-8f) pts.push_back(p);
    if (pts.size() < 2) return;
    float h = width / 2;
    std::vector<float> cum(pts.size(), 0.0f);
    // Distance along the line at each point; texture positions are measured on it.
    for (std::size_t i = 1; i < pts.size(); ++i) cum[i] = cum[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    float total = cum.back();
    if (total <= 0) return;
    if (repeats <= 0) repeats = 1;

    // The segment's direction turned by a quarter: (1, 0) gives (0, 1). Valid up to the last point
    // but one.
    auto segNormal = [&](std::size_t i) {
        Vec2 d = (pts[i + 1] - pts[i]).Normalized();
        return Vec2{-d.y, d.x};
    };
    // Offset at every point: mitred at bends, limited so sharp turns stay tidy.
    std::vector<Vec2> offset(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) offset[i] = segNormal(0) * h;
        else if (i + 1 == pts.size()) offset[i] = segNormal(i - 1) * h;
        else {
            Vec2 n1 = segNormal(i - 1), n2 = segNormal(i);
            Vec2 m = (n1 + n2).Normalized();
            float cosHalf = Vec2::Dot(m, n1);
            // Dividing by the cosine keeps both segments at full width through the bend: a right
            // angle has 0.707 and an offset of 1.41 h. The limit of 0.3 caps it at about 3.33 h,
            // where a near reversal would shoot out a long spike.
            float len = cosHalf > 0.3f ? h / cosHalf : h / 0.3f;
            offset[i] = m * len;
        }
    }

    // Stations along the line: every point, plus every place where the texture repeats.
    struct Station {
        Vec2 p;
        Vec2 off;
        float u;
        bool seam;  // a repeat ends here and the next starts
    };
    std::vector<Station> st;
    // Length of one repeat. A line of length 10 with 2.5 repeats has 4, with seams at 4 and 8 and
    // u = 0.5 at the end.
    float unitLen = total / repeats;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        if (i == 0) st.push_back({pts[0], offset[0], 0.0f, false});
        float s0 = cum[i], s1 = cum[i + 1];
        // First repeat boundary beyond the start of this segment, so a seam is not added twice.
        int k0 = static_cast<int>(std::floor(s0 / unitLen)) + 1;
        // The small margin avoids a seam almost on top of the segment's end, which would leave a
        // sliver.
        for (int k = k0; k * unitLen < s1 - 1e-4f; ++k) {
            float s = k * unitLen;
            float t = (s - s0) / (s1 - s0);
            Vec2 p = Vec2::Lerp(pts[i], pts[i + 1], t);
            Vec2 off = Vec2::Lerp(offset[i], offset[i + 1], t);
            st.push_back({p, off, 1.0f, true});
        }
        float u = s1 / unitLen;
        u -= std::floor(u);
        // When the last repeat ends exactly at the line's end, the fraction is 0; it has to be 1
        // or the last stretch would run backwards through the texture.
        if (i + 2 == pts.size() && u < 1e-4f) u = 1.0f;
        st.push_back({pts[i + 1], offset[i + 1], u, false});
    }

    int base = static_cast<int>(cmd.vertices.size());
    // Returns an index relative to `base`, so `base` is added again wherever indices are stored.
    auto push = [&](Vec2 p, float u, float v) {
        cmd.vertices.push_back(Vertex{p.x, p.y, color, u, v});
        return static_cast<int>(cmd.vertices.size()) - 1 - base;
    };
    // Side A (plus offset) has v = 0 and side B has v = 1 along the whole strip.
    int prevA = push(st[0].p + st[0].off, st[0].u, 0);
    int prevB = push(st[0].p - st[0].off, st[0].u, 1);
    for (std::size_t i = 1; i < st.size(); ++i) {
        float u = st[i].seam ? 1.0f : st[i].u;
        if (!st[i].seam && u < st[i - 1].u - 1e-5f && !st[i - 1].seam) u = 1.0f;
        int a = push(st[i].p + st[i].off, u, 0);
        int b = push(st[i].p - st[i].off, u, 1);
        for (int idx : {prevA, a, b, prevA, b, prevB}) cmd.indices.push_back(base + idx);
        // A seam needs two vertex pairs at one place: the finished stretch ends with u = 1 and the
        // next begins with u = 0. A shared pair would sweep the texture back across the next
        // stretch.
        if (st[i].seam) {
            prevA = push(st[i].p + st[i].off, 0, 0);
            prevB = push(st[i].p - st[i].off, 0, 1);
        } else {
            prevA = a;
            prevB = b;
        }
    }

    if (capVertices > 0) {
        // Half a disc as a fan round the end point. The offset is as long as half the width and
        // turns through 180 degrees from side A to side B, so the cap meets the strip's edges.
        auto cap = [&](Vec2 centre, Vec2 off, float u, float dirSign) {
            int c = push(centre, u, 0.5f);
            // Four cap vertices give five steps of 36 degrees; there are at least two steps.
            int steps = std::max(2, capVertices + 1);
            int prev = -1;
            for (int k = 0; k <= steps; ++k) {
                float ang = math::Pi * static_cast<float>(k) / static_cast<float>(steps);
                Vec2 o = math::Rotate(off, dirSign * ang * 180.0f / math::Pi);
                // Goes 0, 0.5, 1 at 0, 90 and 180 degrees, matching v on both edges of the strip.
                float v = 0.5f - 0.5f * std::cos(ang);
                int idx = push(centre + o, u, v);
                if (prev >= 0)
                    for (int j : {c, prev, idx}) cmd.indices.push_back(base + j);
                prev = idx;
            }
        };
        // The two ends turn in opposite directions so that each cap bulges away from the line.
        cap(pts.front(), offset.front(), 0.0f, 1.0f);
        cap(pts.back(), offset.back(), st.back().u, -1.0f);
    }
}

}  // namespace engine
