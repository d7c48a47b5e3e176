/*
 * Lays the levels out in rows of five cells below a title and saves the picture as a PNG. Each
 * cell shows the starting ropes on a large grid and the target figure on a small one, both drawn
 * by the same helpers through a Grid that maps board positions to pixels. Drawing goes from back
 * to front, and each helper sets its own colour on the shared cairo context.
 */
#include "Render.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "puzzle/BoardRules.h"

namespace {

constexpr int Columns = 5;
constexpr double CellW = 380;
constexpr double CellH = 210;
constexpr double Header = 50;
constexpr double Pi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};
constexpr Colour Paper{0.98, 0.96, 0.92};
constexpr Colour Board{0.93, 0.88, 0.80};
constexpr Colour Peg{0.55, 0.47, 0.40};
constexpr Colour RopeColour{0.80, 0.23, 0.30};
constexpr Colour Figure{0.20, 0.30, 0.55};
constexpr Colour Ink{0.20, 0.18, 0.16};

void SetColour(cairo_t* cr, Colour c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Cairo's angles turn clockwise on screen because y points down. The four quarter arcs run from
// the top right corner round to the top left, and cairo adds the straight sides between them.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

// Board y grows upwards; the picture's downwards.
struct Grid {
    double x, y, step;
    double X(float bx) const { return x + step * bx; }
    // Row 0 lands on the lowest line of the grid and row FieldSize - 1 on y itself, so y is the
    // grid's top edge.
    double Y(float by) const { return y + step * (BoardRules::FieldSize - 1 - by); }
};

void DrawRopes(cairo_t* cr, const Grid& g, const std::vector<Rope>& ropes, Colour c, double width) {
    // Round caps extend each line by half its width past the peg centres.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    SetColour(cr, c);
    for (const Rope& r : ropes) {
        cairo_move_to(cr, g.X(r.start.x), g.Y(r.start.y));
        cairo_line_to(cr, g.X(r.end.x), g.Y(r.end.y));
        // Stroking clears the path, so each rope is a line of its own.
        cairo_stroke(cr);
    }
}

void DrawPegs(cairo_t* cr, const Grid& g, double radius, Colour c, double alpha) {
    SetColour(cr, c, alpha);
    for (const Vec2& p : BoardRules::FieldPegs()) {
        cairo_arc(cr, g.X(p.x), g.Y(p.y), radius, 0, 2 * Pi);
        // Filling after each arc empties the path; otherwise cairo would link one peg to the next.
        cairo_fill(cr);
    }
}

void DrawEnds(cairo_t* cr, const Grid& g, const std::vector<Rope>& ropes, double radius, Colour c) {
    SetColour(cr, c);
    for (const Rope& r : ropes) {
        for (Vec2 p : {r.start, r.end}) {
            cairo_arc(cr, g.X(p.x), g.Y(p.y), radius, 0, 2 * Pi);
            cairo_fill(cr);
        }
    }
}

void DrawLevel(cairo_t* cr, double x0, double y0, const StoredLevel& level, const SheetNote* note) {
    SetColour(cr, Board);
    RoundedRect(cr, x0 + 6, y0 + 6, CellW - 12, CellH - 12, 12);
    cairo_fill(cr);

    // The field: every peg, the starting ropes thick and rounded, their ends as used pegs.
    const Grid field{x0 + 40, y0 + 30, 38};
    DrawPegs(cr, field, 5, Peg, 1.0);
    const auto start = level.map.StartingRopes();
    DrawRopes(cr, field, start, RopeColour, 9);
    DrawEnds(cr, field, start, 7, RopeColour);

    // The target, drawn small like a figure over its grid of holes.
    const Grid small{x0 + 250, y0 + 55, 24};
    SetColour(cr, Paper);
    // The card covers four steps plus 16 on each side: 24 * 4 + 32 = 128 pixels, from x0 + 234 to
    // x0 + 362, which stays inside the 380 wide cell.
    RoundedRect(cr, small.x - 16, small.y - 16, small.step * 4 + 32, small.step * 4 + 32, 8);
    cairo_fill(cr);
    // Faint pegs keep the figure's ropes dominant at this size.
    DrawPegs(cr, small, 2.2, Peg, 0.45);
    const auto figure = level.map.TemplateRopes();
    DrawRopes(cr, small, figure, Figure, 5);
    DrawEnds(cr, small, figure, 4, Figure);

    SetColour(cr, Ink);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, x0 + 14, y0 + 28);
    cairo_show_text(cr, std::to_string(level.index + 1).c_str());
    // No text appears without a note or when its move count is negative, which is the default of
    // SheetNote.
    if (note && note->moves >= 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%d moves  %.0f", note->moves, note->score);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, x0 + 234, y0 + 190);
        cairo_show_text(cr, text);
    }
}

}  // namespace

Status RenderSheet(const std::string& title, const std::vector<StoredLevel>& levels, const std::vector<SheetNote>& notes,
                   const std::filesystem::path& file) {
    // Rounds up to whole rows: 11 levels give (11 + 4) / 5 = 3 rows.
    const int rows = static_cast<int>((levels.size() + Columns - 1) / Columns);
    const int width = static_cast<int>(Columns * CellW);
    // An empty list still gets one blank row, so the picture is 1900 by 260 pixels rather than
    // just the title strip.
    const int height = static_cast<int>(Header + std::max(1, rows) * CellH);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    SetColour(cr, Paper);
    cairo_paint(cr);
    SetColour(cr, Ink);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 26);
    cairo_move_to(cr, 16, 36);
    cairo_show_text(cr, title.c_str());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Cells fill from left to right, then down: level 7 falls in column 2 of row 1, at x = 760
        // and y = 260.
        const double x = static_cast<double>(i % Columns) * CellW;
        const double y = Header + static_cast<double>(i / Columns) * CellH;
        // The notes may be fewer than the levels, or none; levels past their end are drawn without
        // one.
        DrawLevel(cr, x, y, levels[i], i < notes.size() ? &notes[i] : nullptr);
    }
    cairo_destroy(cr);
    // The status is a plain value, so the surface can be released before the check and both
    // outcomes free it.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return Error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
    return Ok{};
}
