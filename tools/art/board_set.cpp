// Writes the board pictures under their game names and renders review boards:
// odd sample shapes and, when the levels are built, every level of the campaign.
#include <cstdio>
#include <fstream>
#include <string>

#include "board.h"
#include "items.h"
#include "sets.h"
#include "sheet.h"
#include "sight.h"

namespace art {

namespace {

const std::filesystem::path kMatch3 = "data/match3";

FrameSet frameSet() {
    FrameSet frame;
    for (int piece = 1; piece <= kPieceCount; ++piece) frame.pieces[size_t(piece)] = borderPicture(piece);
    for (int cells = 1; cells <= kStripCount; ++cells) frame.strips[size_t(cells)] = columnStrip(cells);
    return frame;
}

std::vector<tools::RgbaImage> gemPictures() {
    std::vector<tools::RgbaImage> gems;
    for (int type = 1; type <= 5; ++type) gems.push_back(itemPicture(type));
    return gems;
}

// Cells of a level file: 260 little-endian int32 values, a cell where value + 1 lies in 1..98.
std::vector<RasterCell> levelCells(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<RasterCell> cells;
    for (int p = 0; p < 260; ++p) {
        unsigned char b[4] = {};
        if (!in.read(reinterpret_cast<char*>(b), 4)) break;
        const int code = int(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24) + 1;
        if (code > 0 && code < 99) cells.push_back({p % 20 + 1, p / 20 + 1});
    }
    return cells;
}

// A gem as the board shows it on a plain cell or a moss cell, over the night backdrop,
// doubled in size so its facets can be seen.
tools::RgbaImage gemOnCell(const tools::RgbaImage& gem, bool moss) {
    tools::RgbaImage cell{kItemSize, kItemSize, {}};
    for (int i = 0; i < kItemSize * kItemSize; ++i) cell.pixels.insert(cell.pixels.end(), {40, 36, 70, 255});
    blendOver(cell, columnStrip(1), 0, 0);
    if (moss) blendOver(cell, mossPicture(), 0, 0);
    blendOver(cell, gem, 0, 0);
    tools::RgbaImage big{cell.width * 2, cell.height * 2, {}};
    for (int y = 0; y < big.height; ++y) {
        for (int x = 0; x < big.width; ++x) {
            const uint8_t* p = &cell.pixels[(size_t(y / 2) * size_t(cell.width) + size_t(x / 2)) * 4];
            big.pixels.insert(big.pixels.end(), p, p + 4);
        }
    }
    return big;
}

// The five gems on plain and on moss cells, one row per sight: normal, grey, then as
// seen with protanopia, deuteranopia and tritanopia.
tools::RgbaImage gemSheet() {
    std::vector<tools::RgbaImage> row;
    for (bool moss : {false, true}) {
        for (const tools::RgbaImage& gem : gemPictures()) row.push_back(gemOnCell(gem, moss));
    }
    std::vector<tools::RgbaImage> tiles = row;
    for (const tools::RgbaImage& tile : row) tiles.push_back(greyed(tile));
    for (Sight sight : {Sight::Protan, Sight::Deutan, Sight::Tritan}) {
        for (const tools::RgbaImage& tile : row) tiles.push_back(seenBy(tile, sight));
    }
    return tileSheet(tiles, int(row.size()), 104, 104);
}

}  // namespace

void writeBoardPictures(const std::filesystem::path& out) {
    const std::filesystem::path dir = out / kMatch3;
    for (int piece = 1; piece <= kPieceCount; ++piece)
        tools::writePng(dir / ("border" + std::to_string(piece) + ".png"), borderPicture(piece));
    for (int cells = 1; cells <= kStripCount; ++cells)
        tools::writePng(dir / ("cellrow" + std::to_string(cells) + ".png"), columnStrip(cells));
    for (int type = 1; type <= kItemTypes; ++type)
        tools::writePng(dir / ("item1-" + std::to_string(type) + ".png"), itemPicture(type));
    for (int direction = 1; direction <= 4; ++direction)
        tools::writePng(dir / ("arrow" + std::to_string(direction) + ".png"), arrowPicture(direction));
    tools::writePng(dir / "moss.png", mossPicture());
    tools::writePng(dir / "cell.png", cellHighlight());
    tools::writePng(dir / "cellmark.png", cellMarker());
    tools::writePng(dir / "cellmask.png", cellMask());
}

void writeBoardReviews(const std::filesystem::path& out) {
    const FrameSet frame = frameSet();
    const std::vector<tools::RgbaImage> gems = gemPictures();
    tools::writePng(out / "contact" / "gems.png", gemSheet());
    const std::filesystem::path dir = out / "contact" / "boards";
    for (const SampleBoard& board : sampleBoards()) {
        tools::RgbaImage screen = backdrop();
        renderBoard(screen, boardFromText(board.rows), frame, gems);
        tools::writePng(dir / (std::string(board.name) + ".png"), screen);
    }
    std::vector<tools::RgbaImage> levels;
    for (int level = 1; level <= 80; ++level) {
        char name[24];
        std::snprintf(name, sizeof name, "lvla%03d.lvl", level);
        const std::filesystem::path file = out / "data" / "levels" / name;
        if (!std::filesystem::exists(file)) continue;
        tools::RgbaImage screen = backdrop();
        renderBoard(screen, levelCells(file), frame, gems);
        tools::writePng(dir / file.filename().replace_extension(".png"), screen);
        levels.push_back(shrink(screen, 4));
    }
    if (!levels.empty()) tools::writePng(dir / "levels.png", tileSheet(levels, 10, 260, 196));
}

}  // namespace art
