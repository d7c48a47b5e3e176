#pragma once
// The house style's brushes, shared by every art module: candy balls with
// their gloss and swirl, star and heart outlines, the twisted rope, the soft
// shadow. Light comes from the top left everywhere.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "platform/CairoCanvas.h"

namespace platform::brush {

inline constexpr double Pi = 3.14159265358979323846;

void Circle(cairo_t* cr, double x, double y, double r);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// A star of `points` tips, the first straight up, turned by `turn` radians.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points = 5, double turn = 0);
// A star whose tips and dents are rounded: a candy star rather than a badge.
void SoftStarPath(cairo_t* cr, double x, double y, double outer, double inner, int points = 5, double turn = 0);
// A heart filling about 2r by 2r around (x, y).
void HeartPath(cairo_t* cr, double x, double y, double r);
// A painter's palette on the 100-unit grid, its thumb hole left to the caller.
void PalettePath(cairo_t* cr);
// The rims of a raised rounded box: a thin light one just inside the top edge,
// then, when `width` is above 0, a coloured one of that width along the edge.
void RaisedRims(CairoCanvas& c, engine::Rect box, float radius, engine::Color rim, float width);
// A rectangle with corners rounded to radius r.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A four-pointed sparkle of reach r; `pinch` is how far from the centre its sides bend.
void Sparkle(cairo_t* cr, double x, double y, double r, double pinch = 0.18);

// Pictures are designed on a 100 x 100 grid; a Grid puts that grid on a box
// of the canvas for its lifetime (shadows keep their size in grid units).
class Grid {
public:
    Grid(CairoCanvas& canvas, engine::Rect box);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    CairoCanvas& c;
    const double s;  // pixels per grid unit

    // A soft shadow `dy` grid units down, `blur` wide, warm dark at `alpha`.
    Shadow shadow(double dy = 4, double blur = 5, float alpha = 0.3f) const;
    void Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops);
    void Radial(double x, double y, double r0, double r1, std::initializer_list<GradientStop> stops);
};

// Strokes the current path with round ends and joins; fills it in one colour.
void Stroke(cairo_t* cr, engine::Color color, double width);
void Fill(CairoCanvas& c, engine::Color color);

// The token drop shadow at a picture's scale (texture pixels per canvas unit).
Shadow SoftShadow(float scale = 1);

// A white gloss ellipse at 75 % (the look's gloss), squashed and turned to the light.
void Gloss(CairoCanvas& c, double x, double y, double rx, double ry, double alpha = 0.75);

// The peg candy: a ball of radius r with the look's shading, an optional
// swirl and the gloss; its own small shadow below. At r = 30 on a 96 px
// canvas centred at (48, 48) it is exactly the board's first peg.
void CandyBall(CairoCanvas& c, double x, double y, double r, engine::Color base, engine::Color dark, bool swirl = true);

// A colour a little lighter (t > 0, towards white) or darker (t < 0, towards black).
engine::Color Lighter(engine::Color c, float t);

// Rope textures repeat along the rope (x) and are shaded round across it (y).
// The shade over a painted strip, and the soft top and bottom edges.
void RopeShade(CairoCanvas& c);
std::vector<std::uint8_t> SoftRopeEdges(std::vector<std::uint8_t> rgba, int width, int height, float edge);
// The board's first rope: two strands in diagonal stripes, 80 x 32.
engine::TexturePtr TwistRope(const char* name, engine::Color a, engine::Color b);

// Straight RGBA turned into the locked look: colour drained, lifted towards a
// pale lilac and a little faded, so a locked thing reads at a glance.
std::vector<std::uint8_t> LockedLook(const std::vector<std::uint8_t>& rgba);

}  // namespace platform::brush
