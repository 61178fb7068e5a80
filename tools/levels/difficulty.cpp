// Reads the difficulty table and draws its plot.
#include "difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "common/source_lines.h"
#include "level_files.h"
#include "sheet_pixels.h"

namespace levels {

namespace {

constexpr int kLevelWidth = 14;  // pixels per level: two bars of 5 and a gap
// The carried bar starts at x + kBarWidth + 1, so a level's pair of bars spans 11 of the 14 pixels
// and leaves 3 before the next level.
constexpr int kBarWidth = 5;
// Left margin for the grid labels, which drawScale right-aligns so they end 8 pixels left of this
// edge.
constexpr int kLeft = 40;
constexpr int kTop = 24;
// The bars' base line is kTop + kPlotHeight, and a value at kMostSeconds reaches kTop.
constexpr int kPlotHeight = 420;
// Room under the base line for the level numbers, drawn 8 pixels below it.
constexpr int kBottom = 30;
constexpr int kLevelsPerChapter = 10;
constexpr Rgb kFreshColour{236, 196, 84};
constexpr Rgb kCarriedColour{92, 176, 236};
constexpr Rgb kWhiskerColour{250, 250, 250};
constexpr Rgb kGridColour{70, 70, 78};

// The five-digit cap keeps the later std::stoi well inside int range; signs, spaces and empty text
// are refused.
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
}

// "12-34" into its two numbers.
bool parseSpread(const std::string& text, PlaySeconds& seconds) {
    // Splits at the first dash, so a second dash stays in the right part, which isWholeNumber then
    // refuses.
    const size_t dash = text.find('-');
    if (dash == std::string::npos || !isWholeNumber(text.substr(0, dash)) || !isWholeNumber(text.substr(dash + 1))) {
        return false;
    }
    seconds.low = std::stoi(text.substr(0, dash));
    seconds.high = std::stoi(text.substr(dash + 1));
    // Relies on the median being set already; for example, median 20 with "12-34" passes and with
    // "25-34" fails.
    return seconds.low <= seconds.median && seconds.median <= seconds.high;
}

std::vector<std::string> tableCells(const std::string& line) {
    std::vector<std::string> cells;
    // substr(1) drops the leading '|'; a trailing '|' adds no empty last cell, so "| 1 | a |"
    // gives the two cells "1" and "a".
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(tools::trimmed(cell));
    return cells;
}

// A level row of eight cells; false for any other line of the file.
bool parseLevelRow(const std::vector<std::string>& cells, LevelDifficulty& row) {
    // Cells 0, 2 and 5 hold the level and the two medians, and cells 3 and 6 hold the spreads;
    // cells 1, 4 and 7 are not read.
    if (cells.size() != 8 || !isWholeNumber(cells[0]) || !isWholeNumber(cells[2]) || !isWholeNumber(cells[5])) {
        return false;
    }
    row.level = std::stoi(cells[0]);
    row.fresh.median = std::stoi(cells[2]);
    row.carried.median = std::stoi(cells[5]);
    // The medians are stored first because parseSpread checks them against the parsed spread.
    return parseSpread(cells[3], row.fresh) && parseSpread(cells[6], row.carried);
}

// Zero-based chapter: levels 1 to 10 give 0, and level 11 gives 1.
int chapterOf(int level) { return (level - 1) / kLevelsPerChapter; }

// Level 1 starts at x 40, and level 2 starts at x 54.
int levelX(int level) { return kLeft + (level - 1) * kLevelWidth; }

// A fixed logarithmic scale from 5 seconds to just past the 750 of the frame bound, so plots made
// at different times compare and a few long runs do not flatten the rest.
constexpr double kLeastSeconds = 5;
constexpr double kMostSeconds = 800;
// The seconds at which drawScale draws labelled grid lines.
constexpr std::array<int, 8> kGridSeconds{5, 10, 20, 30, 60, 120, 300, 600};

int heightOf(int seconds) {
    const double clamped = std::clamp(double(seconds), kLeastSeconds, kMostSeconds);
    // Maps seconds to pixels above the base line. For example, 5 s gives 0, 800 s gives 420, and
    // 60 s gives ln(12)/ln(160)·420 ≈ 205.6, which rounds to 206.
    return int(std::lround(std::log(clamped / kLeastSeconds) / std::log(kMostSeconds / kLeastSeconds) * kPlotHeight));
}

void drawBar(tools::RgbaImage& image, int x, const PlaySeconds& seconds, Rgb colour) {
    const int base = kTop + kPlotHeight;
    const int height = heightOf(seconds.median);
    // A median of 5 s or less has height 0, so fill draws no bar.
    fill(image, x, base - height, kBarWidth, height, colour);
    const int top = base - heightOf(seconds.high);
    // A one-pixel whisker down the bar's centre, from the high to the low value; the +1 keeps one
    // pixel visible when low equals high.
    fill(image, x + kBarWidth / 2, top, 1, heightOf(seconds.high) - heightOf(seconds.low) + 1, kWhiskerColour);
}

// Grid lines labelled in seconds.
void drawScale(tools::RgbaImage& image) {
    for (int seconds : kGridSeconds) {
        const int y = kTop + kPlotHeight - heightOf(seconds);
        // The grid line runs from 4 pixels left of the plot to 4 pixels short of the right edge.
        fill(image, kLeft - 4, y, image.width - kLeft, 1, kGridColour);
        drawNumber(image, kLeft - 8 - numberWidth(seconds), y - 5, seconds);
    }
}

// Sorts a copy. An even count averages the two middle values, rounding down: {30, 10, 20, 40}
// gives 25. Callers pass a non-empty list.
int median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Two pixels left of the chapter's first bar: chapter 0 gives 38, and chapter 1 gives 178.
int chapterLeft(int chapter) { return levelX(chapter * kLevelsPerChapter + 1) - 2; }

constexpr int kChapterWidth = kLevelsPerChapter * kLevelWidth;

// The chapter's band with its number above it.
void drawChapterBand(tools::RgbaImage& image, int chapter) {
    const int x = chapterLeft(chapter);
    // The tints repeat when there are more chapters than tints.
    fill(image, x, kTop, kChapterWidth, kPlotHeight, kChapterTints[size_t(chapter) % kChapterTints.size()]);
    // The chapter is shown one-based, above the plot area.
    drawNumber(image, x + kChapterWidth / 2 - 2, 6, chapter + 1);
}

// The chapter's fresh and carried medians as lines across its band.
void drawChapterMedians(tools::RgbaImage& image, int chapter, const std::vector<LevelDifficulty>& rows) {
    std::vector<int> fresh, carried;
    for (const LevelDifficulty& row : rows) {
        // Each call scans every row and keeps only this chapter's levels.
        if (chapterOf(row.level) != chapter) continue;
        fresh.push_back(row.fresh.median);
        carried.push_back(row.carried.median);
    }
    if (fresh.empty()) return;
    const int base = kTop + kPlotHeight;
    const int x = chapterLeft(chapter);
    fill(image, x, base - heightOf(median(fresh)), kChapterWidth, 1, kFreshColour);
    // The carried line sits one pixel lower, so both lines stay visible when the two medians are
    // equal.
    fill(image, x, base - heightOf(median(carried)) + 1, kChapterWidth, 1, kCarriedColour);
}

}  // namespace

std::vector<LevelDifficulty> parseDifficultyTable(const std::string& text, const std::string& file) {
    std::vector<LevelDifficulty> rows;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Strips a CR left by CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != '|') {
            // Lines that are not table rows are skipped before the first level row; after it, such
            // a line ends the table.
            if (!rows.empty()) break;  // the level rows end with the first block
            continue;
        }
        const auto cells = tableCells(line);
        LevelDifficulty row;
        if (parseLevelRow(cells, row) && row.level >= 1 && row.level <= kLevelCount) {
            rows.push_back(row);
        } else if (!cells.empty() && isWholeNumber(cells[0])) {
            throw LevelError(file + " line " + std::to_string(lineNumber) +
                             ": a level row needs a level from 1 to 80, medians and spreads low-high");
        }
    }
    return rows;
}

tools::RgbaImage renderDifficulty(const std::vector<LevelDifficulty>& levels) {
    // The width reaches the left edge of one level past the last, plus a margin of 8.
    tools::RgbaImage image = blankSheet(levelX(kLevelCount + 1) + 8, kTop + kPlotHeight + kBottom);
    const int chapters = kLevelCount / kLevelsPerChapter;
    // The bands are drawn first so that the bars and grid lie over them.
    for (int chapter = 0; chapter < chapters; ++chapter) drawChapterBand(image, chapter);
    drawScale(image);
    for (const LevelDifficulty& row : levels) {
        const int x = levelX(row.level);
        drawBar(image, x, row.fresh, kFreshColour);
        drawBar(image, x + kBarWidth + 1, row.carried, kCarriedColour);
        if (row.level % 5 == 0) {
            // Every fifth level is numbered, centred under its pair of bars (x + kBarWidth is the
            // pair's middle).
            drawNumber(image, x + kBarWidth - numberWidth(row.level) / 2, kTop + kPlotHeight + 8, row.level);
        }
    }
    // The chapter median lines are drawn last so that they cross over the bars.
    for (int chapter = 0; chapter < chapters; ++chapter) drawChapterMedians(image, chapter, levels);
    return image;
}

}  // namespace levels
