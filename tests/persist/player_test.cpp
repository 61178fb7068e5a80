// The player profile: its operations, the profile file byte for byte, the resume record
// and the handling of damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/globals.h"
#include "game/shared_state.h"
#include "game_reset.h"
#include "match3/power_up.h"
#include "match3/scene_match3.h"
#include "persist/player.h"
#include "persist/save_notice.h"
#include "scenes/story.h"
#include "test_support.h"

namespace {

// Each test gets a fresh work folder and a profile whose file name, set in SetUp, is relative, so
// its saves land in dir.path() where fileBytes reads them.
class PlayerTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    TSpieler p;

    // resetGameState runs first because profile operations read and write shared scene globals
    // such as sceneStory and sceneMatch3; TearDown clears sceneMatch3 again since the suspend and
    // resume tests leave a board in it.
    void SetUp() override {
        resetGameState();
        p.SetURL(u"players1.ppp");
    }
    void TearDown() override { sceneMatch3.resetAll(); }

    std::string fileBytes(const std::string& name) const {
        std::ifstream in(dir.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Decodes a little-endian 32-bit integer; index counts four-byte integers from 1, so index
    // 1859 reads bytes 7432 to 7435, the last integer of the fixed part.
    static int intAt(const std::string& bytes, int index) {  // 1-based, as the format counts
        size_t at = size_t(index - 1) * 4;
        return int(uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
                   uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24);
    }
};

// 7436 bytes are 1859 integers of four bytes each; with an empty name no name bytes follow. The
// save must also leave no players1.ppp.tmp behind.
TEST_F(PlayerTest, ErasedProfileFileHoldsTheStartValues) {
    p.Erase();
    ASSERT_EQ(p.SaveToDisk(), 0);
    EXPECT_EQ(p.isAlreadySaved, 1);
    std::string bytes = fileBytes("players1.ppp");
    ASSERT_EQ(bytes.size(), 7436u);
    EXPECT_EQ(intAt(bytes, 1), 1);  // StoryPage
    EXPECT_EQ(intAt(bytes, 2), 1);  // StoryLevel
    EXPECT_EQ(intAt(bytes, 5), 1);  // Level
    for (int i = 6; i <= 9; ++i) EXPECT_EQ(intAt(bytes, i), 0);
    for (int i = 10; i <= 13; ++i) EXPECT_EQ(intAt(bytes, i), 1);  // first-time flags
    EXPECT_EQ(intAt(bytes, 16), 1);                                // resumeLevel
    EXPECT_EQ(intAt(bytes, 20), 3);                                // gtGameType
    EXPECT_EQ(intAt(bytes, 22), 1);                                // isHelp
    EXPECT_EQ(intAt(bytes, 26), 2);                                // skipfill
    EXPECT_EQ(intAt(bytes, 1859), 0);                              // name length
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp.tmp"));
}

// The board integers begin at index 27 in records of seven, so cell 2's record starts at 27 + 7 =
// 34 and its fourth value, resumeItemX[2], is index 37. The -1 checks that a negative value comes
// back through its two's-complement bytes.
TEST_F(PlayerTest, FileKeepsTheResumeOrderAndTheBoard) {
    p.Erase();
    p.resumePoints = 11;
    p.resumeLevel = 12;
    p.resumeTime = 13;
    p.resumeGTGameType = 14;
    p.resumeItemX[2] = 80;
    p.resumeItemKaefCol[260] = -1;
    p.pusoll[7] = 9;
    p.resumeItemsDestroyed[5] = 4;
    p.SaveToDisk();
    std::string bytes = fileBytes("players1.ppp");
    EXPECT_EQ(intAt(bytes, 15), 11);
    EXPECT_EQ(intAt(bytes, 16), 12);
    EXPECT_EQ(intAt(bytes, 17), 13);
    EXPECT_EQ(intAt(bytes, 18), 14);
    EXPECT_EQ(intAt(bytes, 27 + 7 + 3), 80);  // cell 2, fourth value
    EXPECT_EQ(intAt(bytes, 1846), -1);
    EXPECT_EQ(intAt(bytes, 1851), 4);
    EXPECT_EQ(intAt(bytes, 1858), 9);
}

// Leading and trailing spaces are dropped, leaving 10 characters, and each is stored as one byte,
// so é becomes 0xE9 right after the fixed 7436 bytes. Loading a profile at level 1 also selects
// story page 1.
TEST_F(PlayerTest, NameIsStoredTrimmedAndLoadsBack) {
    p.Erase();
    p.Name = u"  Ada Lovel\u00e9  ";
    p.StoryPoints = 1234;
    p.SaveToDisk();
    std::string bytes = fileBytes("players1.ppp");
    EXPECT_EQ(intAt(bytes, 1859), 10);
    EXPECT_EQ(bytes.substr(7436), "Ada Lovel\xe9");
    TSpieler loaded;
    loaded.SetURL(u"players1.ppp");
    ASSERT_EQ(loaded.LoadFromDisk(), 0);
    EXPECT_EQ(loaded.Name, u"Ada Lovel\u00e9");
    EXPECT_EQ(loaded.StoryPoints, 1234);
    EXPECT_EQ(loaded.isStoryPageShow, 1);  // level 1 opens story page 1
    EXPECT_EQ(sceneStory._page, 1);
}

// Cutting the file at 5000 bytes leaves it short of the fixed part. The failed load puts the
// profile back to its start values, dropping the name set beforehand, and renames the damaged file
// to players1.ppp.bad.
TEST_F(PlayerTest, TruncatedFileIsAFailedLoadKeptAside) {
    p.Erase();
    p.Name = u"Bo";
    p.SaveToDisk();
    std::string bytes = fileBytes("players1.ppp");
    dir.write("players1.ppp", bytes.substr(0, 5000));
    TSpieler loaded;
    loaded.SetURL(u"players1.ppp");
    loaded.Name = u"old";
    EXPECT_EQ(loaded.LoadFromDisk(), -1);
    EXPECT_EQ(loaded.Name, u"");
    EXPECT_EQ(loaded.Level, 1);
    EXPECT_EQ(fileBytes("players1.ppp.bad"), bytes.substr(0, 5000));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp"));
}

TEST_F(PlayerTest, ImpossibleNameLengthIsAFailedLoad) {
    p.Erase();
    p.SaveToDisk();
    std::string good = fileBytes("players1.ppp");
    // Only three name bytes follow each time: -1 is negative, 5 asks for more bytes than the file
    // holds and 300 is above the 255 limit. Earlier copies stay, so each round is set aside under
    // the next free name: .bad, then .bad2, then .bad3.
    for (const auto& [length, aside] : {std::pair{-1, ".bad"}, {5, ".bad2"}, {300, ".bad3"}}) {
        std::string bytes = good;
        // Overwrites the name length, integer 1859 at byte 7432, in little-endian order.
        for (int b = 0; b < 4; ++b) bytes[7432 + size_t(b)] = char((uint32_t(length) >> (8 * b)) & 0xff);
        bytes += "abc";
        dir.write("players1.ppp", bytes);
        TSpieler loaded;
        loaded.SetURL(u"players1.ppp");
        EXPECT_EQ(loaded.LoadFromDisk(), -1) << length;
        EXPECT_EQ(fileBytes(std::string("players1.ppp") + aside), bytes) << length << ": earlier copies are kept";
    }
}

// Stored names hold up to 255 characters: a name of exactly that length is a good profile, one
// character more marks a damaged file; a longer name is written cut to the limit.
TEST_F(PlayerTest, NameLengthIsExactUpToTheLimit) {
    p.Erase();
    p.Name = String(255, u'n');
    ASSERT_EQ(p.SaveToDisk(), 0);
    const std::string longest = fileBytes("players1.ppp");
    EXPECT_EQ(intAt(longest, 1859), 255);
    TSpieler loaded;
    loaded.SetURL(u"players1.ppp");
    ASSERT_EQ(loaded.LoadFromDisk(), 0) << "exactly the limit is no damage";
    EXPECT_EQ(loaded.Name, String(255, u'n'));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp.bad"));

    // One extra byte makes the file long enough for 256 characters, so only the length limit can
    // reject it; 256 is written as the bytes 0 and 1.
    std::string oneMore = longest + "n";
    oneMore[7432] = char(256 & 0xff);
    oneMore[7433] = char(256 >> 8);
    dir.write("players1.ppp", oneMore);
    EXPECT_EQ(loaded.LoadFromDisk(), -1);
    EXPECT_EQ(fileBytes("players1.ppp.bad"), oneMore);

    p.Name = String(256, u'm');
    ASSERT_EQ(p.SaveToDisk(), 0);
    EXPECT_EQ(intAt(fileBytes("players1.ppp"), 1859), 255);
    EXPECT_EQ(fileBytes("players1.ppp").size(), 7436u + 255u);
}

// A save that cannot be completed reports it, keeps the old profile and is not counted as saved.
TEST_F(PlayerTest, AFailedSaveKeepsTheOldProfileAndSaysSo) {
    p.Erase();
    p.Name = u"Old";
    ASSERT_EQ(p.SaveToDisk(), 0);
    const std::string old = fileBytes("players1.ppp");
    p.Name = u"New";
    // isAlreadySaved is cleared by hand because the first save set it to 1; the folder at the
    // temporary name then makes the second save fail before the profile is replaced.
    p.isAlreadySaved = 0;
    std::filesystem::create_directories(dir.path() / "players1.ppp.tmp");
    EXPECT_EQ(p.SaveToDisk(), -1);
    EXPECT_EQ(p.isAlreadySaved, 0);
    EXPECT_EQ(fileBytes("players1.ppp"), old);
}

// Values the game cannot have written: an item far off the board (it hung the recolouring of
// a resumed level), levels outside the campaign (they started a board without cells), an
// unknown item type, a negative count. Each loads as a damaged profile, set aside whole.
TEST_F(PlayerTest, ImpossibleValuesAreAFailedLoadSetAside) {
    // resumeLevel 14 with isResume set makes the resume checks apply, and item 3 gets values that
    // pass, so each fault changes exactly one integer of a loadable file, as the final load of the
    // unchanged bytes shows.
    p.Erase();
    p.Name = u"Bo";
    p.isResume = 1;
    p.resumeLevel = 14;
    p.resumeItemA[3] = 2;
    p.resumeItemX[3] = 80;
    p.resumeItemY[3] = 124;
    ASSERT_EQ(p.SaveToDisk(), 0);
    const std::string good = fileBytes("players1.ppp");
    // 1-based integer index and the value put there: item 3's x, y and type, cell 3's moss,
    // resumeLevel while resuming, Level, StoryLevel, isResume, resumePoints, StoryPage.
    const std::pair<int, int> faults[] = {
        {27 + 14 + 3, 1500000000},
        {27 + 14 + 4, 2000},
        {27 + 14 + 5, 6},
        {27 + 14 + 0, 2},
        {16, 0},
        {16, 81},
        {16, 200},
        {16, -7},
        {5, 0},
        {5, 82},
        {5, 200},
        {5, -7},
        {2, 81},
        {14, 2},
        {15, -1},
        {1, 12},
    };
    // Level 81 is not among the faults because finishing level 80 sets it, as
    // LevelUpAdvancesTheStoryUpTo80 shows; 82 is rejected.
    for (const auto& [index, value] : faults) {
        std::string bytes = good;
        for (int b = 0; b < 4; ++b)
            bytes[size_t(index - 1) * 4 + size_t(b)] = char((uint32_t(value) >> (8 * b)) & 0xff);
        dir.write("players1.ppp", bytes);
        TSpieler loaded;
        loaded.SetURL(u"players1.ppp");
        EXPECT_EQ(loaded.LoadFromDisk(), -1) << index << " = " << value;
        EXPECT_EQ(loaded.Name, u"") << index;
        EXPECT_EQ(fileBytes("players1.ppp.bad"), bytes) << index;
        // Removing the copy lets the next fault be set aside as players1.ppp.bad again.
        std::filesystem::remove(dir.path() / "players1.ppp.bad");
    }
    dir.write("players1.ppp", good);
    EXPECT_EQ(p.LoadFromDisk(), 0);
}

// Every state the game saves loads again: fresh, suspended, a level won, the campaign done.
TEST_F(PlayerTest, ProfilesTheGameWritesLoadAgain) {
    p.Erase();
    p.Name = u"Di";
    // The states build on one another: state 1 suspends, state 2 finishes the level after that,
    // state 3 goes to level 80 and finishes it so Level becomes 81. Each saved file must load with
    // the same Level, and none is set aside.
    for (int state = 0; state < 4; ++state) {
        if (state == 1) p.SuspendLevel();
        if (state == 2) p.LevelDone();
        if (state == 3) {
            p.Level = p.StoryLevel = 80;
            p.LevelUp();
            p.LevelDone();
        }
        ASSERT_EQ(p.SaveToDisk(), 0);
        TSpieler loaded;
        loaded.SetURL(u"players1.ppp");
        EXPECT_EQ(loaded.LoadFromDisk(), 0) << state;
        EXPECT_EQ(loaded.Level, p.Level) << state;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp.bad"));
}

// A profile that is there but cannot be read (here a folder, which fails for every user) may
// still be whole: it is neither set aside nor written over, and the player is told.
TEST_F(PlayerTest, AnUnreadableProfileIsKeptAndNeverWritten) {
    // The save-failure notice is a shared flag, so it is cleared before the test and again at its
    // end to keep it out of other tests.
    resetSaveFailureNotice();
    std::filesystem::create_directory(dir.path() / "players1.ppp");
    EXPECT_EQ(p.LoadFromDisk(), -1);
    EXPECT_TRUE(p.unavailable);
    EXPECT_TRUE(saveFailureReported());
    // Even after Reset succeeds the save is refused, so the folder at the profile's name is not
    // replaced.
    EXPECT_EQ(p.Reset(), 0);
    EXPECT_EQ(p.SaveToDisk(), -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "players1.ppp"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp.bad"));
    resetSaveFailureNotice();
}

TEST_F(PlayerTest, MissingFileLoadsNothing) {
    // A missing file fails the load but is not damage, so nothing is set aside.
    EXPECT_EQ(p.LoadFromDisk(), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "players1.ppp.bad"));
}

// At level 80 StoryLevel stays at 80 and the story is marked finished while Level moves on to 81,
// after which checkStoryPage selects page 10. When Level trails StoryLevel, as 5 against 9, only
// Level advances and no story page is shown.
TEST_F(PlayerTest, LevelUpAdvancesTheStoryUpTo80) {
    p.Erase();
    p.Level = p.StoryLevel = 80;
    p.LevelUp();
    EXPECT_EQ(p.StoryLevel, 80);
    EXPECT_EQ(p.isStoryFinished, 1);
    EXPECT_EQ(p.Level, 81);
    p.checkStoryPage();
    EXPECT_EQ(sceneStory._page, 10);
    p.Level = 5;
    p.StoryLevel = 9;
    p.LevelUp();
    EXPECT_EQ(p.Level, 6);
    EXPECT_EQ(p.StoryLevel, 9);
    p.checkStoryPage();
    EXPECT_EQ(p.isStoryPageShow, 0);
}

TEST_F(PlayerTest, ChaptersAndPoints) {
    // 40 is a chapter level and 41 is not, level 70 is in chapter 7, story points stop at 0
    // instead of going to -20, and a resumed game reports its resume level as the current one.
    EXPECT_EQ(p.isChapterLevel(40), 1);
    EXPECT_EQ(p.isChapterLevel(41), 0);
    p.Level = 70;
    EXPECT_EQ(p.getChapterLevel(), 7);
    p.StoryPoints = 30;
    p.decStoryPoints(50);
    EXPECT_EQ(p.StoryPoints, 0);
    p.isResume = 1;
    p.resumeLevel = 33;
    EXPECT_EQ(p.getCurrentLevel(), 33);
}

TEST_F(PlayerTest, GoalsLeftNeverBelowZeroAndNoneForBombs) {
    // A goal table of 400 four-byte integers, five kinds per level; level 2, kind 3 is integer (2
    // - 1) * 5 + (3 - 1) = 7, byte 28.
    std::string table(4 * 400, '\0');
    table[4 * 5 + 2 * 4] = 7;  // level 2, kind 3
    dir.write("data/levels/lvla000.lvl", table);
    p.loadAllItemsToDestroyFromDisk(u"data/levels/lvla000.lvl");
    EXPECT_EQ(p.itemsToDestroyData[2][3], 7);
    p.itemsDestroyed[3] = 5;
    // Goal 7 with 5 destroyed leaves 2; with 9 destroyed the result stops at 0 instead of -2.
    // Kinds 10 and 12 have nothing left, and clearing maxItemsToDestroy turns the finished check
    // for level 2 to 0.
    EXPECT_EQ(p.getItemsLeftToDestroy(2, 3), 2);
    p.itemsDestroyed[3] = 9;
    EXPECT_EQ(p.getItemsLeftToDestroy(2, 3), 0);
    EXPECT_EQ(p.getItemsLeftToDestroy(2, 10), 0);
    EXPECT_EQ(p.getItemsLeftToDestroy(2, 12), 0);
    EXPECT_EQ(p.isAllItemsDestroyed(2), 1);
    p.maxItemsToDestroy = 0;
    EXPECT_EQ(p.isAllItemsDestroyed(2), 0);
}

// SuspendLevel copies the match-3 board into the profile; the scene is cleared after the save, so
// everything ContinueLevel restores must come from the file. The x position 128.9 comes back as
// 128, and ContinueLevel clears isResume.
TEST_F(PlayerTest, SuspendedLevelSurvivesTheFile) {
    p.Erase();
    p.Level = 14;
    p.LevelPoints = 321;
    p.time = 95;
    p.itemsDestroyed[2] = 6;
    sceneMatch3._itemA[3] = 18;
    sceneMatch3._itemX[3] = 128.9f;
    sceneMatch3._itemY[3] = -20;
    sceneMatch3._cellMoss[4] = 1;
    p.SuspendLevel();
    p.SaveToDisk();
    sceneMatch3.resetAll();
    TSpieler loaded;
    loaded.SetURL(u"players1.ppp");
    ASSERT_EQ(loaded.LoadFromDisk(), 0);
    loaded.ContinueLevel();
    EXPECT_EQ(loaded.Level, 14);
    EXPECT_EQ(loaded.LevelPoints, 321);
    EXPECT_EQ(loaded.time, 95);
    EXPECT_EQ(loaded.itemsDestroyed[2], 6);
    EXPECT_EQ(loaded.isResume, 0);
    EXPECT_EQ(sceneMatch3._itemA[3], 18);
    EXPECT_EQ(sceneMatch3._itemX[3], 128);  // positions come back whole
    EXPECT_EQ(sceneMatch3._itemY[3], -20);
    EXPECT_EQ(sceneMatch3._cellMoss[4], 1);
}

// NewZelto restarts the campaign, zeroing StoryPoints and setting Level back to 1, while the name,
// the help setting and the game type stay. suspendPowerUps then copies the power-up's unlocked and
// first-time flags into the resume fields.
TEST_F(PlayerTest, NewCampaignKeepsThePlayer) {
    p.Erase();
    p.Name = u"Cy";
    p.isHelp = 0;
    p.gtGameType = 5;
    p.StoryPoints = 99;
    p.Level = 30;
    p.NewZelto();
    EXPECT_EQ(p.Name, u"Cy");
    EXPECT_EQ(p.isHelp, 0);
    EXPECT_EQ(p.gtGameType, 5);
    EXPECT_EQ(p.StoryPoints, 0);
    EXPECT_EQ(p.Level, 1);
    puRemoveSameItem.isUnlocked = 1;
    puRemoveSameItem.isFirstTime = 0;
    p.suspendPowerUps();
    EXPECT_EQ(p.resumeRemoveSameItemsIsUnlocked, 1);
    EXPECT_EQ(p.resumeRemoveSameItemsIsFirstTime, 0);
}

}  // namespace
