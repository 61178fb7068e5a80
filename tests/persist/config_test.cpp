// The settings file: reading full and short files, odd values, the exact bytes written,
// Reset, and saves that fail without touching the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/globals.h"
#include "game_reset.h"
#include "persist/config.h"
#include "test_support.h"
#include "ui/input.h"

namespace {

// Tests how TConfig reads, clamps, resets and writes the settings file. SetUp resets the global
// game state and points the config at settings.txt in a scratch directory. Each test writes raw
// bytes there, loads them, and checks both the config fields and the global g_currentPlayer.
// TearDown puts g_currentPlayer back to -1 so a profile slot from one test never carries into the
// next. Saves are compared byte for byte with what is on disk.
class ConfigTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    TConfig settings;

    void SetUp() override {
        resetGameState();
        settings.setUrl(u"settings.txt");
    }
    void TearDown() override { g_currentPlayer = -1; }

    int load(const std::string& bytes) {
        dir.write("settings.txt", bytes);
        return settings.LoadFromDisk();
    }
    // Reads in binary mode so the \r\n endings survive for the exact comparison.
    std::string saved() const {
        std::ifstream in(dir.path() / "settings.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ConfigTest, ReadsFiveLinesAndStartsTheMusicAtItsChosenVolume) {
    // The lines are, in order: full screen, music volume, sound volume, profile slot and language.
    // Loading also copies the chosen music volume into the current one (280 and 280).
    ASSERT_EQ(load("0\r\n280\r\n0\r\n3\r\n0\r\n17\r\n"), 0);
    EXPECT_EQ(settings.fullscreen, 0);
    EXPECT_EQ(settings.musiklautsoll, 280);
    EXPECT_EQ(settings.musiklaut, 280);
    EXPECT_EQ(settings.soundlaut, 0);
    EXPECT_EQ(g_currentPlayer, 3);
    // Leading spaces are skipped, the word "loud" reads as 0, a slot of -1 means no player, and a
    // last line without a newline is still read.
    load("1\n  12\nloud\n-1\n4");
    EXPECT_EQ(settings.musiklautsoll, 12);
    EXPECT_EQ(settings.soundlaut, 0);
    EXPECT_EQ(g_currentPlayer, -1);
    EXPECT_EQ(settings.sprache, 4);
}

// A missing profile line means no player, never the hidden slot 0.
TEST_F(ConfigTest, ShortFilesReadTheMissingLinesAsZeroAndNoPlayer) {
    load("1\r\n200\r\n");
    EXPECT_EQ(settings.fullscreen, 1);
    EXPECT_EQ(settings.musiklautsoll, 200);
    EXPECT_EQ(settings.soundlaut, 0);
    EXPECT_EQ(g_currentPlayer, -1);
    using namespace std::string_literals;
    // Bare \r endings, UTF-16 text with a byte-order mark, three lines only, and an empty file.
    // The checks after the loop see the empty file's result.
    for (const std::string& bytes : {"1\r1\r1\r2\r"s,
                                     "\xff\xfe"
                                     "1\x00\r\x00\n\x00"s,
                                     "0\n140\n210\n"s, ""s}) {
        g_currentPlayer = 4;
        load(bytes);
        EXPECT_EQ(g_currentPlayer, -1) << bytes;
    }
    EXPECT_EQ(settings.fullscreen, 0);
    EXPECT_EQ(settings.musiklautsoll, 0);
    EXPECT_EQ(settings.musiklaut, 0);
}

TEST_F(ConfigTest, OutOfRangeVolumesAreClampedAndUnknownProfilesMeanNone) {
    // 9999 becomes 280 and -5 becomes 0. Slot 57 is no roster slot, so it means no player.
    load("1\r\n9999\r\n-5\r\n57\r\n0\r\n");
    EXPECT_EQ(settings.musiklautsoll, 280);
    EXPECT_EQ(settings.soundlaut, 0);
    EXPECT_EQ(g_currentPlayer, -1);
    load("1\r\n280\r\n281\r\n0\r\n0\r\n");
    EXPECT_EQ(settings.musiklautsoll, 280);
    EXPECT_EQ(settings.soundlaut, 280);
}

// Slots 1..8 hold players; 9 would index past the roster, 0 is never loaded.
TEST_F(ConfigTest, TheProfileSlotIsKeptFromTheFirstToTheLastSlotAndFullScreenIsZeroOrOne) {
    for (auto [line, slot] : {std::pair{"8", 8}, {"1", 1}, {"9", -1}, {"-1", -1}, {"-2", -1}, {"0", -1}}) {
        load(std::string("1\r\n140\r\n210\r\n") + line + "\r\n0\r\n");
        EXPECT_EQ(g_currentPlayer, slot) << "slot line " << line;
    }
    // A large negative full-screen value comes back as 1.
    load("-2054760792\r\n140\r\n210\r\n-1\r\n0\r\n");
    EXPECT_EQ(settings.fullscreen, 1);
}

TEST_F(ConfigTest, AMissingFileChangesNothing) {
    // Reset gives the first-start values 1, 140 and 210. Both failed loads leave them in place.
    settings.Reset();
    std::filesystem::create_directories(dir.path() / "folder");
    EXPECT_EQ(settings.LoadFromDisk(), -1);
    settings.setUrl(u"folder");
    EXPECT_EQ(settings.LoadFromDisk(), -1);
    EXPECT_EQ(settings.fullscreen, 1);
    EXPECT_EQ(settings.soundlaut, 210);
}

TEST_F(ConfigTest, ResetThenSaveWritesTheFirstStartFile) {
    settings.sprache = 2;
    settings.musiklaut = 33;
    settings.soundlautsoll = 9;
    g_currentPlayer = 5;
    mousePointer._useGFXPointer = 0;
    settings.Reset();
    EXPECT_EQ(mousePointer._useGFXPointer, 1);
    EXPECT_EQ(settings.sprache, 2) << "Reset keeps what it does not set";
    EXPECT_EQ(settings.musiklaut, 33);
    EXPECT_EQ(settings.soundlautsoll, 9);
    ASSERT_EQ(settings.SaveToDisk(), 0);
    // The written lines are Reset's three values, the cleared slot -1, the kept language 2, and
    // the kept current music volume 33, all with CRLF endings.
    EXPECT_EQ(saved(), "1\r\n140\r\n210\r\n-1\r\n2\r\n33\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.txt.tmp"));
}

TEST_F(ConfigTest, AFailedSaveKeepsTheOldFile) {
    dir.write("settings.txt", "old");
    // A directory at the temporary name makes the write fail before the old file is replaced.
    std::filesystem::create_directories(dir.path() / "settings.txt.tmp");
    EXPECT_EQ(settings.SaveToDisk(), -1);
    EXPECT_EQ(saved(), "old");
    TConfig unplaced;
    // A config with no URL fails and leaves no ".tmp" file behind.
    EXPECT_EQ(unplaced.SaveToDisk(), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".tmp"));
}

TEST(ConfigAtStart, TheGameStartsWithTheFirstStartSettings) {
    TConfig fresh;
    EXPECT_EQ(fresh.fullscreen, 0);
    EXPECT_EQ(fresh.musiklautsoll, 0);
    EXPECT_EQ(fresh.soundlaut, 0);
    // The default constructor zeroes every field; only startingConfig supplies the first-start
    // values.
    TConfig start = startingConfig();
    EXPECT_EQ(start.fullscreen, 1);
    EXPECT_EQ(start.musiklautsoll, 140);
    EXPECT_EQ(start.musiklaut, 140);
    EXPECT_EQ(start.soundlaut, 210);
}

}  // namespace
