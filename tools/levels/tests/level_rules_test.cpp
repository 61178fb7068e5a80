// Each level rule, broken by a small board: the compiler refuses it and names
// the file, row and column where it can. Valid neighbours of each case pass.
#include <gtest/gtest.h>

#include "level_rules.h"
#include "level_test_support.h"

using namespace levels_testing;
using levels::checkLevel;
using levels::LevelError;

namespace {

// Checks the level and returns the refusal message, or "" when it passes.
std::string refusal(const levels::LevelSource& level) {
    // Only LevelError is caught, so any other exception escapes and fails the calling test instead
    // of being read as a refusal.
    try {
        checkLevel(level);
    } catch (const LevelError& error) {
        return error.what();
    }
    return "";
}

// Level 10 with goals 5 5 8 8 8 passes every goal rule tested below: colour 1 (5) is not above
// colours 3 and 4 (8), and colour 2 (5) is not above colour 5 (8). Tests pass their own number
// where a rule depends on the level.
std::string refusal(const std::vector<std::string>& map, int number = 10, const std::string& goals = "5 5 8 8 8") {
    return refusal(parse(map, number, goals));
}

TEST(LevelRules, AValidBoardPasses) { EXPECT_EQ(refusal(blockMap()), ""); }

TEST(LevelRules, BoardsStayInsideRowsThreeToThirteenAndColumnsTwoToTwenty) {
    auto inRowOne = blockMap();
    put(inRowOne, 1, 5, 'o');
    put(inRowOne, 2, 5, 'o');
    // Cells sit in both row 1 and row 2, yet the message names row 1, so the row-1 rule is
    // reported before the row-2 rule.
    EXPECT_EQ(refusal(inRowOne), "test.txt row 1 column 5: file row 1 and file column 1 never hold a cell");
    auto inColumnOne = blockMap();
    put(inColumnOne, 4, 1, 'm');
    EXPECT_NE(refusal(inColumnOne).find("row 4 column 1:"), std::string::npos);
    auto inRowTwo = blockMap();
    put(inRowTwo, 2, 8, 'o');
    EXPECT_EQ(refusal(inRowTwo),
              "test.txt row 2 column 8: boards start at file row 3; row 2 is cut off under the top bar");
}

TEST(LevelRules, AColumnIsOneUnbrokenRun) {
    auto gap = blockMap();
    put(gap, 5, 4, '.');
    // The hole is at row 5, but the refusal names row 6, the first cell of the second run below
    // the gap.
    EXPECT_NE(refusal(gap).find("test.txt row 6 column 4: the cells of a column must form one unbroken run"),
              std::string::npos);
    auto separate = blockMap();
    put(separate, 12, 6, 'o');
    EXPECT_NE(refusal(separate).find("row 12 column 6:"), std::string::npos);
    auto lowered = blockMap();
    // Both columns lose their row-3 cell and gain one at row 9, so each run moves down a row and
    // still passes.
    for (int column : {7, 8}) {
        put(lowered, 3, column, '.');
        put(lowered, 9, column, 'o');
    }
    EXPECT_EQ(refusal(lowered), "") << "a run may start and end on any row";
}

TEST(LevelRules, AtMostElevenCellsInAColumn) {
    auto map = blockMap();
    for (int row = 3; row <= 13; ++row) {
        put(map, row, 10, 'o');
        put(map, row, 11, 'o');
    }
    EXPECT_EQ(refusal(map), "");
    // Row 2 also breaks the start-row rule, yet the count message comes out, naming the column's
    // lowest cell, row 13, for 12 cells.
    put(map, 2, 10, 'o');
    EXPECT_EQ(refusal(map), "test.txt row 13 column 10: more than 11 cells in this column");
}

TEST(LevelRules, CellsAndBrakesFitTheItemSlots) {
    std::vector<std::string> map(13, std::string(20, '.'));
    // Columns 2 to 15 over rows 3 to 11 give 14 x 9 = 126 cells, and each of the 14 columns adds
    // one brake: 126 + 14 = 140.
    for (int column = 2; column <= 15; ++column) {
        for (int row = 3; row <= 11; ++row) {
            put(map, row, column, 'o');
        }
    }
    EXPECT_EQ(refusal(map), "") << "126 cells and 14 brakes use exactly 140 slots";
    // One more cell in a column that already has a brake: 127 + 14 = 141, one past the limit.
    put(map, 12, 8, 'o');
    EXPECT_EQ(refusal(map), "test.txt: 127 cells plus 14 brakes need more than 140 item slots");
    // An all-empty map gets its own message, naming only the file.
    EXPECT_EQ(refusal(std::vector<std::string>(13, std::string(20, '.'))), "test.txt: the board has no cells");
}

TEST(LevelRules, StoneBlocksStartOnLevelFour) {
    auto map = blockMap();
    put(map, 8, 5, 'S');
    EXPECT_EQ(refusal(map, 3), "test.txt row 8 column 5: stone blocks start on level 4");
    EXPECT_EQ(refusal(map, 4), "");
}

TEST(LevelRules, DoorBlocksStartWithChapterThree) {
    auto map = blockMap();
    put(map, 7, 3, 'D');
    // Level 20 is refused and 21 passes, so door blocks begin with the first level after 20.
    EXPECT_EQ(refusal(map, 20), "test.txt row 7 column 3: door blocks start on level 21");
    EXPECT_EQ(refusal(map, 21), "");
}

TEST(LevelRules, EveryMossCellLiesInALineAcrossAndALineDown) {
    // The refusal names the moss at row 3 column 10, the corner of the four cells put here.
    auto map = blockMap();
    put(map, 3, 10, 'm');
    put(map, 3, 11, 'o');
    put(map, 4, 10, 'o');
    put(map, 4, 11, 'o');
    EXPECT_EQ(refusal(map), "test.txt row 3 column 10: no row of three can ever cover this moss cell");
    put(map, 5, 10, 'o');
    put(map, 5, 11, 'o');
    EXPECT_EQ(refusal(map),
              "test.txt row 3 column 10: rows of one direction alone cover this moss cell; it needs "
              "a line of three across and one down, without a block")
        << "a tower two cells wide: only three down its column clear it";
    // Column 12 makes the top three rows three cells wide, so row 3, columns 10 to 12, is a line
    // across through the moss.
    for (int row = 3; row <= 5; ++row) put(map, row, 12, 'o');
    EXPECT_EQ(refusal(map), "") << "three wide: a line across and one down";
    auto corner = blockMap();
    put(corner, 3, 8, 'm');
    EXPECT_EQ(refusal(corner), "") << "a corner: one line across and one down";
    // The stone takes the cell left of the moss, so the line across through it no longer counts.
    put(corner, 3, 7, 'S');
    EXPECT_NE(refusal(corner).find("row 3 column 8: rows of one direction alone"), std::string::npos)
        << "lines through a block do not count";
}

TEST(LevelRules, TwoLinesOfThreePassBesideEveryBlock) {
    auto corner = blockMap();
    put(corner, 3, 3, 'S');
    EXPECT_EQ(refusal(corner), "") << "a corner block: a line down and one across beside it";
    auto leg = blockMap();
    for (int row = 9; row <= 10; ++row) {
        put(leg, row, 3, 'o');
        put(leg, row, 4, 'o');
    }
    put(leg, 10, 3, 'S');
    EXPECT_EQ(refusal(leg), "") << "a line down each of the two columns above the foot";
    // With both cells of row 10 turned to stone, the blocks stand beside each other, and the first
    // of them, in column 3, is named.
    put(leg, 10, 4, 'S');
    EXPECT_EQ(refusal(leg),
              "test.txt row 10 column 3: fewer than two lines of three without a block pass beside "
              "this block")
        << "with a block beside it only the line down its own column reaches it";
}

TEST(LevelRules, EveryBlockCanBeBrokenByAMatchBesideIt) {
    auto lone = blockMap();
    for (int row = 3; row <= 6; ++row) {
        put(lone, row, 10, 'o');
    }
    put(lone, 3, 10, 'S');
    EXPECT_EQ(refusal(lone), "test.txt row 3 column 10: no gem can ever lie beside this block to break it")
        << "refills stop on the block, so the cells below it stay empty";
    auto chained = blockMap();
    // Level 21 is passed below, because the door would be refused on an earlier level.
    put(chained, 3, 8, 'D');
    for (int row = 5; row <= 8; ++row) {
        put(chained, row, 9, 'o');
    }
    put(chained, 5, 9, 'S');
    EXPECT_EQ(refusal(chained, 21), "") << "the stone's neighbour fills once the door above it breaks";
    // Stones along row 3 from column 7 down to 3; only column 3's is named, so one block is
    // reported per refusal.
    put(chained, 3, 7, 'S');
    put(chained, 3, 6, 'S');
    put(chained, 3, 5, 'S');
    put(chained, 3, 4, 'S');
    put(chained, 3, 3, 'S');
    EXPECT_EQ(refusal(chained, 21), "test.txt row 3 column 3: no gem can ever lie beside this block to break it");
}

TEST(LevelRules, AColumnHoldsAtMostOneBlock) {
    auto stacked = blockMap();
    put(stacked, 7, 5, 'S');
    put(stacked, 8, 5, 'S');
    EXPECT_EQ(refusal(stacked),
              "test.txt row 8 column 5: this block lies below the block in row 7 and would be lost "
              "when the board is built (the block above frees every item below it)");
    auto doorUnderStone = blockMap();
    put(doorUnderStone, 5, 6, 'S');
    put(doorUnderStone, 6, 6, 'D');
    EXPECT_NE(refusal(doorUnderStone, 21).find("row 6 column 6: this block lies below the block in row 5"),
              std::string::npos);
    auto apart = blockMap();
    put(apart, 3, 7, 'D');
    put(apart, 8, 7, 'S');
    EXPECT_NE(refusal(apart, 21).find("row 8 column 7: this block lies below the block in row 3"), std::string::npos)
        << "cells between the blocks do not save the lower one";
    // Three blocks in three different columns; level 21 allows the door.
    auto sideBySide = blockMap();
    put(sideBySide, 8, 5, 'S');
    put(sideBySide, 8, 6, 'D');
    put(sideBySide, 7, 7, 'S');
    EXPECT_EQ(refusal(sideBySide, 21), "") << "one block in each of several columns";
}

TEST(LevelRules, LevelsOneAndFourShowWhatTheirHelpPagesExplain) {
    auto map = blockMap();
    // Goals 5 5 8 0 8 keep colour 4 at 0, so the only refusal left is the missing moss.
    EXPECT_EQ(refusal(map, 1, "5 5 8 0 8"), "test.txt: level 1 introduces moss and must hold some");
    EXPECT_EQ(refusal(map, 4), "test.txt: level 4 introduces stone blocks and must hold one");
    put(map, 4, 4, 'm');
    EXPECT_EQ(refusal(map, 1, "5 5 8 0 8"), "");
}

TEST(LevelRules, GoalsFollowTheColoursTheGameProduces) {
    auto mossy = blockMap();
    put(mossy, 4, 4, 'm');
    EXPECT_EQ(refusal(mossy, 1, "5 5 8 2 8"), "test.txt goals: level 1 never produces colour 4, so its goal must be 0");
    // Colour 1 at 8 equals colour 3, and colour 4 at 0 is left out of the comparison on level 1.
    EXPECT_EQ(refusal(mossy, 1, "8 8 8 0 8"), "") << "colour 4 is no yardstick on level 1";
    // Each goals string below breaks one comparison: 9 > 8 for colours 1 and 3, 5 > 4 for colours
    // 1 and 4, 6 > 5 for colours 2 and 5.
    EXPECT_EQ(refusal(blockMap(), 10, "9 5 8 8 8"), "test.txt goals: colour 1 asks for more than colour 3");
    EXPECT_EQ(refusal(blockMap(), 10, "5 5 8 4 8"), "test.txt goals: colour 1 asks for more than colour 4");
    EXPECT_EQ(refusal(blockMap(), 10, "5 6 8 8 5"), "test.txt goals: colour 2 asks for more than colour 5");
    EXPECT_EQ(refusal(blockMap(), 10, "0 0 0 0 0"), "test.txt goals: a level without moss needs at least one goal");
    EXPECT_EQ(refusal(mossy, 10, "0 0 0 0 0"), "") << "clearing the moss is the goal";
}

// A map of the given rows placed from file row 3, column 2 on: '#' a cell.
std::vector<std::string> shapeMap(const std::vector<std::string>& rows) {
    // Any character but '#' leaves the cell empty, so spaces shift later cells right. Example:
    // rows[1][2] lands on file row 4, column 4.
    std::vector<std::string> map(13, std::string(20, '.'));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == '#') {
                put(map, int(r) + 3, int(c) + 2, 'o');
            }
        }
    }
    return map;
}

TEST(LevelRules, TheFrameClosesAroundEveryCell) {
    auto single = blockMap();
    put(single, 11, 15, 'o');
    EXPECT_EQ(refusal(single),
              "test.txt row 11 column 15: the frame would have a gap here: a single cell cannot be "
              "framed");
    auto spike = blockMap();
    for (int row = 9; row <= 11; ++row) {
        put(spike, row, 5, 'o');
    }
    EXPECT_EQ(refusal(spike),
              "test.txt row 9 column 5: the frame would have a gap here: a run one cell wide "
              "cannot be framed");
    // Two 2x2 squares meeting only diagonally, at file row 4 column 3 and row 5 column 4.
    const auto corner = shapeMap({"##", "##", "  ##", "  ##"});
    EXPECT_NE(refusal(corner).find("cells touching only at a corner cannot be framed"), std::string::npos);
}

TEST(LevelRules, StaircasesNeedStepsThePiecesCanFrame) {
    // Each row is one cell longer than the one above; the named gap is the third cell of the
    // second row, file row 4 column 4.
    EXPECT_EQ(refusal(shapeMap({"##", "###", "####", "#####", "######"})),
              "test.txt row 4 column 4: the frame would have a gap here");
    // Steps two columns wide pass, as do the steps two rows tall below.
    EXPECT_EQ(refusal(shapeMap({"##", "####", "######", "########", "########"})), "") << "two columns a row";
    EXPECT_EQ(refusal(shapeMap({"##", "##", "###", "###", "####", "####"})), "") << "two rows a column";
    EXPECT_EQ(refusal(shapeMap({"#### ####", "#########", "#########"})), "")
        << "a notch one cell wide in the top edge";
}

TEST(LevelSource, RefusesMalformedText) {
    // The source is parsed as level 5 under the name bad.txt; text that parses is recorded as a
    // failure with the expected message.
    auto expectRefusal = [](const std::string& text, const std::string& message) {
        try {
            levels::parseLevelSource(text, "bad.txt", 5);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    auto map = blockMap();
    put(map, 6, 7, 'x');
    expectRefusal(levelText(map, "5 5 8 8 8"), "bad.txt row 6 column 7: unknown map character 'x'");
    auto shortRow = blockMap();
    shortRow[4].pop_back();
    expectRefusal(levelText(shortRow, "5 5 8 8 8"), "bad.txt line 7: a map row needs exactly 20 characters, found 19");
    auto tall = blockMap();
    tall.push_back(std::string(20, '.'));
    expectRefusal(levelText(tall, "5 5 8 8 8"), "bad.txt line 16: more than 13 map rows");
    auto low = blockMap();
    low.pop_back();
    expectRefusal(levelText(low, "5 5 8 8 8"), "bad.txt: the map needs 13 rows, found 12");
    // Four counts and a negative count get the same message; a sixth count gets its own.
    expectRefusal(levelText(blockMap(), "5 5 8 8"), "bad.txt line 2: goals need five counts from 0 to 999");
    expectRefusal(levelText(blockMap(), "5 5 -8 8 8"), "bad.txt line 2: goals need five counts from 0 to 999");
    expectRefusal(levelText(blockMap(), "5 5 8 8 8 8"), "bad.txt line 2: goals need exactly five counts, found more");
    expectRefusal(levelText(blockMap(), "5 5 8 8 8") + "goals 1 1 1 1 1\r\n", "bad.txt line 16: a second goals line");
    // Only the 13 map rows, each ended by a plain newline, so the text parses as far as the
    // missing goals line.
    std::string noGoals;
    for (const auto& line : blockMap()) {
        noGoals += line + "\n";
    }
    expectRefusal(noGoals, "bad.txt: no goals line");
}

}  // namespace
