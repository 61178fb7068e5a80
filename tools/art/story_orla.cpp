// Orla, drawn in a frame 100 units tall: x from her middle (right is the way she faces),
// y from 0 at her hem up to -100 at the top of her hood. Every shape gets the shared dark
// outline so she reads against bright and dark scenes alike.
#include "story_orla.h"

#include <cmath>

#include "pictures/emblem.h"
#include "pictures/gems.h"

namespace art {

using pictures::Colour;
using pictures::mix;
using pictures::Pattern;
using pictures::Point;
namespace palette = pictures::palette;

namespace {

constexpr double kLine = 0.8;  // outline width in units
constexpr Colour kCloakLight{0.56, 0.32, 0.70}, kCloakDark{0.17, 0.07, 0.28};
constexpr Colour kHoodShade{0.11, 0.04, 0.17};
constexpr Colour kRobe{0.93, 0.80, 0.56};
constexpr Colour kSkin{0.98, 0.82, 0.68}, kSkinShade{0.82, 0.58, 0.46};
constexpr Colour kHair{0.90, 0.90, 0.96};
constexpr Colour kWood{0.52, 0.32, 0.15};

void outline(cairo_t* cr, double width = kLine) {
    pictures::setColour(cr, palette::outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillOutlined(cairo_t* cr, const Pattern& fill) {
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    outline(cr);
}

// A gradient lit from the top left across the box (x0, y0)-(x1, y1).
Pattern litGradient(double x0, double y0, double x1, double y1, Colour light, Colour dark) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    pictures::addStop(p.get(), 0.0, light);
    pictures::addStop(p.get(), 1.0, dark);
    return p;
}

// A thick stroke along the current path with an outline around it: sleeves and the staff.
void outlinedStroke(cairo_t* cr, double width, const Pattern& fill) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_path_t* path = cairo_copy_path(cr);
    outline(cr, width + 2 * kLine);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_set_source(cr, fill.get());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The staff in her right hand, its crook holding the lantern out in front of her.
void staffAndLantern(cairo_t* cr) {
    cairo_move_to(cr, 30, -1);
    cairo_line_to(cr, 29, -86);
    cairo_curve_to(cr, 29, -95, 39, -96, 39, -89);
    outlinedStroke(cr, 2.4, litGradient(27, 0, 32, 0, mix(kWood, palette::cream, 0.35), kWood));
    pictures::paintLantern(cr, {39, -80}, 17);
}

// The cloak from the shoulders to the hem, with its folds and gold hem, and the cream
// robe showing where it falls open at the front.
void cloak(cairo_t* cr) {
    cairo_move_to(cr, -8, -71);
    cairo_curve_to(cr, -15, -68, -18, -62, -19, -52);
    cairo_curve_to(cr, -22, -34, -27, -14, -31, -1);
    cairo_curve_to(cr, -12, 2, 10, 2, 26, -1);
    cairo_curve_to(cr, 23, -18, 20, -38, 18, -54);
    cairo_curve_to(cr, 17, -63, 14, -69, 9, -71);
    cairo_close_path(cr);
    fillOutlined(cr, litGradient(-24, -70, 22, 0, kCloakLight, kCloakDark));

    cairo_move_to(cr, 2, -67);  // the robe between the cloak's front edges
    cairo_curve_to(cr, 1, -44, -3, -20, -5, 0.5);
    cairo_line_to(cr, 13, 0.5);
    cairo_curve_to(cr, 11, -20, 8, -44, 5, -67);
    cairo_close_path(cr);
    fillOutlined(cr, litGradient(-4, -60, 12, 0, kRobe, mix(kRobe, palette::goldDeep, 0.6)));

    for (const double x : {-14.0, -6.0, 18.0}) {  // folds
        cairo_move_to(cr, x * 0.6, -50);
        cairo_curve_to(cr, x * 0.8, -34, x * 1.1, -18, x * 1.2 + 1, -1);
    }
    pictures::setColour(cr, kCloakDark, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    cairo_move_to(cr, -30, -3);  // gold trim along the hem
    cairo_curve_to(cr, -12, 0, 10, 0, 25, -3);
    Pattern gold = pictures::goldGradient(-30, -6, 25, 0);
    cairo_path_t* hem = cairo_copy_path(cr);
    outline(cr, 3.4);
    cairo_append_path(cr, hem);
    cairo_path_destroy(hem);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void hand(cairo_t* cr, Point at, double size) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, 1.0, 0.85);
    cairo_arc(cr, 0, 0, size, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, litGradient(at.x - size, at.y - size, at.x + size, at.y + size, kSkin, kSkinShade));
}

// Her right arm reaching out to the staff, her left arm holding a small gem before her.
void arms(cairo_t* cr) {
    const Pattern sleeve = litGradient(-20, -62, 20, -40, mix(kCloakLight, palette::cream, 0.1), kCloakDark);
    cairo_move_to(cr, 12, -62);
    cairo_curve_to(cr, 17, -58, 22, -55, 26, -55);
    outlinedStroke(cr, 7.0, sleeve);
    hand(cr, {29.5, -55.5}, 3.0);

    cairo_move_to(cr, -12, -62);
    cairo_curve_to(cr, -17, -52, -14, -44, -3, -43);
    outlinedStroke(cr, 7.0, sleeve);
    pictures::paintGlow(cr, {3, -47}, 12, palette::glow, 0.7);
    pictures::paintHeartGem(cr, {3, -47.5}, 3.6);
    hand(cr, {1.5, -42.5}, 3.2);
}

// The hood behind her head and its shaded inside around the face.
void hood(cairo_t* cr) {
    cairo_move_to(cr, -9, -99);
    cairo_curve_to(cr, 2, -101, 16, -96, 17, -82);
    cairo_curve_to(cr, 18, -73, 14, -67, 8, -65);
    cairo_line_to(cr, -6, -65);
    cairo_curve_to(cr, -13, -68, -14, -78, -13, -86);
    cairo_curve_to(cr, -12, -92, -11, -96, -9, -99);
    cairo_close_path(cr);
    fillOutlined(cr, litGradient(-12, -100, 16, -66, kCloakLight, kCloakDark));
    cairo_save(cr);
    cairo_translate(cr, 4, -80);
    cairo_scale(cr, 10.5, 12.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    pictures::setColour(cr, kHoodShade);
    cairo_fill(cr);
}

void face(cairo_t* cr) {
    // Silver hair falling from under the hood on both sides of the face.
    cairo_move_to(cr, -4, -88);
    cairo_curve_to(cr, 2, -92, 10, -92, 13, -86);
    cairo_curve_to(cr, 14, -80, 14, -75, 12.5, -70);
    cairo_line_to(cr, -4.5, -70);
    cairo_curve_to(cr, -6, -76, -6, -82, -4, -88);
    cairo_close_path(cr);
    fillOutlined(cr, litGradient(-4, -92, 12, -70, palette::cream, mix(kHair, kCloakDark, 0.3)));

    cairo_save(cr);  // the face, turned a little towards the right
    cairo_translate(cr, 5, -79);
    cairo_scale(cr, 7.4, 8.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, litGradient(-1, -87, 11, -71, kSkin, kSkinShade));
    cairo_move_to(cr, -2.5, -83);  // the fringe across her brow
    cairo_curve_to(cr, 1, -90, 10, -90, 12.5, -82);
    cairo_curve_to(cr, 8, -86, 2, -86, -2.5, -83);
    cairo_close_path(cr);
    fillOutlined(cr, litGradient(0, -89, 12, -82, palette::cream, kHair));
    for (const double x : {1.0, 4.5, 8.0}) {  // strands combed to the side
        cairo_move_to(cr, x - 1.5, -88);
        cairo_curve_to(cr, x, -87, x + 1.5, -86, x + 2.5, -84);
    }
    pictures::setColour(cr, mix(kHair, kCloakDark, 0.3));
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);

    for (const Point& cheek : {Point{1.5, -75.5}, Point{10, -75.5}})
        pictures::paintGlow(cr, cheek, 3.2, {0.95, 0.45, 0.45}, 0.55);
    const Point eyes[] = {{2.4, -79.5}, {8.4, -79.5}};
    for (const Point& eye : eyes) {
        cairo_save(cr);
        cairo_translate(cr, eye.x, eye.y);
        cairo_scale(cr, 1.0, 1.3);
        cairo_arc(cr, 0, 0, 1.05, 0, 2 * M_PI);
        cairo_restore(cr);
        pictures::setColour(cr, {0.20, 0.11, 0.12});
        cairo_fill(cr);
        cairo_arc(cr, eye.x - 0.35, eye.y - 0.55, 0.4, 0, 2 * M_PI);
        pictures::setColour(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    for (const Point& eye : eyes) {  // kind, raised brows
        cairo_move_to(cr, eye.x - 1.6, eye.y - 2.6);
        cairo_curve_to(cr, eye.x - 0.6, eye.y - 3.4, eye.x + 0.8, eye.y - 3.3, eye.x + 1.6, eye.y - 2.5);
    }
    pictures::setColour(cr, mix(kHair, kCloakDark, 0.35));
    cairo_set_line_width(cr, 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    cairo_move_to(cr, 6.2, -78.5);  // nose
    cairo_curve_to(cr, 7.2, -77, 7.6, -76.2, 6.2, -75.9);
    pictures::setColour(cr, kSkinShade);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 3.0, -73.9);  // a warm smile
    cairo_curve_to(cr, 4.5, -72.0, 7.3, -72.0, 8.6, -74.1);
    pictures::setColour(cr, {0.55, 0.22, 0.20});
    cairo_set_line_width(cr, 0.75);
    cairo_stroke(cr);
}

// A gold clasp with a ruby where the cloak closes at her throat.
void clasp(cairo_t* cr) {
    cairo_arc(cr, 3.5, -67.5, 2.6, 0, 2 * M_PI);
    Pattern gold = pictures::goldGradient(1, -70, 6, -65);
    fillOutlined(cr, gold);
    pictures::paintGem(cr, pictures::Gem::Ruby, {3.5, -67.5}, 1.6);
}

}  // namespace

void paintOrla(cairo_t* cr, Point foot, double height) {
    const double scale = height / 100.0;
    cairo_save(cr);
    cairo_translate(cr, foot.x, foot.y);
    cairo_scale(cr, scale, scale);
    cairo_save(cr);  // her shadow on the ground
    cairo_scale(cr, 1.0, 0.14);
    cairo_arc(cr, 2, 0, 34, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.04, 0.45);
    cairo_fill(cr);
    pictures::paintGlow(cr, {0, -55}, 62, palette::glow, 0.18);  // lifts her off a dark scene
    staffAndLantern(cr);
    cloak(cr);
    hood(cr);
    face(cr);
    clasp(cr);
    arms(cr);
    cairo_restore(cr);
}

}  // namespace art
