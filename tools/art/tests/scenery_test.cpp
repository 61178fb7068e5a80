// Scenery shading and the menu medallion, measured on what they paint: the shade behind a
// board only darkens towards the edges, alike on all four, and the medallion stays in the
// part of its picture the main menu shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pictures/canvas.h"
#include "pictures/emblem.h"
#include "pictures/scenery.h"

namespace {

double luminance(const tools::RgbaImage& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// Column means (`columns`) or row means of the picture's luminance.
std::vector<double> means(const tools::RgbaImage& image, bool columns) {
    const int count = columns ? image.width : image.height, across = columns ? image.height : image.width;
    std::vector<double> result(size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < across; ++j) result[size_t(i)] += columns ? luminance(image, i, j) : luminance(image, j, i);
        result[size_t(i)] /= across;
    }
    return result;
}

// The most the profile brightens again after darkening, walking from the middle out to
// either end: a band darker than the edge beyond it shows here.
double largestOutwardRise(const std::vector<double>& profile) {
    const int size = int(profile.size()), middle = size / 2;
    double rise = 0;
    for (const int step : {-1, 1}) {
        double darkest = profile[size_t(middle)];
        for (int i = middle + step; i >= 0 && i < size; i += step) {
            darkest = std::min(darkest, profile[size_t(i - step)]);
            rise = std::max(rise, profile[size_t(i)] - darkest);
        }
    }
    return rise;
}

TEST(BackdropShade, DarkensSmoothlyTowardsEveryEdgeAndAlikeOnAllFour) {
    pictures::Canvas canvas(1024, 768);
    cairo_set_source_rgb(canvas.cr(), 0.6, 0.6, 0.6);
    cairo_paint(canvas.cr());
    pictures::paintBackdropShade(canvas.cr(), 1024, 768);
    const tools::RgbaImage image = canvas.pixels();
    const std::vector<double> columns = means(image, true), rows = means(image, false);
    EXPECT_LT(largestOutwardRise(columns), 0.5);
    EXPECT_LT(largestOutwardRise(rows), 0.5);
    EXPECT_GT(columns[512] - columns[0], 20.0);
    EXPECT_NEAR(columns[0], rows[0], 2.0);
    EXPECT_NEAR(columns[1023], rows[767], 2.0);
}

// The game centres the medallion's 128-pixel pictures 18 px above the screen's bottom edge.
constexpr int kRowsShown = 128 / 2 + 18;

int lowestVisibleRow(const tools::RgbaImage& image) {
    int lowest = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] > 8) lowest = y;
    return lowest;
}

TEST(MenuMedallion, EveryLayerAndShimmerFrameLiesInTheRowsTheMenuShows) {
    for (int layer = 0; layer < 3; ++layer) {
        pictures::Canvas canvas(128, 128);
        pictures::paintMedallionLayer(canvas.cr(), layer);
        EXPECT_LT(lowestVisibleRow(canvas.pixels()), kRowsShown) << "layer " << layer;
    }
    for (int frame = 0; frame < 32; ++frame) {
        pictures::Canvas canvas(128, 128);
        pictures::paintMedallionShimmer(canvas.cr(), frame, 32);
        EXPECT_LT(lowestVisibleRow(canvas.pixels()), kRowsShown) << "frame " << frame;
    }
}

}  // namespace
