// The match-3 screen's own interface pictures: the top bar behind the header
// texts and goal counters, the bottom bar, and the small header icons (clock, points)
// and the tick of a met goal. The start sign and the chapter victory picture carry the
// edition's words and are painted with the intro pages (pictures/branding.cpp).
#include <cmath>
#include <vector>

#include "pictures/canvas.h"
#include "pictures/gems.h"
#include "pictures/paint.h"
#include "sets.h"

namespace art {

using pictures::Canvas;
using pictures::Pattern;
namespace palette = pictures::palette;

namespace {

// A gold rail along y0..y1 across the whole width, with a dark outline.
void paintRail(cairo_t* cr, double width, double y0, double y1) {
    cairo_rectangle(cr, -2, y0 + 0.5, width + 4, y1 - y0 - 1);
    pictures::fillGoldOutlined(cr, y0, y1, 1.2);
}

// Top bar, drawn centred at (512, 44): a glass band for the header texts with a
// deeper plaque in the middle behind the goal counters (x 387..637, y 0..56).
tools::RgbaImage topBar() {
    Canvas canvas(1024, 88);
    cairo_t* cr = canvas.cr();
    pictures::paintGlassPanel(cr, -24, -24, 1072, 58, 14);
    pictures::paintGlassPanel(cr, 372, -24, 280, 82, 18);
    return canvas.pixels();
}

// Bottom bar, drawn centred at (512, 758): a gold rail along the bottom edge.
tools::RgbaImage bottomBar() {
    Canvas canvas(1024, 24);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 10, 1024, 14);
    pictures::setColour(cr, palette::panel, 0.85);
    cairo_fill(cr);
    paintRail(cr, 1024, 2, 12);
    return canvas.pixels();
}

// Header icon: a gold-rimmed clock face at ten past ten, 28×28.
tools::RgbaImage clockIcon() {
    Canvas canvas(28, 28);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 14, 14, 11.5, 0, 2 * M_PI);
    pictures::fillGoldOutlined(cr, 2, 26, 1.4);
    pictures::paintBall(cr, {14, 14}, 8, palette::cream, mix(palette::cream, palette::goldDeep, 0.35));
    pictures::setColour(cr, palette::outline);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, 14, 8);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, 18.5, 15.5);
    cairo_stroke(cr);
    return canvas.pixels();
}

// Header icon: a gold five-pointed star for the points, 28×28.
tools::RgbaImage pointsIcon() {
    Canvas canvas(28, 28);
    cairo_t* cr = canvas.cr();
    std::vector<pictures::Point> star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + M_PI * i / 5, r = i % 2 == 0 ? 12.5 : 5.5;
        star.push_back({14 + r * std::cos(a), 15 + r * std::sin(a)});
    }
    pictures::polygon(cr, star);
    Pattern gold = pictures::goldGradient(0, 2, 0, 27);
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    pictures::setColour(cr, palette::outline);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return canvas.pixels();
}

// A met goal: a bright green tick with a dark outline, 28×28, drawn over the dimmed gem.
tools::RgbaImage goalTick() {
    Canvas canvas(28, 28);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 5, 15);
    cairo_line_to(cr, 11.5, 21.5);
    cairo_line_to(cr, 23, 6.5);
    pictures::setColour(cr, palette::outline);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    pictures::setColour(cr, palette::emerald.light);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    return canvas.pixels();
}

}  // namespace

void writeMatch3Interface(const std::filesystem::path& out) {
    tools::writePng(out / "data/match3/m3uiup.png", topBar());
    tools::writePng(out / "data/match3/m3uilongbar.png", bottomBar());
    tools::writePng(out / "data/match3/hudclock.png", clockIcon());
    tools::writePng(out / "data/match3/hudpoints.png", pointsIcon());
    tools::writePng(out / "data/match3/goaldone.png", goalTick());
}

}  // namespace art
