/*
 * Recognises triangle lists that are really upright textured rectangles and turns them into source
 * and destination rectangles. FindRectCopies takes the indices six at a time; OneQuad checks the
 * geometry and colour of each group, sorts its corners by screen position and lets Span turn the
 * texture coordinates into whole texels. One group that fails empties the result, so the caller
 * gets copies for the whole command or none. KeepTrianglesApart is independent of this and works
 * on indices alone.
 */
#include "platform/sdl/RectCopy.h"

#include <cmath>

namespace platform::sdl {

namespace {

constexpr float PixelSlack = 1e-3f;  // screen or texture pixels
constexpr float UvSlack = 1e-4f;     // the same as the tiling's

bool Near(float a, float b) { return std::fabs(a - b) <= PixelSlack; }

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A texture coordinate (0..1) as a whole texel edge.
bool TexelEdge(float uv, int size, int& edge) {
    if (!(uv >= -UvSlack && uv <= 1 + UvSlack)) return false;  // also refuses NaN
    // The clamp takes the slack off again, so the edge stays within 0..size. At size 64, 0.25 is
    // texel 16 and passes, while 0.26 is 16.64 and is refused.
    float texel = std::fmin(std::fmax(uv, 0.0f), 1.0f) * static_cast<float>(size);
    float whole = std::round(texel);
    if (std::fabs(texel - whole) > PixelSlack) return false;
    edge = static_cast<int>(whole);
    return true;
}

// The two texel edges of one axis, from the coordinate at its low and high screen side.
bool Span(float lowUv, float highUv, int size, int& start, int& length, bool& flip) {
    int lo = 0, hi = 0;
    if (!TexelEdge(lowUv, size, lo) || !TexelEdge(highUv, size, hi) || lo == hi) return false;
    // Screen order gives the direction: at size 64, coordinates 0.75 to 0.25 are edges 48 and 16,
    // so flip is set, start is 16 and length 32. Equal edges were refused above, so length is at
    // least 1.
    flip = hi < lo;
    start = flip ? hi : lo;
    length = flip ? lo - hi : hi - lo;
    return true;
}

bool OneQuad(const std::vector<engine::Vertex>& v, const int* idx, int tw, int th, RectCopy& out) {
    const int t1[3] = {idx[0], idx[1], idx[2]}, t2[3] = {idx[3], idx[4], idx[5]};
    // Three different indices in each triangle mean that two shared ones leave exactly one over on
    // each side, which the search for own1 and own2 relies on.
    for (const int* t : {t1, t2})
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) return false;
    // The two triangles share a diagonal: two corners each, and one of their own.
    int shared[2], count = 0, own2 = -1;
    // For 0 1 2, 2 3 0 the shared corners are 2 and 0, own2 is 3 and own1 becomes 1.
    for (int k : t2) {
        bool inFirst = k == t1[0] || k == t1[1] || k == t1[2];
        if (inFirst && count < 2) shared[count++] = k;
        else if (!inFirst) own2 = k;
    }
    if (count != 2 || own2 < 0) return false;
    int own1 = -1;
    for (int k : t1)
        if (k != shared[0] && k != shared[1]) own1 = k;
    const engine::Vertex &a = v[static_cast<std::size_t>(shared[0])], &c = v[static_cast<std::size_t>(shared[1])];
    const engine::Vertex &b = v[static_cast<std::size_t>(own1)], &d = v[static_cast<std::size_t>(own2)];
    // a and c are opposite ends of the diagonal, so they must differ in both x and y or the
    // rectangle has no area.
    if (Near(a.x, c.x) || Near(a.y, c.y)) return false;
    auto at = [](const engine::Vertex& p, float x, float y) { return Near(p.x, x) && Near(p.y, y); };
    // b and d must fill the two remaining corners, one each, in either order.
    if (!((at(b, a.x, c.y) && at(d, c.x, a.y)) || (at(b, c.x, a.y) && at(d, a.x, c.y)))) return false;
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) return false;

    // The corners by place on the screen.
    const engine::Vertex* corner[4] = {&a, &b, &c, &d};
    const float left = std::fmin(a.x, c.x), top = std::fmin(a.y, c.y);
    const engine::Vertex *tl = nullptr, *tr = nullptr, *bl = nullptr, *br = nullptr;
    for (const engine::Vertex* p : corner) {
        bool isLeft = Near(p->x, left), isTop = Near(p->y, top);
        (isTop ? (isLeft ? tl : tr) : (isLeft ? bl : br)) = p;
    }
    if (!tl || !tr || !bl || !br) return false;
    out.x0 = tl->x;
    out.y0 = tl->y;
    out.x1 = br->x;
    out.y1 = br->y;
    out.color = a.color;
    out.flipX = out.flipY = false;
    // Every texel of a one-texel texture is the same, whatever the coordinates.
    if (tw == 1 && th == 1) {
        auto inRange = [](float t) { return t >= -UvSlack && t <= 1 + UvSlack; };
        for (const engine::Vertex* p : corner)
            if (!inRange(p->u) || !inRange(p->v)) return false;
        out.srcX = out.srcY = 0;
        out.srcW = out.srcH = 1;
        return true;
    }
    // A plain scale or mirror: u follows x only, v follows y only.
    if (!Near(tl->u * tw, bl->u * tw) || !Near(tr->u * tw, br->u * tw)) return false;
    // Coordinates are multiplied by the size so that the slack is measured in texels. A texture
    // turned by a quarter fails here, as its u changes down the screen.
    if (!Near(tl->v * th, tr->v * th) || !Near(bl->v * th, br->v * th)) return false;
    return Span(tl->u, tr->u, tw, out.srcX, out.srcW, out.flipX) && Span(tl->v, bl->v, th, out.srcY, out.srcH, out.flipY);
}

}  // namespace

bool FindRectCopies(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                    int textureHeight, std::vector<RectCopy>& out) {
    out.clear();
    if (indices.empty() || indices.size() % 6 != 0 || textureWidth <= 0 || textureHeight <= 0) return false;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        RectCopy copy;
        if (!OneQuad(vertices, &indices[i], textureWidth, textureHeight, copy)) {
            out.clear();
            return false;
        }
        out.push_back(copy);
    }
    return true;
}

bool KeepTrianglesApart(const std::vector<int>& indices, int spare, std::vector<int>& out) {
    out.clear();
    const std::size_t triangles = indices.size() / 3;
    // Compares triangle t with the next one, so t + 1 must exist; both callers below test that
    // first.
    auto shareTwo = [&](std::size_t t) {
        int shared = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) shared += indices[t * 3 + i] == indices[(t + 1) * 3 + j];
        return shared >= 2;
    };
    bool needed = false;
    for (std::size_t t = 0; t + 1 < triangles && !needed; ++t) needed = shareTwo(t);
    if (!needed) return false;
    // Room for one spare triangle per quad; longer runs of sharing triangles make the vector grow.
    out.reserve(indices.size() + indices.size() / 2);
    for (std::size_t t = 0; t < triangles; ++t) {
        out.insert(out.end(), indices.begin() + static_cast<long>(t * 3), indices.begin() + static_cast<long>(t * 3 + 3));
        // 0 1 2, 2 1 3 with spare 4 becomes 0 1 2, 4 4 4, 2 1 3.
        if (t + 1 < triangles && shareTwo(t)) out.insert(out.end(), {spare, spare, spare});
    }
    return true;
}

}  // namespace platform::sdl
