// Power-up buttons (backing disc, emblem ready and disabled, padlock) for the four
// kinds, and the long screen bars: load bar and its fill, menu borders, the menu
// button of the match-3 screen and the score and new-player bars.
#include <cmath>
#include <string>
#include <utility>

#include "pictures/canvas.h"
#include "pictures/gems.h"
#include "pictures/paint.h"
#include "sets.h"

namespace art {

using pictures::Canvas;
using pictures::Colour;
using pictures::Pattern;
using pictures::Point;
namespace palette = pictures::palette;

namespace {

// Power-up pictures are 96 × 96; kMid (48) is the button centre used by every painter below.
constexpr int kButton = 96;  // power-up pictures, centred on the button
constexpr double kMid = kButton / 2.0;

// The order matches the folder table in writePowerUpAndBarPictures.
enum class Kind { RemoveLine, RemoveSameItems, ReplaceAllItems, ThrowExplosive };

// The sparkle sits up and right of the ball by (0.8r, r), at half the ball's radius. With r 20 at
// (46, 52) it lands at (62, 32) with size 10.
void paintBomb(cairo_t* cr, Point at, double r) {
    pictures::paintBall(cr, at, r, {0.45, 0.43, 0.55}, {0.05, 0.04, 0.08});
    pictures::paintSparkle(cr, {at.x + r * 0.8, at.y - r * 1.0}, r * 0.5);
}

void paintEmblem(cairo_t* cr, Kind kind) {
    switch (kind) {
        case Kind::RemoveLine:  // three gems in a row with a beam through them
            pictures::paintGlow(cr, {kMid, kMid}, 40, palette::glow, 0.35);
            // Three sapphires of size 10 at x 26, 48 and 70 on the centre line.
            for (int i = -1; i <= 1; ++i) pictures::paintGem(cr, pictures::Gem::Sapphire, {kMid + 22.0 * i, kMid}, 10);
            break;
        case Kind::RemoveSameItems:  // a ring of rubies around a glow
            pictures::paintGlow(cr, {kMid, kMid}, 30, palette::ruby.light, 0.5);
            // Six rubies 60° apart on a ring of radius 22; i 0 sits at (70, 48) and i 3 at (26,
            // 48).
            for (int i = 0; i < 6; ++i)
                pictures::paintGem(cr, pictures::Gem::Ruby,
                                   {kMid + 22 * std::cos(i * M_PI / 3), kMid + 22 * std::sin(i * M_PI / 3)}, 8);
            break;
        case Kind::ReplaceAllItems:  // the heart gem: every colour at once
            pictures::paintGlow(cr, {kMid, kMid}, 40, palette::glowCore, 0.4);
            pictures::paintHeartGem(cr, {kMid, kMid}, 24);
            break;
        case Kind::ThrowExplosive:
            pictures::paintGlow(cr, {kMid, kMid}, 40, palette::glow, 0.45);
            // The ball is shifted 2 px left and 4 px down from the centre.
            paintBomb(cr, {kMid - 2, kMid + 4}, 20);
            break;
    }
}

tools::RgbaImage backing() {
    Canvas canvas(kButton, kButton);
    cairo_t* cr = canvas.cr();
    // A disc of radius 44 leaves a 4 px margin. The 3.5 px gold stroke reaches radius 45.75,
    // inside the 48 px half-width.
    cairo_arc(cr, kMid, kMid, kMid - 4, 0, 2 * M_PI);
    pictures::setColour(cr, palette::panel, 0.85);
    cairo_fill_preserve(cr);
    // The gradient spans the disc's height, 4..92.
    Pattern gold = pictures::goldGradient(0, 4, 0, kButton - 4);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    return canvas.pixels();
}

tools::RgbaImage emblem(Kind kind, bool ready) {
    Canvas canvas(kButton, kButton);
    paintEmblem(canvas.cr(), kind);
    tools::RgbaImage image = canvas.pixels();
    if (!ready) {  // disabled: grey and dimmed
        // Steps four bytes at a time, one RGBA pixel per step.
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            // Grey weights R, G and B as 3 : 5 : 2 in integer maths. Pure red 255 gives 765 / 10 =
            // 76, and × 0.7 then truncates to 53.
            const int grey = (image.pixels[i] * 3 + image.pixels[i + 1] * 5 + image.pixels[i + 2] * 2) / 10;
            image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = uint8_t(grey * 0.7);
            // Alpha is cut to 80%, truncated.
            image.pixels[i + 3] = uint8_t(image.pixels[i + 3] * 0.8);
        }
    }
    return image;
}

tools::RgbaImage padlock() {
    Canvas canvas(kButton, kButton);
    cairo_t* cr = canvas.cr();
    // The arc from π to 2π runs over the top of (48, 42) with radius 13, since y grows downward.
    // The right leg then goes down to y 52. The left leg is a separate subpath from (35, 52) up to
    // the arc's start.
    cairo_arc(cr, kMid, kMid - 6, 13, M_PI, 2 * M_PI);  // shackle
    cairo_line_to(cr, kMid + 13, kMid + 4);
    cairo_move_to(cr, kMid - 13, kMid + 4);
    cairo_line_to(cr, kMid - 13, kMid - 6);
    pictures::setColour(cr, {0.70, 0.70, 0.76});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The body spans x 27..69 and y 48..80. It is drawn after the shackle, so it covers the legs'
    // lower ends.
    pictures::roundedRect(cr, kMid - 21, kMid, 42, 32, 6);  // body
    pictures::fillGoldOutlined(cr, kMid, kMid + 32, 1.6);
    // Keyhole of radius 4 at (48, 62), filled with the source left current after the body.
    cairo_arc(cr, kMid, kMid + 14, 4, 0, 2 * M_PI);
    cairo_fill(cr);
    return canvas.pixels();
}

// A bar: a glass band with gold rails along `railTop` and `railBottom`.
tools::RgbaImage screenBar(int width, int height, bool railTop, bool railBottom, Colour body, double alpha) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, width, height);
    Pattern fill(cairo_pattern_create_linear(0, 0, 0, height));
    // The top is tinted toward cream and the bottom toward skyTop, both at `alpha`.
    pictures::addStop(fill.get(), 0.0, pictures::mix(body, palette::cream, 0.25), alpha);
    pictures::addStop(fill.get(), 1.0, pictures::mix(body, palette::skyTop, 0.4), alpha);
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    // The gold gradient spans the full height, so a top rail and a bottom rail take colours from
    // opposite ends of it.
    Pattern gold = pictures::goldGradient(0, 0, 0, height);
    cairo_set_source(cr, gold.get());
    // Both rails join one path that is filled once; with neither flag set, the fill draws nothing.
    if (railTop) cairo_rectangle(cr, 0, 0, width, 4);
    if (railBottom) cairo_rectangle(cr, 0, height - 4, width, 4);
    cairo_fill(cr);
    return canvas.pixels();
}

// The match-3 menu button: a round glass button with three gold lines.
tools::RgbaImage menuButton(double lit) {
    Canvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 24, 24, 20, 0, 2 * M_PI);
    // A `lit` of 0 gives the plain panel colour; 0.35 gives the hover tint toward cream.
    pictures::setColour(cr, pictures::mix(palette::panel, palette::cream, lit), 0.9);
    cairo_fill_preserve(cr);
    Pattern gold = pictures::goldGradient(0, 4, 0, 44);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    // Drops the circle that stroke_preserve kept, so the next stroke draws only the three bars (x
    // 15..33 at y 17, 24 and 31).
    cairo_new_path(cr);
    for (double y : {17.0, 24.0, 31.0}) {
        cairo_move_to(cr, 15, y);
        cairo_line_to(cr, 33, y);
    }
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return canvas.pixels();
}

}  // namespace

void writePowerUpAndBarPictures(const std::filesystem::path& out) {
    const std::pair<const char*, Kind> kinds[] = {{"removeline", Kind::RemoveLine},
                                                  {"removesameitems", Kind::RemoveSameItems},
                                                  {"replaceallitems", Kind::ReplaceAllItems},
                                                  {"throwexplosive", Kind::ThrowExplosive}};
    for (const auto& [folder, kind] : kinds) {
        const std::filesystem::path dir = out / "data/powerups" / folder;
        // The backing and padlock are the same for every kind and are drawn again for each folder.
        tools::writePng(dir / "background.png", backing());
        tools::writePng(dir / "ready.png", emblem(kind, true));
        tools::writePng(dir / "disabled.png", emblem(kind, false));
        tools::writePng(dir / "lock.png", padlock());
    }
    const std::filesystem::path ui = out / "data/ui";
    // The load bar and its fill share size and rail and differ only in body colour.
    tools::writePng(ui / "loadbar.png", screenBar(1024, 44, true, false, palette::panel, 0.9));
    tools::writePng(ui / "loadfill.png", screenBar(1024, 44, true, false, palette::goldDeep, 0.9));
    tools::writePng(ui / "menuborderup.png", screenBar(1024, 48, false, true, palette::panel, 0.85));
    tools::writePng(ui / "menuborderdown.png", screenBar(1024, 64, true, false, palette::panel, 0.85));
    tools::writePng(ui / "scoresbar.png", screenBar(560, 32, true, true, palette::goldDeep, 0.5));
    tools::writePng(ui / "createplayer.png", screenBar(260, 52, true, true, palette::panel, 0.9));
    // The plain and hover menu buttons differ only in `lit`.
    tools::writePng(out / "data/match3/menu.png", menuButton(0.0));
    tools::writePng(out / "data/match3/menuhover.png", menuButton(0.35));
}

}  // namespace art
