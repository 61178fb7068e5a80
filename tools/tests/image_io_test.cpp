// The shared writers and the canvas export: what goes in must come back out of
// the standard decoders, with straight alpha and the right size.
#include <gtest/gtest.h>

#include "common/image_io.h"
#include "decoders.h"
#include "pictures/canvas.h"

using testing_tools::decodeJpeg;
using testing_tools::decodePng;
using testing_tools::ScratchFolder;

// The 24 channel bytes run 0, 11, 22 up to 23 * 11 = 253, so every byte differs and stays within a
// byte; a swapped, dropped or premultiplied channel would break the exact comparison.
TEST(ImageIo, PngKeepsEveryChannelIncludingAlpha) {
    tools::RgbaImage image{3, 2, {}};
    for (int i = 0; i < 3 * 2 * 4; ++i) {
        image.pixels.push_back(uint8_t(i * 11));
    }
    const tools::RgbaImage back = decodePng(tools::encodePng(image));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
}

// JPEG is lossy and has no alpha, so only the first pixel's colour is checked, each channel within
// 4 of what was written; a flat colour keeps the error small.
TEST(ImageIo, JpegHasTheSizeAndRoughlyTheColourWritten) {
    tools::RgbaImage image{40, 24, {}};
    for (int i = 0; i < 40 * 24; ++i) {
        image.pixels.insert(image.pixels.end(), {200, 120, 40, 0});  // alpha is ignored
    }
    const ScratchFolder folder("jpeg");
    // The file goes into a subfolder the test never makes itself.
    const auto path = folder.path() / "nested/picture.jpg";
    tools::writeJpeg(path, image, 90);
    const tools::RgbaImage back = decodeJpeg(path);
    ASSERT_EQ(back.width, 40);
    ASSERT_EQ(back.height, 24);
    EXPECT_NEAR(back.pixels[0], 200, 4);
    EXPECT_NEAR(back.pixels[1], 120, 4);
    EXPECT_NEAR(back.pixels[2], 40, 4);
}

TEST(ImageIo, WritingIntoAnUnwritablePlaceThrows) {
    // Folders cannot be made under /proc, so the write must fail; any exception type derived from
    // std::exception passes.
    EXPECT_THROW(tools::writeFile("/proc/pendrel-no-such-folder/file.bin", {1, 2, 3}), std::exception);
}

TEST(Canvas, ExportUnpremultipliesAlpha) {
    pictures::Canvas canvas(4, 4);
    cairo_set_source_rgba(canvas.cr(), 1.0, 0.5, 0.0, 0.5);
    cairo_paint(canvas.cr());
    const tools::RgbaImage image = canvas.pixels();
    EXPECT_NEAR(image.pixels[0], 255, 2);
    EXPECT_NEAR(image.pixels[1], 128, 2);
    EXPECT_EQ(image.pixels[2], 0);
    EXPECT_NEAR(image.pixels[3], 128, 1);
}

// One opaque pixel in the middle of a 21x21 canvas must fade with distance, evenly left and right
// and up and down, and never reach the corner.
TEST(Canvas, BlurSpreadsAPointEvenlyAndKeepsFlatAreasFlat) {
    pictures::Canvas canvas(21, 21);
    cairo_set_source_rgba(canvas.cr(), 1, 1, 1, 1);
    cairo_rectangle(canvas.cr(), 10, 10, 1, 1);
    cairo_fill(canvas.cr());
    canvas.blur(2);
    const tools::RgbaImage spot = canvas.pixels();
    // Pixels are stored row by row at four bytes each, alpha being the fourth.
    auto alphaAt = [&](int x, int y) { return spot.pixels[size_t(y * 21 + x) * 4 + 3]; };
    EXPECT_GT(alphaAt(10, 10), alphaAt(12, 10));
    EXPECT_EQ(alphaAt(8, 10), alphaAt(12, 10));
    EXPECT_EQ(alphaAt(10, 8), alphaAt(10, 12));
    EXPECT_EQ(alphaAt(0, 0), 0);

    // A uniformly painted canvas must come back byte for byte, so the blur may not darken the
    // edges or shift a flat colour.
    pictures::Canvas flat(9, 9);
    cairo_set_source_rgba(flat.cr(), 0.2, 0.4, 0.6, 1.0);
    cairo_paint(flat.cr());
    const tools::RgbaImage before = flat.pixels();
    flat.blur(3);
    EXPECT_EQ(flat.pixels().pixels, before.pixels);
}
