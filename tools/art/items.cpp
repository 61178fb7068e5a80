// Item and cell pictures drawn with cairo from the shared palette, lit from the
// top left, each with a dark outline so it reads on any background.
#include "items.h"

#include <cmath>
#include <cstdint>

#include "pictures/canvas.h"
#include "pictures/gems.h"
#include "pictures/paint.h"

namespace art {

using pictures::Canvas;
using pictures::Colour;
using pictures::Pattern;
using pictures::Point;
namespace palette = pictures::palette;

namespace {

// Centre of the 48 px item square (24.0); the painters below also place many shapes at fixed pixel
// positions that assume the same 48 px size.
constexpr double kMid = kItemSize / 2.0;

// Darkest metal, used by the bomb's cap gradient and the door's iron bands.
constexpr Colour kIron{0.30, 0.30, 0.34};
constexpr Colour kStoneLight{0.80, 0.78, 0.76};
constexpr Colour kStoneDark{0.30, 0.29, 0.31};
constexpr Colour kWoodLight{0.72, 0.46, 0.24};
constexpr Colour kWoodDark{0.36, 0.20, 0.09};
// Aliases of the palette moss shades; only mossPicture reads them.
constexpr Colour kMossDark = palette::mossDark;
constexpr Colour kMossLight = palette::mossLight;

// A deterministic pseudo-random sequence, so every run draws the same pixels.
struct Scatter {
    // The whole generator state; the seed given at construction fixes the entire sequence.
    uint32_t state;
    double next() {
        // Linear congruential step taken modulo 2^32 through unsigned wrap-around; e.g. seed 7
        // gives 7 × 1664525 + 1013904223 = 1025555898.
        state = state * 1664525u + 1013904223u;
        // Keeps the top 24 bits and divides by 2^24, so results lie in [0, 1); for state
        // 1025555898 that is 4006077 / 16777216 ≈ 0.239.
        return (state >> 8) / double(1u << 24);
    }
};

// The caller must have built the path first. It is filled with `fill` and kept, then stroked in
// the outline colour at `width`, which leaves no path behind. The fill comes first so the outline
// lies on top, with half of its width outside the shape.
void outlineAndFill(cairo_t* cr, cairo_pattern_t* fill, double width) {
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    pictures::setColour(cr, palette::outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A radial fill lit from the top left of the box (cx±r, cy±r).
Pattern litBall(double cx, double cy, double r, Colour light, Colour dark) {
    // The inner circle (radius 0.1r) sits up and left of centre by (0.4r, 0.45r), and the outer
    // circle (radius 1.05r) is centred. The light spot is therefore top left, and the dark stop
    // lies just past the ball's edge. For the bomb (r 16.5 at 22, 27) the inner centre is (15.4,
    // 19.6) and the outer radius 17.3.
    Pattern p(cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05));
    pictures::addStop(p.get(), 0.0, light);
    pictures::addStop(p.get(), 1.0, dark);
    return p;
}

void paintStoneBlock(cairo_t* cr) {
    // The block spans x 3.5..44.5 and y 4.5..44.5, with corners of radius 7.
    pictures::roundedRect(cr, 3.5, 4.5, 41, 40, 7);
    // Runs diagonally from top left to bottom right, matching the top-left light.
    Pattern body(cairo_pattern_create_linear(4, 4, 44, 44));
    pictures::addStop(body.get(), 0.0, kStoneLight);
    pictures::addStop(body.get(), 1.0, kStoneDark);
    outlineAndFill(cr, body.get(), 1.6);
    pictures::setColour(cr, palette::cream, 0.35);  // top-left bevel
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 7, 38);
    cairo_line_to(cr, 7, 9);
    cairo_line_to(cr, 38, 9);
    cairo_stroke(cr);
    pictures::setColour(cr, palette::outline, 0.85);  // cracks
    cairo_set_line_width(cr, 1.4);
    // Three separate crack lines, one branching at (27, 22); they are built as subpaths and drawn
    // by the single stroke below.
    cairo_move_to(cr, 24, 5);
    cairo_line_to(cr, 21, 15);
    cairo_line_to(cr, 27, 22);
    cairo_line_to(cr, 22, 32);
    cairo_move_to(cr, 27, 22);
    cairo_line_to(cr, 38, 27);
    cairo_move_to(cr, 4, 30);
    cairo_line_to(cr, 13, 33);
    cairo_line_to(cr, 16, 43);
    cairo_stroke(cr);
}

void paintBomb(cairo_t* cr) {
    // The fuse glow is painted first so the body, cap and fuse cover it.
    pictures::paintGlow(cr, {36, 10}, 9, palette::glow, 0.7);
    // The body circle spans x 5.5..38.5 and y 10.5..43.5.
    cairo_arc(cr, 22, 27, 16.5, 0, 2 * M_PI);
    Pattern body = litBall(22, 27, 16.5, {0.42, 0.40, 0.52}, {0.06, 0.05, 0.09});
    outlineAndFill(cr, body.get(), 1.6);
    pictures::roundedRect(cr, 27, 8.5, 9, 7, 1.5);  // metal cap
    Pattern cap(cairo_pattern_create_linear(27, 8, 36, 16));
    pictures::addStop(cap.get(), 0.0, {0.75, 0.75, 0.80});
    pictures::addStop(cap.get(), 1.0, kIron);
    outlineAndFill(cr, cap.get(), 1.2);
    pictures::setColour(cr, {0.82, 0.70, 0.50});  // fuse
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 32, 9);
    cairo_curve_to(cr, 33, 4, 37, 4, 38, 7);
    cairo_stroke(cr);
    // The spark sits just right of where the fuse curve ends at (38, 7).
    pictures::paintSparkle(cr, {39, 7}, 6);
    pictures::setColour(cr, palette::cream, 0.55);  // gloss
    // Painted last so the highlight lies over the lit body.
    cairo_arc(cr, 15, 20, 4, 0, 2 * M_PI);
    cairo_fill(cr);
}

void paintMushroom(cairo_t* cr) {
    pictures::roundedRect(cr, 17.5, 22, 13, 22, 5);  // stem
    // Horizontal gradient across the stem's width (x 17..31). The stem is drawn before the cap,
    // whose lower edge at about y 27..30 covers the stem's top at y 22.
    Pattern stem(cairo_pattern_create_linear(17, 0, 31, 0));
    pictures::addStop(stem.get(), 0.0, palette::cream);
    pictures::addStop(stem.get(), 1.0, {0.80, 0.68, 0.52});
    outlineAndFill(cr, stem.get(), 1.4);
    cairo_move_to(cr, 3, 27);  // cap
    cairo_curve_to(cr, 3, 2, 45, 2, 45, 27);
    cairo_curve_to(cr, 36, 31, 12, 31, 3, 27);
    cairo_close_path(cr);
    // A gradient box of radius 22 centred at (24, 18) lights the cap from its top left.
    Pattern cap = litBall(24, 18, 22, {1.0, 0.45, 0.40}, {0.50, 0.04, 0.06});
    outlineAndFill(cr, cap.get(), 1.6);
    const Point spots[] = {{14, 15}, {26, 10}, {35, 18}, {21, 22}, {9, 23}};
    // Each spot gets its glow and then its bright dot, so a later spot's glow can lie over an
    // earlier dot.
    for (const Point& s : spots) {
        pictures::paintGlow(cr, s, 7, {1.0, 0.92, 0.45}, 0.8);
        pictures::setColour(cr, {1.0, 0.97, 0.72});
        cairo_arc(cr, s.x, s.y, 2.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void paintDoor(cairo_t* cr) {
    cairo_move_to(cr, 6, 45);  // arched door
    cairo_line_to(cr, 6, 18);
    cairo_curve_to(cr, 6, 1, 42, 1, 42, 18);
    cairo_line_to(cr, 42, 45);
    cairo_close_path(cr);
    // The wood runs light to dark from top left to bottom right.
    Pattern wood(cairo_pattern_create_linear(6, 4, 42, 45));
    pictures::addStop(wood.get(), 0.0, kWoodLight);
    pictures::addStop(wood.get(), 1.0, kWoodDark);
    cairo_set_source(cr, wood.get());
    cairo_fill_preserve(cr);
    // The clip keeps the planks and the 40 px iron bands (x 4..44) inside the arch (x 6..42); the
    // restore further down lifts it.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    pictures::setColour(cr, kWoodDark, 0.8);  // planks
    cairo_set_line_width(cr, 1.2);
    // Three plank seams, all drawn by one stroke call.
    for (double x : {15.0, 24.0, 33.0}) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x, 45);
    }
    cairo_stroke(cr);
    for (double y : {15.0, 34.0}) {  // iron bands with rivets
        cairo_rectangle(cr, 4, y, 40, 5);
        pictures::setColour(cr, kIron);
        cairo_fill(cr);
        pictures::setColour(cr, {0.62, 0.62, 0.68});
        for (double x : {10.0, 20.0, 30.0, 39.0}) {
            // Rivets sit on each band's middle line, at y + 2.5.
            cairo_arc(cr, x, y + 2.5, 1.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    pictures::setColour(cr, palette::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_arc(cr, 34, 27, 3, 0, 2 * M_PI);  // ring handle
    pictures::setColour(cr, palette::goldDeep);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void paintBeetle(cairo_t* cr) {
    // Line width and colour are set once for all six legs, which share one stroke.
    cairo_set_line_width(cr, 1.6);
    pictures::setColour(cr, palette::outline);
    for (int side : {-1, 1}) {  // legs
        for (double y : {20.0, 27.0, 34.0}) {
            cairo_move_to(cr, 24, y);
            // The legs fan out. The end y is y + (y − 27) × 0.6 + 2, so the rows at 20, 27 and 34
            // end at 17.8, 29 and 40.2, each 17 px to the side. The shell painted later hides
            // their inner ends.
            cairo_line_to(cr, 24 + side * 17, y + (y - 27) * 0.6 + 2);
        }
    }
    cairo_stroke(cr);
    cairo_arc(cr, 24, 11, 6, 0, 2 * M_PI);  // head
    pictures::setColour(cr, {0.10, 0.12, 0.16});
    cairo_fill(cr);
    // The scale turns a unit circle into an ellipse with radii 13 and 16. Restoring before the
    // fill and stroke keeps the outline width unscaled.
    cairo_save(cr);  // shell
    cairo_translate(cr, 24, 28);
    cairo_scale(cr, 13, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // A gradient box of radius 15 roughly covers the 13 × 16 ellipse.
    Pattern shell = litBall(24, 28, 15, {0.40, 0.85, 0.72}, {0.04, 0.22, 0.24});
    outlineAndFill(cr, shell.get(), 1.5);
    // The centre seam is stroked with the outline colour and the 1.5 width that outlineAndFill
    // left set.
    cairo_move_to(cr, 24, 13);
    cairo_line_to(cr, 24, 44);
    cairo_stroke(cr);
}

// A round gold coin with a dark emblem; `emblem` draws the emblem's path.
template <typename Emblem>
void paintCoin(cairo_t* cr, Emblem emblem) {
    // A coin of radius 19 spans 5..43, the same span given to goldGradient.
    cairo_arc(cr, kMid, kMid, 19, 0, 2 * M_PI);
    Pattern gold = pictures::goldGradient(0, 5, 0, 43);
    outlineAndFill(cr, gold.get(), 1.6);
    // Inner rim ring, 4.5 px inside the edge.
    cairo_arc(cr, kMid, kMid, 14.5, 0, 2 * M_PI);
    pictures::setColour(cr, palette::goldShadow, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Colour, width 3 and round caps are set before `emblem` runs. The emblem only builds its path
    // and then calls stroke or fill itself.
    pictures::setColour(cr, palette::goldShadow);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    emblem(cr);
}

void paintPowerUpItem(cairo_t* cr, int kind) {
    // `kind` comes from itemPicture as 1..4. Kinds 1, 2 and 3 have their own emblems; every other
    // value, 4 included, gets the swirl.
    paintCoin(cr, [kind](cairo_t* c) {
        if (kind == 1) {  // a line across
            cairo_move_to(c, 13, 24);
            cairo_line_to(c, 35, 24);
            cairo_stroke(c);
        } else if (kind == 2) {  // one of each: a ring of dots
            for (int i = 0; i < 6; ++i) {
                // Six dots 60° apart on a ring of radius 8 around (24, 24): i 0 lands at (32, 24)
                // and i 3 at (16, 24).
                cairo_arc(c, 24 + 8 * std::cos(i * M_PI / 3), 24 + 8 * std::sin(i * M_PI / 3), 2, 0, 2 * M_PI);
                cairo_fill(c);
            }
        } else if (kind == 3) {  // a small bomb
            cairo_arc(c, 23, 26, 7, 0, 2 * M_PI);
            cairo_fill(c);
            cairo_move_to(c, 27, 20);
            cairo_line_to(c, 31, 15);
            cairo_stroke(c);
        } else {  // everything turning: a swirl
            // The arc runs from 0.3 rad to 1.7π (about 5.34 rad), leaving an opening of about 1.24
            // rad near the right side.
            cairo_arc(c, 24, 24, 8, 0.3, 1.7 * M_PI);
            cairo_stroke(c);
        }
    });
}

// Types that no rule places: a plain pale crystal orb.
void paintSpare(cairo_t* cr) {
    // A glow of radius 20 sits behind an orb of radius 11, both centred.
    pictures::paintGlow(cr, {kMid, kMid}, 20, palette::glow, 0.35);
    cairo_arc(cr, kMid, kMid, 11, 0, 2 * M_PI);
    Pattern orb = litBall(kMid, kMid, 11, palette::glowCore, palette::goldDeep);
    outlineAndFill(cr, orb.get(), 1.4);
}

// Runs `paint` on a fresh size × size canvas and returns its pixels; the captureless lambdas below
// convert to this function pointer.
tools::RgbaImage drawn(int size, void (*paint)(cairo_t*)) {
    Canvas canvas(size, size);
    paint(canvas.cr());
    return canvas.pixels();
}

}  // namespace

tools::RgbaImage itemPicture(int type) {
    Canvas canvas(kItemSize, kItemSize);
    cairo_t* cr = canvas.cr();
    // Types 1..5 map directly onto pictures::Gem values; the gem is drawn one pixel above centre
    // with size 20.5.
    if (type >= 1 && type <= 5) {
        pictures::paintGem(cr, pictures::Gem(type), {kMid, kMid - 1}, 20.5);
    } else if (type == 6) {
        paintBeetle(cr);
    } else if (type == 7) {
        paintStoneBlock(cr);
    } else if (type == 10) {
        paintBomb(cr);
    } else if (type == 12) {
        paintMushroom(cr);
    } else if (type >= 13 && type <= 16) {
        // Types 13..16 become coin emblems 1..4: 13 is the line, 14 the dot ring, 15 the small
        // bomb and 16 the swirl.
        paintPowerUpItem(cr, type - 12);
    } else if (type == 18) {
        paintDoor(cr);
    } else {
        // Every other value gets the plain orb, including 8, 9, 11, 17 and anything outside 1..18.
        paintSpare(cr);
    }
    return canvas.pixels();
}

tools::RgbaImage mossPicture() {
    return drawn(kItemSize, [](cairo_t* cr) {
        // The base gradient runs corner to corner from the top left.
        Pattern base(cairo_pattern_create_linear(0, 0, kItemSize, kItemSize));
        pictures::addStop(base.get(), 0.0, pictures::mix(kMossLight, kMossDark, 0.75));
        pictures::addStop(base.get(), 1.0, kMossDark);
        cairo_rectangle(cr, 0, 0, kItemSize, kItemSize);
        cairo_set_source(cr, base.get());
        cairo_fill(cr);
        // A fixed seed of 7 makes the moss the same on every run; the tufts and the specks share
        // this one sequence.
        Scatter scatter{7u};
        for (int i = 0; i < 90; ++i) {  // tufts, lighter towards the top left
            // Each tuft draws four values: x, y, colour and radius. With seed 7 the first x is
            // about 0.239 × 48 ≈ 11.5.
            const double x = scatter.next() * kItemSize, y = scatter.next() * kItemSize;
            // `light` is 1 at the top-left corner and 0 at the bottom-right; e.g. (12, 12) gives 1
            // − 24/96 = 0.75.
            const double light = 1.0 - (x + y) / (2.0 * kItemSize);
            // The mix factor stays within 0.2..0.8, scaled by `light` and a random draw.
            pictures::setColour(cr, pictures::mix(kMossDark, kMossLight, 0.2 + 0.6 * light * scatter.next()), 0.8);
            // Tuft radius lies in 1.2..3.4.
            cairo_arc(cr, x, y, 1.2 + 2.2 * scatter.next(), 0, 2 * M_PI);
            cairo_fill(cr);
        }
        for (int i = 0; i < 28; ++i) {  // pale specks of blight that catch the eye on the dark cells
            // The specks continue the sequence after the tufts' 360 draws, so changing the tuft
            // count or its draws moves every speck.
            const double x = scatter.next() * kItemSize, y = scatter.next() * kItemSize;
            pictures::setColour(cr, pictures::mix(kMossLight, palette::cream, 0.35), 0.9);
            cairo_arc(cr, x, y, 0.7 + 0.6 * scatter.next(), 0, 2 * M_PI);
            cairo_fill(cr);
        }
        pictures::setColour(cr, kMossDark, 0.7);  // keeps the raster readable under the moss
        cairo_set_line_width(cr, 1);
        // The 0.5 offset centres the 1 px line on the outermost row and column of pixels, so it
        // covers exactly those.
        cairo_rectangle(cr, 0.5, 0.5, kItemSize - 1, kItemSize - 1);
        cairo_stroke(cr);
    });
}

tools::RgbaImage cellHighlight() {
    return drawn(kItemSize, [](cairo_t* cr) {
        // Radial gradient from radius 4 to 30 around the centre. The rounded square's farthest
        // points are about 30 px out (corner arc centre at 24.0 px plus radius 6), so its corners
        // reach the outer stop.
        Pattern light(cairo_pattern_create_radial(kMid, kMid, 4, kMid, kMid, 30));
        pictures::addStop(light.get(), 0.0, palette::glowCore, 0.55);
        pictures::addStop(light.get(), 1.0, palette::glow, 0.10);
        // Inset 1 px, with corners of radius 6.
        pictures::roundedRect(cr, 1, 1, kItemSize - 2, kItemSize - 2, 6);
        cairo_set_source(cr, light.get());
        cairo_fill(cr);
    });
}

tools::RgbaImage cellMarker() {
    return drawn(kItemSize, [](cairo_t* cr) {
        // Inset 2 px; the 3 px stroke then reaches to 0.5 px from each canvas edge.
        pictures::roundedRect(cr, 2, 2, kItemSize - 4, kItemSize - 4, 7);
        pictures::setColour(cr, palette::glowCore, 0.25);
        // The faint fill comes first and keeps the path for the gold border.
        cairo_fill_preserve(cr);
        pictures::setColour(cr, palette::goldLight, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

tools::RgbaImage cellMask() {
    return drawn(kItemSize, [](cairo_t* cr) {
        // Opaque white over all 48 × 48 pixels.
        cairo_rectangle(cr, 0, 0, kItemSize, kItemSize);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
}

tools::RgbaImage arrowPicture(int direction) {
    // Index 0 is unused padding, so `direction` 1..4 indexes the table directly; `direction` must
    // be 0..4. With y pointing down, π/2 turns the right-pointing arrow down and −π/2 turns it up.
    static constexpr double kTurn[5] = {0, 0, M_PI, M_PI / 2, -M_PI / 2};  // right, left, down, up
    Canvas canvas(kArrowSize, kArrowSize);
    cairo_t* cr = canvas.cr();
    // The origin moves to the canvas centre (14, 14) before rotating, so the arrow turns about its
    // middle.
    cairo_translate(cr, kArrowSize / 2.0, kArrowSize / 2.0);
    cairo_rotate(cr, kTurn[direction]);
    // Arrow pointing along +x: tip at x 12, head back at x 1 with half-height 10, and shaft of
    // half-height 4.5 back to x −11. No coordinate exceeds 12 in size, so every quarter turn fits
    // the ±14 canvas.
    pictures::polygon(cr, {{12, 0}, {1, -10}, {1, -4.5}, {-11, -4.5}, {-11, 4.5}, {1, 4.5}, {1, 10}});
    // The gradient is set in the rotated space, so it runs across the arrow's width in every
    // direction.
    Pattern gold = pictures::goldGradient(0, -10, 0, 10);
    outlineAndFill(cr, gold.get(), 1.8);
    return canvas.pixels();
}

}  // namespace art
