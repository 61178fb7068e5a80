// Saving through a temporary file: a complete write replaces the old file; a write error, a
// flush error or a failed rename each keep the old file whole, leave no temporary file and
// report the failure. Saves through links and into a vanished folder; numbered copies set aside.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persist/safe_write.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class SafeWriteTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;

    void SetUp() override { dir.write("save.txt", "old save"); }

    // The bytes of a regular file below the folder; "<not a file>" for anything else, so a
    // save swapped for a device or a folder is never read.
    std::string contents(const std::string& name) const {
        if (!fs::is_regular_file(fs::symlink_status(dir.path() / name))) return "<not a file>";
        std::ifstream in(dir.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool temporaryLeft() const { return fs::exists(fs::symlink_status(dir.path() / "save.txt.tmp")); }

    // The temporary name made a link to a device that refuses every byte, as a full disk does.
    bool temporaryOnAFullDisk() const {
        if (::access("/dev/full", W_OK) != 0) return false;
        fs::create_symlink("/dev/full", dir.path() / "save.txt.tmp");
        return true;
    }
};

TEST_F(SafeWriteTest, ACompleteWriteReplacesTheOldFile) {
    EXPECT_TRUE(saveReplacing(u"save.txt", [](const Stream& out) { writeLine(out, u"new save"); }));
    EXPECT_EQ(contents("save.txt"), "new save\r\n");
    EXPECT_FALSE(temporaryLeft());
}

// The writer hears of a refused byte as a StreamError half-way through its file.
TEST_F(SafeWriteTest, AWriteErrorHalfWayKeepsTheOldFile) {
    auto halfThenRefused = [](const Stream& out) {
        writeLine(out, u"half a");
        throw StreamError{"stream write error"};
    };
    EXPECT_FALSE(saveReplacing(u"save.txt", halfThenRefused));
    EXPECT_EQ(contents("save.txt"), "old save");
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(SafeWriteTest, AFullDiskDuringTheWriteKeepsTheOldFile) {
    if (!temporaryOnAFullDisk()) GTEST_SKIP() << "no /dev/full";
    // More than the stream's buffer, so the refusal comes from the write itself.
    auto large = [](const Stream& out) { writeString(out, String(200000, u'x')); };
    EXPECT_FALSE(saveReplacing(u"save.txt", large));
    EXPECT_EQ(contents("save.txt"), "old save");
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(SafeWriteTest, AFullDiskAtTheFlushKeepsTheOldFile) {
    if (!temporaryOnAFullDisk()) GTEST_SKIP() << "no /dev/full";
    // A few bytes stay in the buffer; the disk refuses them only when the file is closed.
    EXPECT_FALSE(saveReplacing(u"save.txt", [](const Stream& out) { writeInt(out, 7); }));
    EXPECT_EQ(contents("save.txt"), "old save");
    EXPECT_FALSE(temporaryLeft());
}

// The complete temporary file cannot take the save's place: a folder stands at its name.
TEST_F(SafeWriteTest, AFailedRenameKeepsWhatWasThereAndRemovesTheCopy) {
    dir.write("folder/inside.txt", "kept");
    EXPECT_FALSE(saveReplacing(u"folder", [](const Stream& out) { writeLine(out, u"new"); }));
    EXPECT_EQ(contents("folder/inside.txt"), "kept");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    EXPECT_FALSE(fs::exists(dir.path() / "folder.tmp"));
}

TEST_F(SafeWriteTest, AnUnopenableTemporaryFileChangesNothing) {
    fs::create_directories(dir.path() / "save.txt.tmp");
    EXPECT_FALSE(saveReplacing(u"save.txt", [](const Stream& out) { writeLine(out, u"new"); }));
    EXPECT_EQ(contents("save.txt"), "old save");
    EXPECT_TRUE(fs::is_directory(dir.path() / "save.txt.tmp")) << "a folder that was there stays";
}

// The save is a link into another folder: the file it names is replaced there and the link
// stays; a dangling link gets its file made, a link into a missing folder is replaced itself.
TEST_F(SafeWriteTest, ThroughALinkTheFileItNamesIsReplaced) {
    dir.write("real/save.txt", "old");
    fs::remove(dir.path() / "save.txt");
    fs::create_symlink("real/save.txt", dir.path() / "save.txt");
    fs::create_symlink(dir.path() / "real" / "later.txt", dir.path() / "dangling.txt");
    fs::create_symlink("gone/x.txt", dir.path() / "nowhere.txt");
    for (const char16_t* name : {u"save.txt", u"dangling.txt", u"nowhere.txt"})
        EXPECT_TRUE(saveReplacing(name, [](const Stream& out) { writeLine(out, u"new"); }));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "save.txt"));
    EXPECT_EQ(contents("real/save.txt"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.txt"));
    EXPECT_EQ(contents("real/later.txt"), "new\r\n");
    EXPECT_EQ(contents("nowhere.txt"), "new\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "real" / "save.txt.tmp"));
}

TEST_F(SafeWriteTest, AFolderRemovedMeanwhileIsMadeAgain) {
    const String file = toString16((dir.path() / "saves" / "Pendrel" / "save.txt").string());
    EXPECT_TRUE(saveReplacing(file, [](const Stream& out) { writeLine(out, u"new"); }));
    EXPECT_EQ(contents("saves/Pendrel/save.txt"), "new\r\n");
}

// Each damaged copy keeps its own name; a dangling link counts as taken, so nothing it names
// is overwritten either.
TEST_F(SafeWriteTest, CopiesSetAsideAreNumberedAndNeverOverwritten) {
    fs::create_symlink("elsewhere", dir.path() / "save.txt.bad2");
    for (const char* bytes : {"first", "second"}) {
        dir.write("save.txt", bytes);
        EXPECT_TRUE(setAside(u"save.txt"));
    }
    EXPECT_EQ(contents("save.txt.bad"), "first");
    EXPECT_EQ(contents("save.txt.bad3"), "second");
    EXPECT_FALSE(fs::exists(dir.path() / "save.txt"));
    EXPECT_FALSE(setAside(u"save.txt")) << "nothing left to set aside";
}

}  // namespace
