// The keys of the name entry's letter grid: small glass tiles in the dialog buttons' style
// (violet glass, gold rim, gloss on the upper half) without a caption, which the game writes.
// A square one for a letter and a wide one for the space, erase and ok keys.
#include "generators.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr int faceHeight = 40, squareWidth = 40, wideWidth = 84;
// Room round the face for its rim, and below it for its shadow; the face sits at the
// picture's centre, where the game centres the caption.
constexpr int margin = 4;
constexpr double radius = 9, shadowDrop = 3;

void paintKeyFace(cairo_t* cr, double width) {
    roundedRect(cr, margin, margin + shadowDrop, width, faceHeight, radius);
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.04, 0.35);
    cairo_fill(cr);

    roundedRect(cr, margin, margin, width, faceHeight, radius);
    Pattern glass(cairo_pattern_create_linear(0, margin, 0, margin + faceHeight));
    addStop(glass.get(), 0.0, mix(palette::panel, palette::cream, 0.35), 0.95);
    addStop(glass.get(), 0.5, palette::panel, 0.92);
    addStop(glass.get(), 1.0, mix(palette::panel, palette::skyTop, 0.5), 0.95);
    cairo_set_source(cr, glass.get());
    cairo_fill_preserve(cr);
    Pattern gold = goldGradient(0, margin, 0, margin + faceHeight);
    cairo_set_source(cr, gold.get());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    roundedRect(cr, margin + 4, margin + 3, width - 8, faceHeight / 2.0 - 4, radius - 4);
    setColour(cr, palette::cream, 0.18);
    cairo_fill(cr);
}

tools::RgbaImage letterKey(int width) {
    Canvas canvas(width + 2 * margin, faceHeight + 2 * margin);
    paintKeyFace(canvas.cr(), width);
    return canvas.pixels();
}

}  // namespace

void writeLetterKeys(const std::filesystem::path& out) {
    tools::writePng(out / "data/ui/letterkey.png", letterKey(squareWidth));
    tools::writePng(out / "data/ui/letterkeywide.png", letterKey(wideWidth));
}

}  // namespace pictures
