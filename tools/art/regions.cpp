// The region scenes: sky, distant land and a few near shapes per chapter, all from
// fixed formulas and fixed seeds. Shapes stay large and soft so that the pictures
// can sit behind a board without competing with the gems.
#include "regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/emblem.h"
#include "pictures/gems.h"
#include "pictures/paint.h"
#include "pictures/scenery.h"

namespace art {

using pictures::Colour;
using pictures::mix;
using pictures::Pattern;
using pictures::Point;
using pictures::Scatter;
namespace palette = pictures::palette;

namespace {

// One ground colour per chapter, in the same order as kScenes in paintRegionScene; regionGround
// picks from it.
constexpr Colour kGrounds[kChapters] = {
    {0.20, 0.42, 0.20},  // Whispering Woods
    {0.78, 0.58, 0.30},  // Sunstone Dunes
    {0.78, 0.88, 0.96},  // Frostglass Peaks
    {0.30, 0.14, 0.10},  // Ember Hollow
    {0.16, 0.58, 0.60},  // Tidepearl Coast
    {0.56, 0.60, 0.72},  // Skyreach Cliffs
    {0.08, 0.14, 0.30},  // Nightbloom Gardens
    {0.42, 0.18, 0.46},  // The Lantern's Heart
};

// Canvas width and height in pixels, passed to every scene painter.
struct Size {
    double w, h;
};

void paintSkyBand(cairo_t* cr, Size s, double bottom, Colour top, Colour low) {
    // The gradient ends at `bottom`, but the rectangle fills the whole canvas, so everything below
    // `bottom` takes `low`; e.g. the woods use bottom 0.6h.
    Pattern sky(cairo_pattern_create_linear(0, 0, 0, bottom));
    pictures::addStop(sky.get(), 0.0, top);
    pictures::addStop(sky.get(), 1.0, low);
    cairo_set_source(cr, sky.get());
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_fill(cr);
}

// Soft beams of light falling from the top left.
void paintRays(cairo_t* cr, Size s, Colour colour, double alpha) {
    // Five quads start at 5%, 18%, 31%, 44% and 57% of the width, with top widths from 40 to 112.
    // Each leans right by half the height and is three times as wide at the bottom. Each starts at
    // y −10, so its top edge is out of sight.
    for (int i = 0; i < 5; ++i) {
        const double x = s.w * (0.05 + 0.13 * i), spread = 40 + 18 * i;
        pictures::polygon(cr, {{x, -10}, {x + spread, -10}, {x + spread * 3 + s.h * 0.5, s.h}, {x + s.h * 0.5, s.h}});
    }
    // All five quads are filled together, so overlaps are not doubled. The alpha fades to zero
    // along the diagonal toward (0.4w, h).
    Pattern fade(cairo_pattern_create_linear(0, 0, s.w * 0.4, s.h));
    pictures::addStop(fade.get(), 0.0, colour, alpha);
    pictures::addStop(fade.get(), 1.0, colour, 0.0);
    cairo_set_source(cr, fade.get());
    cairo_fill(cr);
}

void paintConifer(cairo_t* cr, double x, double base, double height, Colour colour) {
    const double w = height * 0.34;
    for (int tier = 0; tier < 3; ++tier) {
        // Tier tops sit at base − h, base − 0.76h and base − 0.52h, and bottoms at base − 0.2h,
        // base − 0.1h and base. Half-widths are 0.55w, 0.77w and 0.99w, so for height 100 (w 34)
        // the lowest tier spans ±33.7 at the base.
        const double top = base - height + tier * height * 0.24, bottom = base - height * 0.1 * (2 - tier);
        const double half = w * (0.55 + 0.22 * tier);
        pictures::polygon(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
    }
    // Trunk stub from 0.12h above the base to 0.02h below it, 0.14w wide; one fill call draws all
    // tiers and the trunk.
    cairo_rectangle(cr, x - w * 0.07, base - height * 0.12, w * 0.14, height * 0.14);
    pictures::setColour(cr, colour);
    cairo_fill(cr);
}

// A row of conifers standing on the ridge of a range of hills.
void paintTreeLine(cairo_t* cr, Size s, double base, double amplitude, double phase, double height, Colour colour,
                   unsigned seed) {
    // The hills are painted first, then the trees over them.
    pictures::paintRange(cr, s.w, s.h, base, amplitude, phase, colour);
    Scatter scatter(seed);
    // Runs from −20 to w + 20 so trees cut by either edge still appear. Each step is 0.22..0.45 of
    // `height`, and each tree's own height is 0.7..1.15 of it.
    for (double x = -20; x < s.w + 20; x += height * scatter.between(0.22, 0.45)) {
        // Trees stand 0.12 × height below the ridge line, so their feet sink into the hill.
        paintConifer(cr, x, pictures::ridge(x, base, amplitude, phase) + height * 0.12,
                     height * scatter.between(0.7, 1.15), colour);
    }
}

void paintMist(cairo_t* cr, Size s, double y, double depth, Colour colour, double alpha) {
    // Alpha is zero at y ± depth and `alpha` at y, so the band has no hard edges.
    Pattern mist(cairo_pattern_create_linear(0, y - depth, 0, y + depth));
    pictures::addStop(mist.get(), 0.0, colour, 0.0);
    pictures::addStop(mist.get(), 0.5, colour, alpha);
    pictures::addStop(mist.get(), 1.0, colour, 0.0);
    cairo_set_source(cr, mist.get());
    cairo_rectangle(cr, 0, y - depth, s.w, 2 * depth);
    cairo_fill(cr);
}

void paintWoods(cairo_t* cr, Size s) {
    // Painted back to front: sky, sun glow, pale far trees, mist, middle trees, thinner mist, dark
    // near trees, then rays over everything. Each tree line has its own seed.
    paintSkyBand(cr, s, s.h * 0.6, {0.42, 0.62, 0.70}, {0.98, 0.90, 0.66});
    pictures::paintGlow(cr, {s.w * 0.22, s.h * 0.26}, 320, palette::glowCore, 0.6);
    paintTreeLine(cr, s, s.h * 0.50, 40, 0.7, 90, {0.45, 0.60, 0.52}, 11);
    paintMist(cr, s, s.h * 0.58, 60, {0.95, 0.95, 0.85}, 0.45);
    paintTreeLine(cr, s, s.h * 0.64, 50, 2.4, 140, {0.20, 0.40, 0.28}, 12);
    paintMist(cr, s, s.h * 0.74, 50, {0.90, 0.95, 0.80}, 0.25);
    paintTreeLine(cr, s, s.h * 0.82, 40, 4.1, 210, {0.07, 0.18, 0.10}, 13);
    paintRays(cr, s, palette::glowCore, 0.22);
}

// Broken columns and an arch on the skyline.
void paintRuins(cairo_t* cr, double x, double base, double scale, Colour colour) {
    // Column heights relative to 120 × scale; at scale 1 they are 120, 84, 114 and 54 px.
    const double heights[] = {1.0, 0.7, 0.95, 0.45};
    for (int i = 0; i < 4; ++i) {
        const double cx = x + i * 34 * scale, h = 120 * scale * heights[i];
        // Each column is 16 wide and capped by a slab 24 wide and 7 tall that overhangs 4 on each
        // side.
        cairo_rectangle(cr, cx, base - h, 16 * scale, h);
        cairo_rectangle(cr, cx - 4 * scale, base - h - 6 * scale, 24 * scale, 7 * scale);
    }
    // The arch is centred 170 × scale right of `x`. It is a block 2(r + 14) wide (104 at scale 1)
    // and 90 tall, with an opening of radius 38.
    const double ax = x + 170 * scale, r = 38 * scale;
    cairo_move_to(cr, ax - r - 14 * scale, base);
    cairo_line_to(cr, ax - r - 14 * scale, base - 90 * scale);
    cairo_line_to(cr, ax + r + 14 * scale, base - 90 * scale);
    cairo_line_to(cr, ax + r + 14 * scale, base);
    cairo_line_to(cr, ax + r, base);
    // arc_negative from 0 to π goes over the top, since y grows downward. The opening's crown is
    // at base − 82 (at scale 1), leaving an 8 px lintel under the block's top at base − 90. The
    // columns and arch share one fill.
    cairo_arc_negative(cr, ax, base - 44 * scale, r, 0, M_PI);
    cairo_line_to(cr, ax - r, base);
    cairo_close_path(cr);
    pictures::setColour(cr, colour);
    cairo_fill(cr);
}

void paintDunes(cairo_t* cr, Size s) {
    paintSkyBand(cr, s, s.h * 0.6, {0.32, 0.46, 0.74}, {1.00, 0.78, 0.50});
    pictures::paintGlow(cr, {s.w * 0.72, s.h * 0.44}, 260, {1.0, 0.85, 0.5}, 0.8);
    // A sun disc of radius 46 over its own glow.
    cairo_arc(cr, s.w * 0.72, s.h * 0.44, 46, 0, 2 * M_PI);
    pictures::setColour(cr, {1.0, 0.95, 0.75});
    cairo_fill(cr);
    // The ruins are painted before the dune ranges, which are drawn over them.
    paintRuins(cr, s.w * 0.12, s.h * 0.56, 1.0, {0.62, 0.40, 0.30});
    pictures::paintRange(cr, s.w, s.h, s.h * 0.58, 30, 0.3, {0.86, 0.62, 0.38});
    pictures::paintRange(cr, s.w, s.h, s.h * 0.70, 55, 2.6, {0.80, 0.52, 0.26});
    pictures::paintRange(cr, s.w, s.h, s.h * 0.86, 45, 5.0, {0.56, 0.32, 0.16});
}

// A ragged snow cap on the peak at `apex` down to about `line`: its lower edge runs down
// the gullies and up the ribs. The caller clips it to the mountain.
void paintSnowCap(cairo_t* cr, Point apex, double line, Scatter& scatter) {
    // `half` is 1.6 × the cap depth, so for a depth of 100 the lower edge runs from apex.x + 160
    // to apex.x − 160.
    const double half = (line - apex.y) * 1.6;
    // Starts 4 px above the apex so the tip is covered.
    cairo_move_to(cr, apex.x, apex.y - 4);
    for (int k = 0; k <= 8; ++k) {
        // Nine points run from right to left. Odd k dip 0.175..0.35 × depth below `line`
        // (gullies); even k rise 0.05..0.1 × depth above it (ribs). Each point draws from
        // `scatter`.
        const double drop = (k % 2 ? 0.35 : -0.1) * (line - apex.y) * scatter.between(0.5, 1.0);
        cairo_line_to(cr, apex.x + half * (1 - k / 4.0), line + drop);
    }
    // Closing back to the start above the apex makes a fan wider than the peak; only the caller's
    // clip keeps it on the mountain.
    cairo_close_path(cr);
    pictures::setColour(cr, {0.95, 0.97, 1.0});
    cairo_fill(cr);
}

// A peak with a ragged snow cap on its upper third and its shadow side to the right.
void paintPeak(cairo_t* cr, double x, double base, double width, double height, Colour rock) {
    const Point top{x, base - height};
    // A triangle with apex `top` and base `width`, filled and kept as the path for the clip.
    pictures::polygon(cr, {top, {x + width / 2, base}, {x - width / 2, base}});
    pictures::setColour(cr, rock);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The seed is x + 7 × height truncated to unsigned, so peaks at different places or heights
    // get different caps; e.g. x 300 and height 420 give 3240.
    Scatter scatter(unsigned(x + height * 7));  // each peak its own cap
    // Snow reaches 36% of the height below the apex.
    paintSnowCap(cr, top, top.y + height * 0.36, scatter);
    // A shadow triangle from the apex to the right foot and a point just right of centre at the
    // base. It is painted while the clip holds, so it also darkens the snow.
    pictures::polygon(cr, {top, {x + width / 2, base}, {x + width * 0.05, base}});
    pictures::setColour(cr, {0.10, 0.15, 0.35}, 0.35);  // the side turned from the light, its snow too
    cairo_fill(cr);
    cairo_restore(cr);
}

// A range of snowy peaks: its ridge, the apex of every peak along it and the line its
// peaks rise from.
struct PeakRange {
    // Polyline across the range, holding apexes, saddles and crags in left-to-right order.
    std::vector<Point> ridge;
    // Peak tops only; each also appears in `ridge`.
    std::vector<Point> apexes;
    // Baseline that the peak heights are measured from.
    double base;
};

// A ridge of peaks `spacing` apart (give or take a third) standing `low` to `high` px above
// `base`, with saddles between them and small crags along every slope.
PeakRange peakRange(Scatter& scatter, double width, double base, double spacing, double low, double high) {
    PeakRange range{{}, {}, base};
    // x starts in −spacing..0. For positive width and spacing that is below width + spacing, so at
    // least one apex exists and apexes.back() below is valid. Each step is 0.7..1.35 × spacing,
    // and each apex stands low..high above base.
    for (double x = -scatter.between(0, spacing); x < width + spacing; x += spacing * scatter.between(0.7, 1.35))
        range.apexes.push_back({x, base - scatter.between(low, high)});
    // Adds three points at a quarter, a half and three quarters of the way from `from` to `to`.
    // Each is jittered in both axes by up to 6% of the horizontal gap.
    auto crags = [&](Point from, Point to) {
        for (int i = 1; i < 4; ++i) {
            const double t = i / 4.0, rough = std::abs(to.x - from.x) * 0.06;
            range.ridge.push_back({from.x + (to.x - from.x) * t + scatter.between(-rough, rough),
                                   from.y + (to.y - from.y) * t + scatter.between(-rough, rough)});
        }
    };
    for (size_t i = 0; i + 1 < range.apexes.size(); ++i) {
        const Point a = range.apexes[i], b = range.apexes[i + 1];
        // The saddle sinks below the lower apex by 35..60% of the smaller peak's height. E.g.
        // peaks 300 and 200 above base put it 70..120 px below the lower one, at base − 130 to
        // base − 80.
        const double dip = scatter.between(0.35, 0.6) * std::min(base - a.y, base - b.y);
        // The saddle's x lies 40..60% of the way from a to b.
        const Point saddle{a.x + (b.x - a.x) * scatter.between(0.4, 0.6), std::max(a.y, b.y) + dip};
        // Each pass adds a and everything up to b. The next pass adds b as its own a, and the last
        // apex is added after the loop.
        range.ridge.push_back(a);
        crags(a, saddle);
        range.ridge.push_back(saddle);
        crags(saddle, b);
    }
    range.ridge.push_back(range.apexes.back());
    return range;
}

void ridgeArea(cairo_t* cr, const PeakRange& range, double bottom) {
    // Clears any leftover path, then traces the closed area under the ridge down to `bottom`.
    cairo_new_path(cr);
    cairo_move_to(cr, range.ridge.front().x, bottom);
    for (const Point& p : range.ridge) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, range.ridge.back().x, bottom);
    cairo_close_path(cr);
}

// The slope of the peak at `apex` turned from the light: a wedge from its right flank, about
// `reach` px wide, down to a crease below the apex, fading out towards `foot`. The caller clips it to the range.
void paintShadedFlank(cairo_t* cr, Point apex, double reach, double foot) {
    // The wedge runs from the apex out to the right flank at 1.2 × reach across and 1.3 × reach
    // down. It drops to `foot` at 0.45 × reach, comes back at 0.12 × reach, then curves up to the
    // apex, forming the crease.
    cairo_move_to(cr, apex.x, apex.y);
    cairo_line_to(cr, apex.x + reach * 1.2, apex.y + reach * 1.3);
    cairo_line_to(cr, apex.x + reach * 0.45, foot);
    cairo_line_to(cr, apex.x + reach * 0.12, foot);
    cairo_curve_to(cr, apex.x + reach * 0.25, apex.y + (foot - apex.y) * 0.5, apex.x - reach * 0.02,
                   apex.y + (foot - apex.y) * 0.2, apex.x, apex.y);
    // The shadow fades from alpha 0.32 at the apex to 0 at `foot`.
    Pattern shade(cairo_pattern_create_linear(0, apex.y, 0, foot));
    pictures::addStop(shade.get(), 0.0, {0.10, 0.15, 0.38}, 0.32);
    pictures::addStop(shade.get(), 1.0, {0.10, 0.15, 0.38}, 0.0);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

// Paints a range down to the bottom edge: rock fading into `haze` towards its foot, snow on
// every peak down to about `snow` of its height, and the slopes turned from the light in shadow.
void paintPeakRange(cairo_t* cr, Size s, const PeakRange& range, Colour rock, Colour haze, double snow,
                    Scatter& scatter) {
    // `top` is the highest apex (smallest y), so the rock gradient starts at the tallest peak and
    // reaches haze at the canvas bottom.
    double top = s.h;
    for (const Point& p : range.apexes) top = std::min(top, p.y);
    ridgeArea(cr, range, s.h);
    Pattern body(cairo_pattern_create_linear(0, top, 0, s.h));
    pictures::addStop(body.get(), 0.0, rock);
    pictures::addStop(body.get(), 0.55, mix(rock, haze, 0.5));
    pictures::addStop(body.get(), 1.0, haze);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip keeps every snow cap and flank inside the range's outline. Each flank is painted
    // after its cap, so shadows fall over the snow.
    cairo_clip(cr);
    for (size_t i = 0; i < range.apexes.size(); ++i) {
        const Point apex = range.apexes[i];
        // Snow reaches `snow` × the apex's height above base, varied by 0.75..1.2; e.g. snow 0.4
        // on a 300 px peak gives 90..144 px.
        paintSnowCap(cr, apex, apex.y + (range.base - apex.y) * snow * scatter.between(0.75, 1.2), scatter);
        // Flank reach is 0.55 × the gap to the next apex; the last apex uses a gap of 200, so its
        // reach is 110.
        const double gap = i + 1 < range.apexes.size() ? range.apexes[i + 1].x - apex.x : 200;
        // The flank's foot lies 40 px below the range base.
        paintShadedFlank(cr, apex, gap * 0.55, range.base + 40);
    }
    cairo_restore(cr);
}

// Banks of fog drifting around `y`: soft overlapping puffs, blurred together.
void paintFogBank(cairo_t* cr, Size s, double y, double depth, double alpha, Scatter& scatter) {
    // Puffs go on a separate canvas the size of the scene, so they can be blurred without blurring
    // the scene.
    pictures::Canvas fog(int(s.w), int(s.h));
    // Puffs run from x −100 to w + 100, 60..130 px apart.
    for (double x = -100; x < s.w + 100; x += scatter.between(60, 130)) {
        cairo_save(fog.cr());
        cairo_translate(fog.cr(), x, y + scatter.between(-depth, depth) * 0.5);
        // A unit circle is scaled to an ellipse 90..170 wide and depth × 0.35..0.7 tall. Restoring
        // before the fill keeps that shape in the path.
        cairo_scale(fog.cr(), scatter.between(90, 170), depth * scatter.between(0.35, 0.7));
        cairo_arc(fog.cr(), 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(fog.cr());
        pictures::setColour(fog.cr(), {0.92, 0.95, 1.0}, scatter.between(0.5, 0.9));
        cairo_fill(fog.cr());
    }
    // The blur amount is int(depth × 0.5): 35 for depth 70 and 25 for depth 50.
    fog.blur(int(depth * 0.5));
    cairo_set_source_surface(cr, fog.surface(), 0, 0);
    // Composites the blurred fog over the scene at `alpha`.
    cairo_paint_with_alpha(cr, alpha);
}

void paintPeaks(cairo_t* cr, Size s) {
    paintSkyBand(cr, s, s.h * 0.7, {0.30, 0.50, 0.82}, {0.86, 0.93, 1.00});
    pictures::paintGlow(cr, {s.w * 0.18, s.h * 0.15}, 300, {1, 1, 1}, 0.5);
    // One sequence feeds both ranges and both fog banks in order, so changing an earlier draw
    // reshapes everything after it.
    Scatter scatter(33);
    const Colour haze{0.80, 0.87, 0.97};
    // Far range: base at 0.70h, peaks about 190 apart and 170..330 px tall, snow on the top 40%.
    const PeakRange far = peakRange(scatter, s.w, s.h * 0.70, 190, 170, 330);
    paintPeakRange(cr, s, far, {0.56, 0.64, 0.82}, haze, 0.4, scatter);
    paintFogBank(cr, s, s.h * 0.66, 70, 0.75, scatter);
    // Near range: base at 0.98h, peaks about 260 apart and 150..300 px tall. Its haze is blended
    // 40% toward its own rock.
    const PeakRange near = peakRange(scatter, s.w, s.h * 0.98, 260, 150, 300);
    paintPeakRange(cr, s, near, {0.36, 0.44, 0.64}, mix(haze, {0.36, 0.44, 0.64}, 0.4), 0.3, scatter);
    paintFogBank(cr, s, s.h * 0.88, 50, 0.5, scatter);
    // A pale snowfield along 0.93h covers the near range's foot.
    pictures::paintRange(cr, s.w, s.h, s.h * 0.93, 20, 1.2, {0.82, 0.90, 0.98});
    // The flakes use their own seed, so they stay in place when the ranges change.
    Scatter flakes(31);
    for (int i = 0; i < 90; ++i) {
        cairo_arc(cr, flakes.next() * s.w, flakes.next() * s.h, flakes.between(0.8, 2.4), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, flakes.between(0.3, 0.8));
        cairo_fill(cr);
    }
}

// A stalactite hanging from y (or a stalagmite rising from it when `up`).
void spikePath(cairo_t* cr, double x, double y, double width, double length, bool up) {
    // dir −1 flips the spike to point up. The shape is a five-point path with a slightly
    // off-centre tip; it is only a path, and callers fill it.
    const double dir = up ? -1 : 1;
    pictures::polygon(cr, {{x - width / 2, y},
                           {x + width / 2, y},
                           {x + width * 0.12, y + dir * length * 0.7},
                           {x + width * 0.04, y + dir * length},
                           {x - width * 0.1, y + dir * length * 0.6}});
}

// Rock in the cave's darkness, its edges lit from below by the lava.
void fillRock(cairo_t* cr) {
    // Fills the whole current path dark, keeps it, then strokes it in translucent orange. Half of
    // the 2 px stroke falls outside the rock, giving the lit rims.
    pictures::setColour(cr, {0.09, 0.035, 0.035});
    cairo_fill_preserve(cr);
    pictures::setColour(cr, {1.0, 0.45, 0.12}, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A band of lava winding across the floor between y0 and y1.
void paintLava(cairo_t* cr, Size s, double y0, double y1) {
    cairo_new_path(cr);
    // Top edge: a sine of amplitude 12 around y0, traced left to right in 8 px steps.
    for (double x = 0; x <= s.w; x += 8) cairo_line_to(cr, x, y0 + 12 * std::sin(x * 0.012));
    // Bottom edge: amplitude 10 around y1, traced right to left so the outline closes without
    // crossing itself.
    for (double x = s.w; x >= 0; x -= 8) cairo_line_to(cr, x, y1 + 10 * std::sin(x * 0.009 + 1));
    cairo_close_path(cr);
    // Darker red at both edges, with a bright core 45% of the way down.
    Pattern lava(cairo_pattern_create_linear(0, y0, 0, y1));
    pictures::addStop(lava.get(), 0.0, {0.85, 0.22, 0.04});
    pictures::addStop(lava.get(), 0.45, {1.0, 0.82, 0.36});
    pictures::addStop(lava.get(), 1.0, {0.80, 0.20, 0.04});
    cairo_set_source(cr, lava.get());
    cairo_fill(cr);
}

void paintHollow(cairo_t* cr, Size s) {
    paintSkyBand(cr, s, s.h, {0.24, 0.09, 0.07}, {0.52, 0.17, 0.06});
    pictures::paintGlow(cr, {s.w * 0.5, s.h * 0.45}, 520, {1.0, 0.50, 0.20}, 0.3);
    pictures::paintGlow(cr, {s.w * 0.5, s.h * 0.9}, 640, {1.0, 0.42, 0.10}, 0.6);
    pictures::paintRange(cr, s.w, s.h, s.h * 0.70, 50, 1.5, {0.20, 0.07, 0.06});
    paintLava(cr, s, s.h * 0.80, s.h * 0.90);
    // The two side walls are left as paths, not filled here. With every spike added below, the
    // single fillRock call fills and rims them all.
    pictures::polygon(cr, {{0, 0}, {130, 0}, {95, 210}, {150, 380}, {85, 560}, {120, s.h}, {0, s.h}});
    pictures::polygon(
        cr,
        {{s.w, 0}, {s.w - 110, 0}, {s.w - 150, 190}, {s.w - 90, 400}, {s.w - 140, 600}, {s.w - 100, s.h}, {s.w, s.h}});
    Scatter rock(41);
    // Stalactites start at x 60 with 70..130 px steps; each is 50..110 wide and 90..260 long.
    for (double x = 60; x < s.w - 40; x += rock.between(70, 130))
        spikePath(cr, x, -2, rock.between(50, 110), rock.between(90, 260), false);
    // Stalagmites rise from just below the bottom edge and are sparser, 140..260 px apart.
    for (double x = 150; x < s.w - 120; x += rock.between(140, 260))
        spikePath(cr, x, s.h + 2, rock.between(50, 100), rock.between(60, 140), true);
    fillRock(cr);
    // Sixty embers placed between 30% and 100% of the height.
    for (int i = 0; i < 60; ++i) {
        pictures::paintGlow(cr, {rock.next() * s.w, rock.between(0.3, 1.0) * s.h}, rock.between(3, 9), {1.0, 0.6, 0.2},
                            0.9);
    }
}

// A cliff standing in the water on the left (side -1) or right (+1) edge, grass on top.
void paintCliff(cairo_t* cr, Size s, int side, double top, double reach) {
    // `edge` is the canvas side the cliff stands on, and `out` is `reach` px inward from it: 240
    // for the left cliff and w − 180 for the right.
    const double edge = side < 0 ? 0 : s.w, out = edge - side * reach;
    // For the left cliff (side −1, reach 240), x runs 0, 210, 240, 260, 200, 0 down the face.
    std::vector<Point> rock{{edge, top - 20},       {out + side * 30, top},
                            {out, top + 80},        {out - side * 20, s.h * 0.75},
                            {out + side * 40, s.h}, {edge, s.h}};
    pictures::polygon(cr, rock);
    // The gradient runs from the outer face (light) to the canvas edge (dark).
    Pattern shade(cairo_pattern_create_linear(out, 0, edge, 0));
    pictures::addStop(shade.get(), 0.0, {0.58, 0.50, 0.44});
    pictures::addStop(shade.get(), 1.0, {0.30, 0.24, 0.24});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    // The grass cap sits a little above the rock's top edge, over the same stretch.
    pictures::polygon(cr, {{edge, top - 26}, {out + side * 34, top - 6}, {out + side * 20, top + 8}, {edge, top + 4}});
    pictures::setColour(cr, {0.30, 0.60, 0.30});
    cairo_fill(cr);
}

void paintCoast(cairo_t* cr, Size s) {
    // The horizon is at 48% of the height; the sky gradient ends there and the sea starts there.
    const double horizon = s.h * 0.48;
    paintSkyBand(cr, s, horizon, {0.36, 0.66, 0.86}, {1.00, 0.86, 0.72});
    pictures::paintGlow(cr, {s.w * 0.5, horizon}, 300, {1.0, 0.9, 0.7}, 0.6);
    Pattern sea(cairo_pattern_create_linear(0, horizon, 0, s.h));
    pictures::addStop(sea.get(), 0.0, {0.40, 0.80, 0.80});
    pictures::addStop(sea.get(), 1.0, {0.03, 0.30, 0.40});
    cairo_set_source(cr, sea.get());
    cairo_rectangle(cr, 0, horizon, s.w, s.h - horizon);
    cairo_fill(cr);
    Scatter waves(51);
    for (int i = 0; i < 70; ++i) {
        // pow(r, 1.6) crowds the wave marks toward the horizon. Length starts at 10 at the horizon
        // and grows by a quarter of the depth below it, e.g. 85 at 300 px below.
        const double y = horizon + std::pow(waves.next(), 1.6) * (s.h - horizon), len = 10 + (y - horizon) * 0.25;
        const double x = waves.next() * s.w;
        cairo_move_to(cr, x - len, y);
        cairo_curve_to(cr, x - len / 2, y - 3, x + len / 2, y - 3, x + len, y);
        cairo_set_source_rgba(cr, 0.9, 1.0, 1.0, 0.35);
        // Line width is 1.5 at the horizon and 3.5 at 300 px below.
        cairo_set_line_width(cr, 1.5 + (y - horizon) / 150);
        cairo_stroke(cr);
    }
    paintCliff(cr, s, -1, s.h * 0.30, 240);
    paintCliff(cr, s, 1, s.h * 0.38, 180);
}

// A flat-bottomed cloud of overlapping puffs centred on x at `base`.
void paintCloud(cairo_t* cr, double x, double base, double width, Colour colour, double alpha) {
    const int puffs = 5;
    for (int i = 0; i < puffs; ++i) {
        // Five puffs sit at t −0.4, −0.2, 0, 0.2 and 0.4, with the radius peaking in the middle.
        // For width 200 it is 52 at t 0, about 48 at ±0.2 and 38 at ±0.4.
        const double t = (i + 0.5) / puffs - 0.5, r = width * (0.16 + 0.10 * std::cos(t * M_PI));
        // Each puff starts a new subpath so the arcs are not joined by lines.
        cairo_new_sub_path(cr);
        // Puff centres sit 0.6 of their radius above `base` and spread over 0.9 of the width.
        cairo_arc(cr, x + t * width * 0.9, base - r * 0.6, r, 0, 2 * M_PI);
    }
    // A strip from base − 0.1w to base joins the puffs. Puffs and strip share one fill, so
    // overlaps get `alpha` only once.
    cairo_rectangle(cr, x - width * 0.48, base - width * 0.1, width * 0.96, width * 0.1);
    pictures::setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void paintCliffs(cairo_t* cr, Size s) {
    paintSkyBand(cr, s, s.h * 0.75, {0.14, 0.32, 0.70}, {0.76, 0.86, 1.00});
    pictures::paintGlow(cr, {s.w * 0.15, s.h * 0.12}, 300, {1.0, 0.97, 0.85}, 0.7);
    // Three peaks; the one at 70% of the width is the largest (520).
    paintPeak(cr, s.w * 0.25, s.h * 0.70, 420, 420, {0.50, 0.50, 0.66});
    paintPeak(cr, s.w * 0.70, s.h * 0.72, 520, 520, {0.46, 0.46, 0.62});
    paintPeak(cr, s.w * 0.95, s.h * 0.70, 300, 300, {0.52, 0.52, 0.68});
    Scatter clouds(61);
    for (int row = 0; row < 4; ++row) {
        // Four rows from 0.66h down to 0.96h. Each lower row is painted later, covering the one
        // above, and is lighter: grey 0.78, 0.84, 0.90 and 0.96, with blue 0.90 to 0.99.
        const double base = s.h * (0.66 + 0.1 * row), shade = 0.78 + 0.06 * row;
        for (double x = clouds.between(-80, 0); x < s.w + 100; x += clouds.between(120, 200))
            paintCloud(cr, x, base + clouds.between(-10, 10), clouds.between(180, 260),
                       {shade, shade, 0.9 + 0.03 * row}, 0.95);
    }
    for (int i = 0; i < 5; ++i) {  // distant birds
        // (i × 7) % 3 staggers the heights, so birds 0..4 sit at 0.22, 0.25, 0.28, 0.22 and 0.25
        // of the height, 5% of the width apart.
        const double x = s.w * (0.55 + 0.05 * i), y = s.h * (0.22 + 0.03 * ((i * 7) % 3));
        // Each bird is two curves meeting at (x, y); all five share the stroke below.
        cairo_move_to(cr, x - 8, y - 4);
        cairo_curve_to(cr, x - 4, y - 6, x - 1, y - 3, x, y);
        cairo_curve_to(cr, x + 1, y - 3, x + 4, y - 6, x + 8, y - 4);
    }
    pictures::setColour(cr, {0.20, 0.25, 0.40}, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A glowing flower of five petals on a short stem.
void paintFlower(cairo_t* cr, Point at, double size, Colour colour) {
    cairo_move_to(cr, at.x, at.y);
    // The stem curves down 3 × size from the bloom; its line is at least 1 px wide.
    cairo_curve_to(cr, at.x - size * 0.3, at.y + size * 1.2, at.x + size * 0.2, at.y + size * 2, at.x, at.y + size * 3);
    pictures::setColour(cr, {0.10, 0.30, 0.25});
    cairo_set_line_width(cr, std::max(1.0, size * 0.15));
    cairo_stroke(cr);
    pictures::paintGlow(cr, at, size * 3, colour, 0.45);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_save(cr);
        // The petal centre lies 0.55 × size out along angle a, with the first petal straight up.
        cairo_translate(cr, at.x + std::cos(a) * size * 0.55, at.y + std::sin(a) * size * 0.55);
        cairo_rotate(cr, a);
        // Rotated and squashed to 0.55 across, each petal is an ellipse pointing outward; the
        // restore keeps the fill unscaled.
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, size * 0.55, 0, 2 * M_PI);
        cairo_restore(cr);
        pictures::setColour(cr, mix(colour, {1, 1, 1}, 0.25), 0.9);
        cairo_fill(cr);
    }
    // A centre disc of radius size/4, drawn on top.
    cairo_arc(cr, at.x, at.y, size * 0.25, 0, 2 * M_PI);
    pictures::setColour(cr, palette::glowCore);
    cairo_fill(cr);
}

void paintGardens(cairo_t* cr, Size s) {
    pictures::paintSky(cr, s.w, s.h);
    pictures::paintStars(cr, s.w, s.h, 180, 71);
    pictures::paintGlow(cr, {s.w * 0.80, s.h * 0.16}, 120, palette::glowCore, 0.5);
    cairo_arc(cr, s.w * 0.80, s.h * 0.16, 34, 0, 2 * M_PI);
    pictures::setColour(cr, {0.98, 0.96, 0.88});
    cairo_fill(cr);
    pictures::paintRange(cr, s.w, s.h, s.h * 0.62, 40, 0.9, {0.10, 0.16, 0.26});
    pictures::paintRange(cr, s.w, s.h, s.h * 0.78, 50, 3.3, {0.06, 0.10, 0.18});
    const Colour blooms[] = {{0.95, 0.40, 0.90}, {0.40, 0.90, 0.95}, {1.00, 0.80, 0.40}, {0.70, 0.50, 1.00}};
    Scatter garden(72);
    for (int i = 0; i < 46; ++i) {
        // `depth` (0..1) picks the row. Near 0 a flower follows the far hill's ridge at 0.62h;
        // near 1 it lies 0.3h lower. Size grows from 4 to 14 with depth, so lower flowers are
        // bigger.
        const double x = garden.next() * s.w, depth = garden.next();
        // Uses the same amplitude 40 and phase 0.9 as the far range, so the flowers follow its
        // shape; the +20 puts them below the ridge line.
        const double y = pictures::ridge(x, s.h * (0.62 + 0.3 * depth), 40, 0.9) + 20;
        paintFlower(cr, {x, y}, 4 + depth * 10, blooms[i % 4]);
    }
}

// A six-sided crystal standing from `foot` towards `tip`, lit on its left face.
void paintCrystal(cairo_t* cr, Point foot, Point tip, double width, const palette::GemColours& c) {
    // `len` must be non-zero; in paintHeart every tip is at least 100 px from its foot in y.
    const double dx = tip.x - foot.x, dy = tip.y - foot.y, len = std::hypot(dx, dy);
    // (nx, ny) is perpendicular to the axis with length width/2; e.g. a crystal 60 wide pointing
    // straight up gives (30, 0).
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    // The sides run parallel to the axis up to 80% of the length, then taper to the tip.
    const Point shoulder{foot.x + dx * 0.8, foot.y + dy * 0.8};
    constexpr Colour cave{0.20, 0.10, 0.28};  // crystals take on the cavern's shade, so gems stand out before them
    // Each face is the half between the centre line and one side. The two halves get the light and
    // base colours, both pulled 35% toward the cave shade.
    pictures::polygon(cr, {{foot.x + nx, foot.y + ny}, {shoulder.x + nx, shoulder.y + ny}, tip, {foot.x, foot.y}});
    pictures::setColour(cr, mix(c.light, cave, 0.35), 0.9);
    cairo_fill(cr);
    pictures::polygon(cr, {{foot.x - nx, foot.y - ny}, {shoulder.x - nx, shoulder.y - ny}, tip, {foot.x, foot.y}});
    pictures::setColour(cr, mix(c.base, cave, 0.35), 0.9);
    cairo_fill(cr);
    // The outline traces only the outer edge, not the centre line.
    pictures::polygon(cr, {{foot.x + nx, foot.y + ny},
                           {shoulder.x + nx, shoulder.y + ny},
                           tip,
                           {shoulder.x - nx, shoulder.y - ny},
                           {foot.x - nx, foot.y - ny}});
    pictures::setColour(cr, c.dark, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintHeart(cairo_t* cr, Size s) {
    paintSkyBand(cr, s, s.h, {0.08, 0.04, 0.16}, {0.24, 0.10, 0.30});
    pictures::paintGlow(cr, {s.w * 0.5, s.h * 0.45}, 460, palette::glow, 0.55);
    pictures::paintGlow(cr, {s.w * 0.5, s.h * 0.45}, 160, palette::glowCore, 0.6);
    const palette::GemColours* colours[] = {&palette::ruby, &palette::emerald, &palette::sapphire, &palette::topaz,
                                            &palette::amethyst};
    Scatter cave(81);
    for (int i = 0; i < 34; ++i) {
        // Even i grow from the floor and odd i hang from the ceiling; their feet sit 10 px beyond
        // the edge.
        const bool floor = i % 2 == 0;
        const double x = cave.next() * s.w, len = cave.between(90, 240);
        const Point foot{x, floor ? s.h + 10 : -10};
        // The tip leans up to 60 px sideways and reaches 90..240 px into the picture.
        const Point tip{x + cave.between(-60, 60), floor ? s.h - len : len};
        // Colours cycle through five gems while sides alternate in twos, so every gem colour
        // appears on both floor and ceiling.
        paintCrystal(cr, foot, tip, cave.between(26, 60), *colours[i % 5]);
    }
    // The sparkles come last, over the crystals.
    for (int i = 0; i < 24; ++i) pictures::paintSparkle(cr, {cave.next() * s.w, cave.next() * s.h}, cave.between(3, 8));
}

}  // namespace

void paintValleyPanorama(pictures::Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Size s{double(canvas.width()), double(canvas.height())};
    // Painted back to front, so each later layer covers the earlier ones.
    pictures::paintSky(cr, s.w, s.h);
    pictures::paintStars(cr, s.w, s.h, 150, 9);
    // The falling star's position and the peak sizes are fixed pixel values, unlike the positions
    // scaled by the canvas size.
    pictures::paintFallingStar(cr, {300, 160}, 180);
    paintPeak(cr, s.w * 0.14, s.h * 0.66, 380, 250, {0.30, 0.27, 0.46});
    paintPeak(cr, s.w * 0.40, s.h * 0.66, 300, 190, {0.27, 0.24, 0.42});
    paintPeak(cr, s.w * 0.86, s.h * 0.66, 440, 300, {0.30, 0.27, 0.46});
    paintMist(cr, s, s.h * 0.64, 50, palette::skyLow, 0.7);
    pictures::paintRange(cr, s.w, s.h, s.h * 0.68, 40, 0.4, palette::hillFar);
    // The shrine is placed 30 px above the ridge of the hills painted just before, using the same
    // base, amplitude and phase, so it stands on them.
    const Point shrine{s.w * 0.62, pictures::ridge(s.w * 0.62, s.h * 0.68, 40, 0.4) - 30};
    pictures::paintGlow(cr, shrine, 160, palette::glow, 0.45);
    pictures::paintLantern(cr, shrine, 64);
    paintTreeLine(cr, s, s.h * 0.80, 40, 2.1, 110, {0.07, 0.05, 0.12}, 14);
    pictures::paintRange(cr, s.w, s.h, s.h * 0.92, 24, 4.2, palette::hillNear);
    const Colour blooms[] = {{0.95, 0.40, 0.90}, {0.70, 0.50, 1.00}, {1.00, 0.80, 0.40}};  // the menu's own hues
    // 24 coloured glows scattered between 72% and 98% of the height, cycling through the three
    // hues.
    Scatter lights(15);
    for (int i = 0; i < 24; ++i) {
        pictures::paintGlow(cr, {lights.next() * s.w, lights.between(0.72, 0.98) * s.h}, lights.between(5, 12),
                            blooms[i % 3], 0.5);
    }
}

// Wraps `chapter` into 0..kChapters − 1: chapter 1 gives 0, chapter 0 gives the last entry, and
// chapter kChapters + 1 gives 0. The chapter must be at least 1 − kChapters, or the remainder goes
// negative.
Colour regionGround(int chapter) { return kGrounds[(chapter - 1 + kChapters) % kChapters]; }

void paintRegionScene(pictures::Canvas& canvas, int chapter) {
    using Painter = void (*)(cairo_t*, Size);
    // Same chapter order as kGrounds; each painter covers the whole canvas.
    static constexpr Painter kScenes[kChapters] = {paintWoods, paintDunes,  paintPeaks,   paintHollow,
                                                   paintCoast, paintCliffs, paintGardens, paintHeart};
    // Uses the same wrap as regionGround, so chapter 0 paints the last scene.
    kScenes[(chapter - 1 + kChapters) % kChapters](canvas.cr(), {double(canvas.width()), double(canvas.height())});
}

}  // namespace art
