// Picture files: PNG round trips, JPEG decoding and masking, BMP, TGA and ICO readers,
// pictures embedded in a stream, and damaged input that must load as none.
#include <tuple>

#include "platform/headless_fixture.h"

using headless::fromHex;
using headless::solidPixmap;
using headless::writeBytes;

namespace {

// 16 × 8 JPEG made by our own encoder: left half black, right half white.
const char* const JPEG_HEX =
    "ffd8ffe000104a46494600010100000100010000ffdb004300020101010101020101010202020202040302020202050404030406"
    "0506060605060606070908060709070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affdb00430102020202020205030305"
    "0a0706070a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
    "0a0affc00011080008001003012200021101031101ffc400150001010000000000000000000000000000000affc4001410010000"
    "0000000000000000000000000000ffc40014010100000000000000000000000000000000ffc40014110100000000000000000000"
    "000000000000ffda000c03010002110311003f009ff5fe003fffd9";

// Returns a freshly decoded vector on every call, so a test can cut or overwrite its bytes without
// touching another test's copy.
std::vector<uint8_t> jpegBytes() { return fromHex(JPEG_HEX); }

// Red follows the column, green the row, and alpha falls with x times y, so a loader that drops
// alpha or swaps channels fails an exact comparison. For example, pixel (2, 3) is (80, 150, 7,
// 249). The uint8_t casts wrap modulo 256, so in a 40-pixel row the red at x = 7 is 280 - 256 =
// 24.
Pixmap gradient(int width, int height) {
    Pixmap pixmap = solidPixmap(width, height, Rgba{});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixmap.at(x, y) = Rgba{uint8_t(x * 40), uint8_t(y * 50), 7, uint8_t(255 - x * y)};
    return pixmap;
}

// Little-endian helpers for hand-made BMP, TGA and ICO files.
void put16(std::vector<uint8_t>& out, int value) {
    // Low byte first: put16(out, 0x1234) appends 0x34 and then 0x12.
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void put32(std::vector<uint8_t>& out, int value) {
    // Writes the low half before the high half. Negative values come out in two's complement, so
    // -2 becomes FE FF FF FF.
    put16(out, value & 0xFFFF);
    put16(out, (value >> 16) & 0xFFFF);
}

// A BMP information header and bottom-up B, G, R(, A) rows of a 2 × 2 picture:
// bottom row red, green; top row blue, white.
std::vector<uint8_t> dib(int bits, int storedHeight) {
    std::vector<uint8_t> out;
    // This is the header's own size field, and the fields written here add up to it: 4 + 4 + 4 + 2
    // + 2 + 6 × 4 = 40 bytes.
    put32(out, 40);
    put32(out, 2);
    // A plain BMP passes 2 here. An icon entry passes 4, because icon bitmaps count the mask rows
    // in their height.
    put32(out, storedHeight);
    put16(out, 1);
    put16(out, bits);
    // The six remaining fields are all zero: no compression, and no size, resolution or palette
    // counts.
    for (int i = 0; i < 6; ++i) put32(out, 0);
    // Rows are listed bottom row first, each pixel as B, G, R, A. The green pixel has alpha 128,
    // and the other three are opaque.
    const uint8_t rows[2][2][4] = {{{0, 0, 255, 255}, {0, 255, 0, 128}}, {{255, 0, 0, 255}, {255, 255, 255, 255}}};
    for (const auto& row : rows) {
        // Each row is padded to a multiple of four bytes. At 24 bits a row is 6 bytes and gets 2
        // bytes of padding; at 32 bits a row is 8 bytes and needs none.
        size_t start = out.size();
        // Copies bits / 8 bytes of each pixel: 3 bytes at 24 bits, which leaves the alpha out, and
        // 4 bytes at 32 bits.
        for (const auto& p : row) out.insert(out.end(), p, p + bits / 8);
        while ((out.size() - start) % 4) out.push_back(0);
    }
    return out;
}

// Expects a top-down result: blue and white on row 0, red at the bottom left. Only the green
// channel of the bottom-right pixel is checked, because its alpha is 128 in some sources and
// absent in the 24-bit one.
void expectFourColours(const PixmapPtr& pixmap) {
    ASSERT_NE(pixmap, nullptr);
    ASSERT_EQ(pixmap->width, 2);
    ASSERT_EQ(pixmap->height, 2);
    EXPECT_EQ(pixmap->at(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixmap->at(1, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixmap->at(0, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixmap->at(1, 1).g, 255);
}

}  // namespace

using Codecs = HeadlessDisplay;

// Loading must give back every channel exactly, alpha included. Saving the same picture twice must
// give byte-identical files.
TEST_F(Codecs, PngRoundTripIsExactAndRepeatable) {
    Pixmap picture = gradient(5, 4);
    const std::string first = (folder / "a.png").string(), second = (folder / "b.png").string();
    ASSERT_TRUE(savePixmapPng(picture, first));
    ASSERT_TRUE(savePixmapPng(picture, second));
    // Names the same file as `first`, but in the game's string form.
    PixmapPtr loaded = loadPixmap(file("a.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 5);
    EXPECT_EQ(loaded->pixels, picture.pixels);
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
    // Saving into a folder that does not exist must return false rather than throw.
    EXPECT_FALSE(savePixmapPng(picture, (folder / "no" / "such" / "folder.png").string()));
}

// Column 2 lies in the black half and column 13 in the white half. A tolerance of 3 allows for
// lossy decoding.
TEST_F(Codecs, JpegDecodesAndMasksItsBlack) {
    const String name = writeBytes(folder / "halves.jpg", jpegBytes());
    PixmapPtr pixmap = loadPixmap(name);
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(pixmap->width, 16);
    EXPECT_EQ(pixmap->height, 8);
    EXPECT_TRUE(headless::nearColour(pixmap->at(2, 3), 0, 0, 0, 3));
    EXPECT_TRUE(headless::nearColour(pixmap->at(13, 3), 255, 255, 255, 3));
    EXPECT_EQ(pixmap->at(2, 3).a, 255);

    // When the same file is loaded as an image with flags -1, the black half comes back fully
    // transparent and the white half stays opaque.
    Image masked = loadImage(name, -1);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(lockImage(masked, 0, true, false)->at(2, 3).a, 0);
    EXPECT_EQ(lockImage(masked, 0, true, false)->at(13, 3).a, 255);
}

TEST_F(Codecs, DamagedFilesLoadAsNone) {
    ASSERT_TRUE(savePixmapPng(gradient(40, 30), (folder / "good.png").string()));
    std::ifstream in(folder / "good.png", std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    std::vector<uint8_t> jpeg = jpegBytes();
    std::vector<uint8_t> corrupt = jpeg;
    // Overwrites everything from byte 200 up to, but not including, the final two bytes. The file
    // keeps its start and its end but carries broken data between them.
    for (size_t i = 200; i < corrupt.size() - 2; ++i) corrupt[i] = 0xFF;
    // Each entry names a file and its bytes. The cases are: no bytes at all, 8 bytes of a real
    // PNG, half of one, the first 20 bytes of the JPEG, the JPEG without its last 12 bytes, the
    // overwritten JPEG, and plain text under a picture extension.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> damaged = {
        {"empty.png", {}},
        {"empty.jpg", {}},
        {"signature.png", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"half.png", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2))},
        {"header.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
        {"half.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + long(jpeg.size() - 12))},
        {"corrupt.jpg", corrupt},
        {"text.png", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& [name, bytes] : damaged) {
        const String path = writeBytes(folder / name, bytes);
        // Every loader must return null for every damaged file. The name is added to the message
        // so a failure shows which case broke.
        EXPECT_EQ(loadPixmap(path), nullptr) << name;
        EXPECT_EQ(loadImage(path, -1), nullptr) << name;
        EXPECT_EQ(loadAnimImage(path, 1, 1, 0, 1, -1), nullptr) << name;
    }
    // Names that do not exist also give null from each loader, including the icon loader.
    EXPECT_EQ(loadPixmap(file("missing.png")), nullptr);
    EXPECT_EQ(loadImage(file("missing.jpg"), -1), nullptr);
    EXPECT_EQ(loadIconPixmap(file("missing.ico")), nullptr);
}

TEST_F(Codecs, BmpAndTgaReadersHandleBothDepthsAndOrientations) {
    for (int bits : {24, 32}) {
        std::vector<uint8_t> bmp = {'B', 'M'};
        std::vector<uint8_t> info = dib(bits, 2);
        // Builds the 14-byte file header: "BM", the total size, four reserved zero bytes, and the
        // pixel offset, which is this header plus the 40-byte information header.
        put32(bmp, int(14 + info.size()));
        put32(bmp, 0);
        put32(bmp, 14 + 40);
        bmp.insert(bmp.end(), info.begin(), info.end());
        SCOPED_TRACE(bits);
        expectFourColours(loadPixmap(writeBytes(folder / "p.bmp", bmp)));
        // Removes three bytes from the last row, so the file holds less data than its header
        // declares. The loader must then give null.
        bmp.resize(bmp.size() - 3);
        EXPECT_EQ(loadPixmap(writeBytes(folder / "short.bmp", bmp)), nullptr);
    }
    // TGA, top-down rows of B, G, R, A.
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Width and height of 2 fill the last four header bytes, after the 12 bytes listed above.
    put16(tga, 2);
    put16(tga, 2);
    tga.push_back(32);
    // In the descriptor, bit 5 marks the rows as top-down and the low four bits give 8 alpha bits
    // per pixel.
    tga.push_back(0x28);
    // The pixels are blue and white on the top row, then red and a green with alpha 128, matching
    // what expectFourColours wants.
    for (uint8_t v : {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 128}) tga.push_back(v);
    expectFourColours(loadPixmap(writeBytes(folder / "p.tga", tga)));
    // With its last byte missing, the final pixel is incomplete and the file loads as none.
    EXPECT_EQ(loadPixmap(writeBytes(folder / "short.tga", std::vector<uint8_t>(tga.begin(), tga.end() - 1))), nullptr);
}

// Sides up to 16384 pixels are read; one more on either side and the picture loads as none.
TEST_F(Codecs, PicturesAreReadUpToTheLargestSideAndNoLarger) {
    // Saving succeeds at every size, so any failure to load comes from the reader's size limit
    // alone.
    for (auto [width, height, loads] :
         {std::tuple{16384, 1, true}, {1, 16384, true}, {16385, 1, false}, {1, 16385, false}}) {
        const std::string name = "side" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        ASSERT_TRUE(savePixmapPng(solidPixmap(width, height, Rgba{9, 8, 7, 255}), (folder / name).string()));
        PixmapPtr loaded = loadPixmap(file(name));
        EXPECT_EQ(loaded != nullptr, loads) << name;
        if (loaded) {
            // Checks the very last pixel to show that the whole picture was decoded.
            EXPECT_EQ(loaded->at(width - 1, height - 1), (Rgba{9, 8, 7, 255})) << name;
        }
    }
}

TEST_F(Codecs, IconsGiveTheirFirstPicture) {
    // Wraps one entry in a 6-byte icon header (reserved, type 1, one picture) and a 16-byte
    // directory entry. The directory entry gives 2 × 2 pixels, 1 plane and 32 bits, followed by
    // the entry's size and its offset, which is 22.
    auto icon = [](const std::vector<uint8_t>& entry) {
        std::vector<uint8_t> out = {0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 32, 0};
        put32(out, int(entry.size()));
        put32(out, 6 + 16);
        out.insert(out.end(), entry.begin(), entry.end());
        return out;
    };
    // The stored height of 4 counts the mask rows, so the reader must halve it to get 2.
    std::vector<uint8_t> bmpEntry = dib(32, 4);
    // The mask has two rows of 1-bit pixels, each padded to 4 bytes, making 8 bytes.
    bmpEntry.insert(bmpEntry.end(), 8, 0xFF);  // the AND mask, ignored
    expectFourColours(loadIconPixmap(writeBytes(folder / "bmp.ico", icon(bmpEntry))));

    // An icon entry may hold a whole PNG file, and that must decode exactly.
    ASSERT_TRUE(savePixmapPng(gradient(3, 3), (folder / "entry.png").string()));
    std::ifstream in(folder / "entry.png", std::ios::binary);
    PixmapPtr fromPng = loadIconPixmap(writeBytes(folder / "png.ico", icon({std::istreambuf_iterator<char>(in), {}})));
    ASSERT_NE(fromPng, nullptr);
    EXPECT_EQ(fromPng->pixels, gradient(3, 3).pixels);

    // Cutting 10 bytes leaves the entry shorter than the size its directory entry gives, so the
    // icon must load as none.
    std::vector<uint8_t> cut = icon(bmpEntry);
    cut.resize(cut.size() - 10);
    EXPECT_EQ(loadIconPixmap(writeBytes(folder / "cut.ico", cut)), nullptr);
}

// Each loader must stop reading at the end of its own picture, so the bytes after the picture are
// still there for the next read.
TEST_F(Codecs, PicturesEmbeddedInAStreamEndWhereTheirFileEnds) {
    ASSERT_TRUE(savePixmapPng(gradient(4, 4), (folder / "glyph.png").string()));
    std::ifstream in(folder / "glyph.png", std::ios::binary);
    std::vector<uint8_t> bytes = {'F', 'A', 'C', 'E', '\n'};
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), {});
    bytes.insert(bytes.end(), {'\n', 'A'});
    std::vector<uint8_t> jpeg = jpegBytes();
    bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
    bytes.push_back('Z');
    Stream stream = readFile(writeBytes(folder / "font.bin", bytes));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readLine(stream), u"FACE");
    Image glyph = loadImage(stream, 2);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(imageWidth(glyph), 4);
    // The line feed that follows the PNG reads as an empty line, which shows that the PNG reader
    // consumed nothing past its file.
    EXPECT_EQ(readLine(stream), u"");
    EXPECT_EQ(readByte(stream), 'A');
    PixmapPtr photo = loadPixmap(stream);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width, 16);
    EXPECT_EQ(readByte(stream), 'Z');
    // At the end of the stream there is no picture left, so the loader returns null.
    EXPECT_EQ(loadPixmap(stream), nullptr);
    closeStream(stream);
}
