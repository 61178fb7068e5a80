// Full-screen backgrounds: one per chapter region, its scene calmed behind the
// board, plus the load screen and main menu scenes. All 1024x768 JPEGs
// without words.
#include <string>

#include "pictures/canvas.h"
#include "pictures/emblem.h"
#include "pictures/scenery.h"
#include "regions.h"
#include "sets.h"

namespace art {

using pictures::Canvas;

namespace {

// Every picture written here shares this size and JPEG quality 88.
constexpr int kWidth = 1024, kHeight = 768, kQuality = 88;

void writeJpeg(const std::filesystem::path& file, const Canvas& canvas) {
    tools::writeJpeg(file, canvas.pixels(), kQuality);
}

// The layers are painted in order, so the stars lie over the sky and the hills, starting at y 470,
// cover both. The star count and seed vary the picture.
void paintValley(cairo_t* cr, int stars, unsigned seed) {
    pictures::paintSky(cr, kWidth, kHeight);
    pictures::paintStars(cr, kWidth, kHeight, stars, seed);
    pictures::paintHills(cr, kWidth, kHeight, 470);
}

}  // namespace

void writeBackgrounds(const std::filesystem::path& out) {
    const std::filesystem::path dir = out / "data/bg";
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        Canvas canvas(kWidth, kHeight);
        paintRegionScene(canvas, chapter);
        pictures::paintBackdropShade(canvas.cr(), kWidth, kHeight);
        writeJpeg(dir / ("bg" + std::to_string(chapter) + ".jpg"), canvas);
    }
    Canvas load(kWidth, kHeight);
    paintValley(load.cr(), 120, 5);
    pictures::paintLantern(load.cr(), {512, 300}, 220);
    pictures::paintVignette(load.cr(), kWidth, kHeight, 0.8);
    writeJpeg(dir / "loadbg.jpg", load);
    Canvas menu(kWidth, kHeight);
    paintValleyPanorama(menu);
    pictures::paintVignette(menu.cr(), kWidth, kHeight, 0.6);
    writeJpeg(dir / "menubg.jpg", menu);
}

}  // namespace art
