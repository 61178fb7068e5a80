// The pictures tools' output as the game will read it: intro pages named by
// the splash configuration and painted with each edition's words, pointers whose
// tip is the top-left pixel, focus brackets each in its own frame's corner, a window
// icon whose first entry is a 32x32 picture, and byte-identical reruns.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoders.h"
#include "pictures/branding.h"
#include "pictures/generators.h"

using namespace testing_tools;

namespace {

// For "en" this gives branding/intro.en.txt under the assets folder.
std::filesystem::path introWords(const std::string& language) {
    return std::filesystem::path(PENDREL_ASSETS_DIR) / "branding" / ("intro." + language + ".txt");
}

// Every generator writes into the same folder, so two calls can be compared file by file.
void writeAll(const std::filesystem::path& out) {
    pictures::writeBranding(out, introWords("en"));
    pictures::writePointers(out);
    pictures::writeFocusFrame(out);
    pictures::writeIcon(out);
}

// Reads the splash configuration from the assets, not from a generated folder. getline splits at
// the line feed and leaves the carriage return at the end of each line, where it is checked and
// then removed; the check on the last two bytes refuses a final line without its end.
std::vector<std::string> splashLines() {
    const tools::Bytes bytes = readBytes(std::filesystem::path(PENDREL_ASSETS_DIR) / "branding/splashconfig.txt");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.back(), '\r') << "line without CR LF: " << line;
        line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The game draws a pointer with its top-left corner at the mouse position, so
// the tip must be the topmost and leftmost part of the picture, in its corner.
void expectTipAtTopLeft(const tools::RgbaImage& image) {
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    // Starting at 32 means nothing found yet, so an empty picture fails all three checks.
    int top = 32, left = 32, xAtTop = 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels under half alpha count as background, so the soft shadow and blurred edges
            // are not taken for the tip.
            if (image.pixels[size_t(y * 32 + x) * 4 + 3] < 128) {
                continue;
            }
            // The scan runs row by row from the left, so xAtTop is the leftmost inked x in the
            // topmost inked row.
            if (y < top) {
                top = y;
                xAtTop = x;
            }
            left = std::min(left, x);
        }
    }
    EXPECT_LE(top, 2);
    EXPECT_LE(left, 2);
    EXPECT_LE(xAtTop, 3) << "the top of the picture must be the tip, not a flat edge";
}

// Builds the number from its highest byte down: the bytes 0x01 0x00 give 1. bytes.at throws when
// the read runs past the end.
uint32_t littleEndian(const tools::Bytes& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + size_t(i));
    }
    return value;
}

}  // namespace

// Pages start at one and grow by one at each line beginning ";---", so exactly one separator must
// appear. Each "file" line names a JPEG page, read after skipping "file" and the one character
// that follows, and each must be 1024x768.
TEST(Pictures, SplashConfigNamesTheIntroPagesInBlocksTheGameReads) {
    const ScratchFolder folder("branding");
    const auto& out = folder.path();
    pictures::writeBranding(out, introWords("en"));
    const std::vector<std::string> lines = splashLines();
    ASSERT_LE(lines.size(), 29u);
    ASSERT_NE(lines.back().substr(0, 4), ";---") << "a final separator opens an empty page";
    int pages = 1;
    for (const std::string& line : lines) {
        if (line.rfind(";---", 0) == 0) {
            ++pages;
        } else if (line.substr(0, 4) == "file") {
            const tools::RgbaImage page = decodeJpeg(out / "data/branding" / line.substr(5));
            EXPECT_EQ(page.width, 1024) << line;
            EXPECT_EQ(page.height, 768) << line;
        }
    }
    EXPECT_EQ(pages, 2);
}

// Returns the runtime_error message from parsing or from the fit check, or an empty string when
// the source passes both.
std::string introErrorOf(const std::string& source) {
    try {
        pictures::checkIntroWordsFit(pictures::parseIntroWords(source));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(IntroWords, ReadsTheSixTextsAndRefusesMalformedSourcesNamingTheLine) {
    const pictures::IntroWords words = pictures::parseIntroWords(
        "# comment\r\n\r\nteam = Das Team\r\npresents=zeigt\nsubtitle=Ein Spiel\n"
        "go=Los!\nvictory=Geschafft\nvictoryline=Hell\n");
    EXPECT_EQ(words.team, "Das Team");
    EXPECT_EQ(words.presents, "zeigt");
    EXPECT_EQ(words.subtitle, "Ein Spiel");
    EXPECT_EQ(words.go, "Los!");
    EXPECT_EQ(words.victoryLine, "Hell");
    const std::string valid = "team=T\npresents=p\nsubtitle=S\ngo=G\nvictory=V\nvictoryline=L\n";
    EXPECT_EQ(introErrorOf(valid), "");
    EXPECT_NE(introErrorOf(valid + "title=X\n").find("line 7: unknown key \"title\""), std::string::npos);
    EXPECT_NE(introErrorOf(valid + "team=U\n").find("line 7: \"team\" given twice"), std::string::npos);
    EXPECT_NE(introErrorOf("team=\n").find("line 1: \"team\" without a text"), std::string::npos);
    // A line without "=" must still be refused by its number.
    EXPECT_NE(introErrorOf("just words\n").find("line 1"), std::string::npos);
    // A source that stops early is refused by naming the first missing key.
    EXPECT_NE(introErrorOf("team=T\npresents=p\n").find("no \"go\" line"), std::string::npos);
}

// Both shipped editions must parse and fit; then a run of 40 W letters in each of four texts must
// be refused with that text named.
TEST(IntroWords, BothEditionsFitTheirPagesAndTooWideWordsAreRefused) {
    for (const char* language : {"en", "de"}) {
        const tools::Bytes source = readBytes(introWords(language));
        EXPECT_EQ(introErrorOf(std::string(source.begin(), source.end())), "") << language;
    }
    const std::string wide(40, 'W'), rest = "go=G\nvictory=V\nvictoryline=L\n";
    EXPECT_NE(introErrorOf("team=" + wide + "\npresents=p\nsubtitle=S\n" + rest).find("the team"), std::string::npos);
    EXPECT_NE(introErrorOf("team=T\npresents=" + wide + "\nsubtitle=S\n" + rest).find("the presents"),
              std::string::npos);
    EXPECT_NE(introErrorOf("team=T\npresents=p\nsubtitle=" + wide + "\n" + rest).find("the subtitle"),
              std::string::npos);
    EXPECT_NE(introErrorOf("team=T\npresents=p\nsubtitle=S\ngo=G\nvictory=V\nvictoryline=" + wide + "\n")
                  .find("the victoryline"),
              std::string::npos);
}

TEST(Pictures, PointersAre32PixelsWithTheirTipAtTheTopLeft) {
    const ScratchFolder folder("pointers");
    const auto& out = folder.path();
    pictures::writePointers(out);
    expectTipAtTopLeft(decodePng(readBytes(out / "data/ui/cursor.png")));
    expectTipAtTopLeft(decodePng(readBytes(out / "data/ui/key.png")));
}

// Frames 0..3 of the focus strip are the top-left, top-right, bottom-right and bottom-left
// brackets: each has ink at its own corner pixel, none at the opposite one nor in the middle.
TEST(Pictures, FocusBracketsSitInTheCornerOfTheirOwnFrame) {
    // The strip is 96 wide, four 24-pixel frames side by side, so pixel (x, y) of frame f lies in
    // column f * 24 + x.
    const ScratchFolder folder("focus");
    pictures::writeFocusFrame(folder.path());
    const tools::RgbaImage strip = decodePng(readBytes(folder.path() / "data/ui/focus.png"));
    ASSERT_EQ(strip.width, 96);
    ASSERT_EQ(strip.height, 24);
    auto alpha = [&](int frame, int x, int y) { return strip.pixels[size_t(y * 96 + frame * 24 + x) * 4 + 3]; };
    constexpr int corners[4][2] = {{0, 0}, {23, 0}, {23, 23}, {0, 23}};
    for (int frame = 0; frame < 4; ++frame) {
        const int x = corners[frame][0], y = corners[frame][1];
        EXPECT_GE(alpha(frame, x, y), 128) << "frame " << frame;
        // (23 - x, 23 - y) is the corner diagonally opposite, and (12, 12) the middle of the
        // frame.
        EXPECT_EQ(alpha(frame, 23 - x, 23 - y), 0) << "frame " << frame;
        EXPECT_EQ(alpha(frame, 12, 12), 0) << "frame " << frame;
    }
}

// An ICO file opens with 6 bytes, reserved 0, type 1 and the entry count, then one 16-byte entry
// per picture, hence at least 22 bytes. Each entry holds width and height in its first two bytes,
// bits per pixel at +6, size at +8 and offset at +12; every picture must decode as PNG to the size
// its entry states.
TEST(Pictures, IconStartsWithA32PixelEntryAndEveryEntryDecodes) {
    const ScratchFolder folder("icon");
    const auto& out = folder.path();
    pictures::writeIcon(out);
    const tools::Bytes ico = readBytes(out / "data/icon32.ico");
    ASSERT_GE(ico.size(), 22u);
    EXPECT_EQ(littleEndian(ico, 0, 2), 0u);
    EXPECT_EQ(littleEndian(ico, 2, 2), 1u);
    const uint32_t count = littleEndian(ico, 4, 2);
    ASSERT_GE(count, 1u);
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * size_t(i);
        EXPECT_EQ(littleEndian(ico, entry + 6, 2), 32u) << "bits per pixel of entry " << i;
        const uint32_t size = littleEndian(ico, entry + 8, 4);
        const uint32_t offset = littleEndian(ico, entry + 12, 4);
        ASSERT_LE(size_t(offset) + size, ico.size());
        const tools::RgbaImage picture = decodePng(tools::Bytes(ico.begin() + offset, ico.begin() + offset + size));
        EXPECT_EQ(picture.width, ico[entry]);
        EXPECT_EQ(picture.height, ico[entry + 1]);
    }
}

// Each size lands at icons/hicolor/NxN/apps/ followed by the given name and ".png".
TEST(Pictures, ThemeIconsComeInEverySizeTheDesktopAsksFor) {
    const ScratchFolder folder("theme-icons");
    pictures::writeThemeIcons(folder.path(), "org.example.Game");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const tools::RgbaImage icon =
            decodePng(readBytes(folder.path() / "icons/hicolor" / name / "apps/org.example.Game.png"));
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
    }
}

// Two runs into fresh folders must write the same bytes in every listed file, so anything that
// varies between runs, such as an unseeded generator or a timestamp stored in a file, fails here.
TEST(Pictures, ASecondRunWritesTheSameBytes) {
    const ScratchFolder first("first-run"), again("second-run");
    writeAll(first.path());
    writeAll(again.path());
    for (const char* file : {"data/branding/studio.jpg", "data/branding/title.jpg", "data/ui/cursor.png",
                             "data/ui/key.png", "data/ui/focus.png", "data/icon32.ico"}) {
        EXPECT_EQ(readBytes(again.path() / file), readBytes(first.path() / file)) << file;
    }
}
