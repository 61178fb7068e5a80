// The lantern emblem, drawn in a 100-unit-tall frame centred on the origin
// (y from -50 at the top of the ring to +50 at the foot) and scaled to size.
#include "emblem.h"

#include <cmath>

#include "gems.h"

namespace pictures {

namespace {

// Fills the current path with gold from (-20, top) to (10, bottom), so callers give the shape's
// own top and bottom and the gradient spans it. Preserving the path lets the dark outline stroke
// the same shape; the stroke then clears it.
void fillGold(cairo_t* cr, double top, double bottom) {
    Pattern gold = goldGradient(-20, top, 10, bottom);
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void ringAndCap(cairo_t* cr) {
    // Drops any leftover path so the arc does not start with a line from an earlier point.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -42, 6.5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5.0);
    setColour(cr, palette::outline);
    // The ring is stroked twice on one path: a 5-unit dark stroke, then 2.6 units of gold over it,
    // leaving (5 - 2.6) / 2 = 1.2 units of outline on each side.
    cairo_stroke_preserve(cr);
    Pattern gold = goldGradient(-6, -49, 2, -35);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);

    // A domed roof from the finial down to the eaves.
    cairo_move_to(cr, -5, -36);
    cairo_line_to(cr, 5, -36);
    cairo_curve_to(cr, 12, -33, 24, -31, 29, -26);
    cairo_line_to(cr, -29, -26);
    cairo_curve_to(cr, -24, -31, -12, -33, -5, -36);
    cairo_close_path(cr);
    fillGold(cr, -37, -26);
    // The eaves band, y from -27 to -21, overlaps the roof's lower edge at -26 and meets the glass
    // top at -21.
    roundedRect(cr, -31, -27, 62, 6, 2.5);
    fillGold(cr, -27, -21);
}

// Shared by the glass fill and the frame stroke, since each of these consumes the path.
void glassPath(cairo_t* cr) {
    cairo_move_to(cr, -23, -21);
    cairo_line_to(cr, 23, -21);
    cairo_curve_to(cr, 29, -8, 29, 12, 21, 27);
    cairo_line_to(cr, -21, 27);
    cairo_curve_to(cr, -29, 12, -29, -8, -23, -21);
    cairo_close_path(cr);
}

void glassAndHeart(cairo_t* cr) {
    glassPath(cr);
    Pattern light(cairo_pattern_create_radial(-3, 0, 2, 0, 3, 30));
    addStop(light.get(), 0.0, palette::glowCore);
    addStop(light.get(), 0.5, palette::glow);
    addStop(light.get(), 1.0, mix(palette::glow, palette::goldShadow, 0.6));
    cairo_set_source(cr, light.get());
    cairo_fill(cr);
    paintHeartGem(cr, {0, 3}, 16);

    // Gloss on the left pane, then the frame and its two inner bars.
    cairo_move_to(cr, -20, -17);
    cairo_curve_to(cr, -25, -6, -25, 10, -19, 23);
    cairo_line_to(cr, -15, 23);
    cairo_curve_to(cr, -20, 10, -20, -6, -16, -17);
    cairo_close_path(cr);
    setColour(cr, palette::cream, 0.45);
    cairo_fill(cr);
    // Each bar runs from x = ±10 at the top, bulges to ±12.5 and ends at ±9.2 at y = 27; both are
    // stroked by the one call below.
    for (double x : {-10.0, 10.0}) {
        cairo_move_to(cr, x, -21);
        cairo_curve_to(cr, x * 1.25, -6, x * 1.25, 12, x * 0.92, 27);
    }
    cairo_set_line_width(cr, 1.6);
    setColour(cr, palette::goldMid, 0.75);
    cairo_stroke(cr);
    // Rebuilt because the bar stroke cleared the path; the frame goes on last, over the edges of
    // the glow, heart and gloss.
    glassPath(cr);
    cairo_set_line_width(cr, 4.0);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    Pattern gold = goldGradient(-28, -21, 0, 27);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void foot(cairo_t* cr) {
    // The band at y 26 to 33 covers the glass's lower edge at 27; the pedestal below it reaches
    // 49.
    roundedRect(cr, -27, 26, 54, 7, 3);
    fillGold(cr, 26, 33);
    cairo_move_to(cr, -17, 33);
    cairo_line_to(cr, 17, 33);
    cairo_line_to(cr, 24, 44);
    cairo_curve_to(cr, 24, 48, 22, 49, 20, 49);
    cairo_line_to(cr, -20, 49);
    cairo_curve_to(cr, -22, 49, -24, 48, -24, 44);
    cairo_close_path(cr);
    fillGold(cr, 33, 49);
}

// Used with no translate or scale, so these are the caller's surface coordinates, not the 100-unit
// frame.
constexpr Point kMedallion{64, 41};
constexpr double kBezel = 27, kEnamel = 20;
constexpr Colour kViolet{0.66, 0.42, 1.00};

void medallionGlow(cairo_t* cr, double breath) {
    // `breath` scales both opacities; at 1.0 they are 0.45 and 0.35.
    paintGlow(cr, kMedallion, 40, palette::glow, 0.45 * breath);
    paintGlow(cr, kMedallion, 36, kViolet, 0.35 * breath);
}

void medallionBezel(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kMedallion.x, kMedallion.y, kBezel, 0, 2 * M_PI);
    Pattern gold = goldGradient(kMedallion.x - 20, kMedallion.y - kBezel, kMedallion.x + 8, kMedallion.y + kBezel);
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_arc(cr, kMedallion.x, kMedallion.y, kEnamel, 0, 2 * M_PI);
    Pattern enamel(
        cairo_pattern_create_radial(kMedallion.x - 6, kMedallion.y - 6, 2, kMedallion.x, kMedallion.y, kEnamel));
    addStop(enamel.get(), 0.0, {0.52, 0.26, 0.70});
    addStop(enamel.get(), 1.0, {0.14, 0.05, 0.22});
    cairo_set_source(cr, enamel.get());
    cairo_fill_preserve(cr);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The heart gem in the enamel, slightly larger at `swell` > 1, and the glint at `angle`
// (radians, 0 pointing right) on the bezel.
void medallionGem(cairo_t* cr, double swell, double angle, double glint) {
    paintHeartGem(cr, kMedallion, 15 * swell);
    // Halfway between the enamel's edge and the bezel's: (27 + 20) / 2 = 23.5.
    const double r = (kBezel + kEnamel) / 2;
    paintSparkle(cr, {kMedallion.x + r * std::cos(angle), kMedallion.y + r * std::sin(angle)}, glint);
}

// With y growing downward, cos and sin of -0.75π are both about -0.707, putting the glint near
// (47.4, 24.4).
constexpr double kGlintAngle = -0.75 * M_PI;  // top left, where the light comes from

}  // namespace

void paintMedallionLayer(cairo_t* cr, int layer) {
    // Layer 2 is the glow, 1 the bezel, and any other value the gem with its glint.
    if (layer == 2) return medallionGlow(cr, 1.0);
    if (layer == 1) return medallionBezel(cr);
    medallionGem(cr, 1.0, kGlintAngle, 7);
}

void paintMedallionShimmer(cairo_t* cr, int frame, int frames) {
    // t runs from 0 towards 1, and sin(πt) rises from 0 to 1 at mid-cycle and back, so frame 0
    // matches the static layers. Example, 8 frames, frame 4: t = 0.5, glow ×1.5, gem ×1.08, glint
    // size 10, turned half a circle.
    const double t = double(frame) / frames, wave = std::sin(M_PI * t);
    medallionGlow(cr, 1.0 + 0.5 * wave);
    medallionBezel(cr);
    medallionGem(cr, 1.0 + 0.08 * wave, kGlintAngle + 2 * M_PI * t, 7 + 3 * wave);
}

void paintPendant(cairo_t* cr, Point centre, double height) {
    // Save and restore keep the translate and scale away from the caller's later drawing.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, height / 100.0, height / 100.0);
    // The loop it hangs from, then the gold bezel around the heart gem.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -40, 7, 0, 2 * M_PI);
    cairo_set_line_width(cr, 8.0);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    Pattern loopGold = goldGradient(-8, -48, 4, -32);
    cairo_set_source(cr, loopGold.get());
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 6, 38, 0, 2 * M_PI);
    Pattern bezel = goldGradient(-30, -32, 10, 44);
    cairo_set_source(cr, bezel.get());
    cairo_fill_preserve(cr);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    paintHeartGem(cr, {0, 6}, 29);
    cairo_restore(cr);
}

// The glows are placed before the transform, in surface units scaled by hand, 3 frame units below
// the centre.
void paintLantern(cairo_t* cr, Point centre, double height) {
    const double scale = height / 100.0;
    paintGlow(cr, {centre.x, centre.y + 3 * scale}, 150 * scale, palette::glow, 0.55);
    paintGlow(cr, {centre.x, centre.y + 3 * scale}, 60 * scale, palette::glowCore, 0.35);
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    // Set inside the save, so the round joins end with the restore.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ringAndCap(cr);
    glassAndHeart(cr);
    foot(cr);
    cairo_restore(cr);
}

}  // namespace pictures
