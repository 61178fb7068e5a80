// The gems must stay apart for every player: colour differences with normal sight and
// the three dichromacies, lightness steps, contrast on a plain and a moss cell, and
// silhouettes that differ, all measured on the generated pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "art/frame.h"
#include "art/items.h"
#include "art/sight.h"

namespace art {
namespace {

constexpr const char* kNames[5] = {"ruby", "emerald", "sapphire", "topaz", "amethyst"};

// The five gem pictures, plus the mean opaque colours of a one-cell column strip (a plain cell)
// and of the moss picture, which are the two backgrounds the gems are measured against.
struct Board {
    std::array<tools::RgbaImage, 5> gems;
    Linear cell, moss;
};

// The function-local static is built once, on the first call, so every test shares one set of
// generated pictures instead of rendering them again for each check.
const Board& board() {
    static const Board b = [] {
        Board made;
        // Item pictures are numbered from 1, so gems[0] holds item 1, matching kNames[0].
        for (int i = 0; i < 5; ++i) made.gems[size_t(i)] = itemPicture(i + 1);
        made.cell = meanOpaqueColour(columnStrip(1));
        made.moss = meanOpaqueColour(mossPicture());
        return made;
    }();
    return b;
}

// `gem` is the 0-based index used by kNames and Board::gems.
Linear gemColour(int gem) { return meanOpaqueColour(board().gems[size_t(gem)]); }

// Pixels outside the picture count as clear, so edgeLightness can probe neighbours past the border
// without its own bounds checks. Pixels with alpha of 128 or more count as part of the silhouette.
bool opaque(const tools::RgbaImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] >= 128;
}

// The opaque span of each row: leftmost and rightmost opaque column, or -1.
std::vector<std::pair<int, int>> rowSpans(const tools::RgbaImage& image) {
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < image.height; ++y) {
        // Both ends stay -1 for a row with no opaque pixel; callers test `first < 0` to skip such
        // rows.
        int left = -1, right = -1;
        for (int x = 0; x < image.width; ++x) {
            if (!opaque(image, x, y)) continue;
            if (left < 0) left = x;
            right = x;
        }
        spans.push_back({left, right});
    }
    return spans;
}

// The width a tenth of the way down the silhouette, as a share of its widest row:
// small for a gem that comes to a point at the top.
double topWidthShare(const tools::RgbaImage& image) {
    const auto spans = rowSpans(image);
    // `top` and `bottom` are the first and last rows with any opaque pixel, and `widest` is the
    // longest span among them.
    int top = -1, bottom = -1, widest = 0;
    for (int y = 0; y < int(spans.size()); ++y) {
        if (spans[size_t(y)].first < 0) continue;
        if (top < 0) top = y;
        bottom = y;
        widest = std::max(widest, spans[size_t(y)].second - spans[size_t(y)].first + 1);
    }
    // For a silhouette in rows 10 to 59 (50 rows), this reads row 10 + 50 / 10 = 15.
    const auto [left, right] = spans[size_t(top + (bottom - top + 1) / 10)];
    return double(right - left + 1) / widest;
}

// The count runs over the whole picture, so a transparent margin lowers the share; the test wants
// 40 to 60 %.
double coverage(const tools::RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += opaque(image, x, y);
    return double(count) / (image.width * image.height);
}

// Intersection over union of the two silhouettes, walked over the first picture's size; pixels
// past the second picture's edge count as clear.
double overlap(const tools::RgbaImage& first, const tools::RgbaImage& second) {
    int both = 0, either = 0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            both += opaque(first, x, y) && opaque(second, x, y);
            either += opaque(first, x, y) || opaque(second, x, y);
        }
    }
    return double(both) / either;
}

// CIELAB lightness of the silhouette's edge: its opaque pixels beside a clear one.
double edgeLightness(const tools::RgbaImage& image) {
    // Colours are summed in linear light and averaged before the single conversion to Lab.
    Linear sum{0, 0, 0};
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!opaque(image, x, y)) continue;
            // A pixel with all four neighbours opaque is interior and skipped. Because
            // out-of-picture neighbours count as clear, opaque pixels on the picture border are
            // counted as edge.
            if (opaque(image, x - 1, y) && opaque(image, x + 1, y) && opaque(image, x, y - 1) &&
                opaque(image, x, y + 1))
                continue;
            const Linear c = toLinear(&image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4]);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++count;
        }
    }
    return toLab({sum.r / count, sum.g / count, sum.b / count}).L;
}

TEST(GemFigures, ColourDifferenceMatchesPublishedPairs) {
    // Fixed reference pairs with their expected differences, checked to 1e-4, to pin down
    // ciede2000 before the later tests rely on it.
    EXPECT_NEAR(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(ciede2000({2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);
}

TEST(GemFigures, EveryPairStaysApartForEverySight) {
    std::printf("CIEDE2000 between mean gem colours   normal protan deutan tritan\n");
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            // One difference per simulated sight. Each pair must reach 20 under normal sight and
            // 12 under every other sight.
            std::array<double, kSights.size()> differences{};
            for (size_t s = 0; s < kSights.size(); ++s)
                differences[s] =
                    ciede2000(toLab(seenBy(gemColour(i), kSights[s])), toLab(seenBy(gemColour(j), kSights[s])));
            std::printf("  %-8s - %-8s               %6.1f %6.1f %6.1f %6.1f\n", kNames[i], kNames[j], differences[0],
                        differences[1], differences[2], differences[3]);
            for (size_t s = 0; s < kSights.size(); ++s) {
                EXPECT_GE(differences[s], kSights[s] == Sight::Normal ? 20.0 : 12.0)
                    << kNames[i] << "-" << kNames[j] << " " << sightName(kSights[s]);
            }
        }
    }
}

TEST(GemFigures, LightnessStepsAndContrastOnPlainAndMossCells) {
    std::array<int, 5> order{0, 1, 2, 3, 4};
    // The gems are sorted by L*, darkest first, so each one only has to be compared with its
    // neighbour in lightness.
    std::sort(order.begin(), order.end(), [](int a, int b) { return toLab(gemColour(a)).L < toLab(gemColour(b)).L; });
    std::printf("gem       L*    luminance  on cell  on moss   (cell %.3f, moss %.3f)\n", luminance(board().cell),
                luminance(board().moss));
    for (size_t k = 0; k < order.size(); ++k) {
        const Linear c = gemColour(order[k]);
        // Every gem needs a contrast ratio of at least 3 against a plain cell and at least 2
        // against moss.
        const double onCell = contrastRatio(c, board().cell), onMoss = contrastRatio(c, board().moss);
        std::printf("  %-8s %5.1f  %6.3f    %5.2f    %5.2f     linear %.3f %.3f %.3f\n", kNames[order[k]], toLab(c).L,
                    luminance(c), onCell, onMoss, c.r, c.g, c.b);
        EXPECT_GE(onCell, 3.0) << kNames[order[k]];
        EXPECT_GE(onMoss, 2.0) << kNames[order[k]];
        // The darkest gem has no darker neighbour; every other gem must be at least 6 L* lighter
        // than the one before it.
        if (k == 0) continue;
        EXPECT_GE(toLab(c).L - toLab(gemColour(order[k - 1])).L, 6.0)
            << kNames[order[k - 1]] << "-" << kNames[order[k]];
    }
}

TEST(GemFigures, SilhouettesDifferHaveDarkEdgesAndFillTheirCell) {
    int pointed = 0;
    std::printf("gem       cover  top width  edge L*\n");
    for (int i = 0; i < 5; ++i) {
        const tools::RgbaImage& gem = board().gems[size_t(i)];
        std::printf("  %-8s %4.0f%%   %5.2f     %5.1f\n", kNames[i], coverage(gem) * 100, topWidthShare(gem),
                    edgeLightness(gem));
        EXPECT_GE(coverage(gem), 0.40) << kNames[i];
        EXPECT_LE(coverage(gem), 0.60) << kNames[i];
        EXPECT_LE(edgeLightness(gem), 30.0) << kNames[i];
        // A gem counts as pointed when the row a tenth of the way down is under 40 % of its widest
        // row. At most one gem may be pointed, so a point stays a distinguishing shape.
        pointed += topWidthShare(gem) < 0.4;
        for (int j = i + 1; j < 5; ++j) {
            // Each pair is compared once (j > i); more than 85 % shared silhouette fails the pair.
            const double shared = overlap(gem, board().gems[size_t(j)]);
            std::printf("    overlap with %-8s %4.2f\n", kNames[j], shared);
            EXPECT_LT(shared, 0.85) << kNames[i] << "-" << kNames[j];
        }
    }
    EXPECT_LE(pointed, 1);
}

}  // namespace
}  // namespace art
