/*
 * Exercises the game's file layer. It covers little-endian ints, one-byte-per-character strings
 * and CR LF lines in streams, text decoding by byte order mark, and path lookup that ignores
 * separator style and case, optionally below a separate data folder. It also covers folder
 * creation, read-write streams, replacing one file with another, and errors raised when a flush
 * fails. The Files fixture gives each test a fresh temporary folder as its working folder, so
 * relative names land there, and restores the previous working folder afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace {

// Runs each test inside a fresh temporary working folder, since game paths are relative.
class Files : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX of `pattern` in place. getcwd with a null buffer allocates the
    // saved folder name, which TearDown frees.
    void SetUp() override {
        char pattern[] = "/tmp/pendrel-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        previous = getcwd(nullptr, 0);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        // Moves back out of the temporary folder before deleting it.
        ASSERT_EQ(chdir(previous), 0);
        std::free(previous);
        std::system(("rm -rf " + folder).c_str());
    }
    static void put(const std::string& path, const std::string& bytes) {
        // The temporary stream writes the bytes and closes at the end of the statement, so the
        // file is complete before the test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::string folder;
    char* previous = nullptr;
};

}  // namespace

// The expected bytes show the layout: each int as 4 little-endian bytes, and the string as one
// byte per character with no length before it. For example, U+0142 is stored as its low byte, 0x42
// ('B').
TEST_F(Files, IntsAndStringsRoundTripInTheFileFormat) {
    Stream out = writeFile(u"data.bin");
    ASSERT_TRUE(out);
    writeInt(out, 0x12345678);
    writeInt(out, -2);
    writeString(out, u"A\u0142");  // only the low byte of each character
    writeByte(out, 7);
    closeStream(out);
    EXPECT_EQ(get("data.bin"), std::string("\x78\x56\x34\x12\xFE\xFF\xFF\xFF"
                                           "A\x42\x07",
                                           11));

    Stream in = readFile(u"data.bin");
    ASSERT_TRUE(in);
    EXPECT_EQ(readInt(in), 0x12345678);
    EXPECT_EQ(readInt(in), -2);
    EXPECT_EQ(readString(in, 2), u"AB");
    EXPECT_EQ(eof(in), 0);
    EXPECT_EQ(readByte(in), 7);
    // eof turns to 1 only after the last byte has been read.
    EXPECT_EQ(eof(in), 1);
    // Reading past the end throws, but a zero-length read at the end still succeeds.
    EXPECT_THROW(readInt(in), StreamError);
    EXPECT_THROW(readString(in, 1), StreamError);
    EXPECT_EQ(readString(in, 0), u"");
}

TEST_F(Files, ShortFilesRaiseReadErrors) {
    put("short.bin", "\x01\x02\x03");
    Stream in = readFile(u"short.bin");
    EXPECT_THROW(readInt(in), StreamError);
    Stream again = readFile(u"short.bin");
    EXPECT_THROW(readString(again, 1000000000), StreamError);  // a corrupt length, not an allocation
}

TEST_F(Files, LinesEndAtLineFeedNulOrEnd) {
    // The input checks that a CR before LF is dropped, that a NUL ends a line, and that the last
    // line ends with the file. Each byte becomes one character, so 0xE9 reads as U+00E9.
    put("lines.txt", std::string("abc\r\nd\0e\n\xE9", 10));
    Stream in = readFile(u"lines.txt");
    EXPECT_EQ(readLine(in), u"abc");
    EXPECT_EQ(readLine(in), u"d");
    EXPECT_EQ(readLine(in), u"e");
    EXPECT_EQ(readLine(in), u"\u00e9");
    EXPECT_EQ(eof(in), 1);
    EXPECT_EQ(readLine(in), u"");

    Stream out = writeFile(u"out.txt");
    writeLine(out, u"x\u0141y");
    closeStream(out);
    // Only the low byte of U+0141 is written, and every line ends in CR LF.
    EXPECT_EQ(get("out.txt"), "xAy\r\n");
}

TEST_F(Files, LoadTextDecodesByByteOrderMark) {
    // UTF-16 big-endian text with its mark: 0x0041 and 0x20AC.
    put("be.txt", std::string("\xFE\xFF\x00\x41\x20\xAC", 6));
    put("le.txt", std::string("\xFF\xFE\x41\x00\xAC\x20\x42", 7));
    put("u8.txt",
        "\xEF\xBB\xBF"
        "a\xC3\xA9");
    // Without a byte order mark, each byte is taken as one character.
    put("latin.txt", "a\xE9");
    EXPECT_EQ(loadText(u"be.txt"), u"A\u20AC");
    EXPECT_EQ(loadText(u"le.txt"), u"A\u20AC");  // odd last byte dropped
    EXPECT_EQ(loadText(u"u8.txt"), u"a\u00e9");
    EXPECT_EQ(loadText(u"latin.txt"), u"a\u00e9");
    EXPECT_THROW(loadText(u"missing.txt"), StreamError);
}

TEST_F(Files, PathsResolveAcrossSeparatorsAndCase) {
    ASSERT_EQ(createDir(u"data/ui", 1), 1);
    put("data/ui/cursor.png", "png");
    // fileType gives 1 for a file, 2 for a folder and 0 for nothing. The lookup ignores case and
    // treats backslashes as separators.
    EXPECT_EQ(fileType(u"data\\UI\\Cursor.PNG"), 1);
    EXPECT_EQ(fileType(u"DATA"), 2);
    EXPECT_EQ(fileType(u"data/ui/none.png"), 0);
    // The resolved name uses the spelling found on disk.
    EXPECT_EQ(resolvePath(u"Data\\Ui\\cursor.png"), "data/ui/cursor.png");
    EXPECT_TRUE(readFile(u"Data/UI/cursor.png"));
    EXPECT_FALSE(readFile(u"data/ui/none.png"));
    EXPECT_FALSE(readFile(u"data/ui"));  // a folder is not a readable file

    // A new file lands in the folder that exists in another case.
    Stream out = writeFile(u"DATA/New.txt");
    ASSERT_TRUE(out);
    closeStream(out);
    EXPECT_EQ(get("data/New.txt"), "");
    // A file in a folder that exists in no case cannot be created.
    EXPECT_FALSE(writeFile(u"missing/a.txt"));
}

// An installed game's data folder lies elsewhere: "data/..." names resolve below it, in any
// case, while other relative names stay in the working folder.
TEST_F(Files, DataNamesResolveBelowTheDataFolderWhereverItIs) {
    ASSERT_EQ(createDir(u"share/pendrel/ui", 1), 1);
    put("share/pendrel/ui/cursor.png", "png");
    put("notes.txt", "n");
    // From here on, names whose first part is "data" resolve below this folder.
    setDataFolder(folder + "/share/pendrel");
    EXPECT_EQ(resolvePath(u"Data\\UI\\Cursor.PNG"), folder + "/share/pendrel/ui/cursor.png");
    EXPECT_EQ(fileType(u"data"), 2);
    EXPECT_EQ(fileType(u"data/ui/none.png"), 0);
    EXPECT_EQ(fileType(u"notes.txt"), 1);
    EXPECT_EQ(fileType(u"database/x"), 0);  // only the whole first name counts
    EXPECT_EQ(resolvePath(u"database/x"), "database/x");
    // Sets the data folder back to the relative "data". No such folder exists in this test's
    // working folder, so the cursor file is no longer found.
    setDataFolder("data");
    EXPECT_EQ(fileType(u"data/ui/cursor.png"), 0);
}

TEST_F(Files, FoldersAreCreatedAndQueried) {
    // With 0, a missing parent is not created and the call fails. With 1, the whole chain is made,
    // and a trailing slash is accepted.
    EXPECT_EQ(createDir(u"a/b/c", 0), 0);
    EXPECT_EQ(createDir(u"a/b/c/", 1), 1);
    EXPECT_EQ(fileType(u"a/b/c"), 2);
    EXPECT_EQ(createDir(u"a/b/c", 0), 1);  // already there
    EXPECT_NE(readDir(u"a/b"), 0);
    EXPECT_EQ(readDir(u"nothing"), 0);
    // Absolute paths work too.
    EXPECT_EQ(createDir(toString16(folder + "/abs/x"), 1), 1);
}

TEST_F(Files, ReadWriteStreamSwitchesDirection) {
    put("rw.bin", std::string("\x01\0\0\0\x02\0\0\0", 8));
    // Reading the first int leaves the position at byte 4, so the write replaces the second int:
    // 99 is 0x63.
    Stream both = openStream(u"rw.bin", true, true);
    ASSERT_TRUE(both);
    EXPECT_EQ(readInt(both), 1);
    writeInt(both, 99);
    closeStream(both);
    EXPECT_EQ(get("rw.bin"), std::string("\x01\0\0\0\x63\0\0\0", 8));
    // A stream opened for neither reading nor writing fails. A missing file opened for both is
    // created.
    EXPECT_FALSE(openStream(u"rw.bin", false, false));
    EXPECT_TRUE(openStream(u"fresh.bin", true, true));
}

TEST_F(Files, ReplaceFileSwapsInOneStep) {
    put("settings.txt", "old");
    put("settings.tmp", "new");
    // After the swap the source name is gone. A missing source returns false and leaves the target
    // as it was.
    EXPECT_TRUE(replaceFile(u"settings.tmp", u"settings.txt"));
    EXPECT_EQ(get("settings.txt"), "new");
    EXPECT_EQ(fileType(u"settings.tmp"), 0);
    EXPECT_FALSE(replaceFile(u"absent.tmp", u"settings.txt"));
    EXPECT_EQ(get("settings.txt"), "new");
}

TEST_F(Files, FailedFlushIsAWriteError) {
    // Writes to /dev/full fail with no space left, which lets a failed flush be tested without
    // filling a disk.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    Stream out = writeFile(u"/dev/full");
    ASSERT_TRUE(out);
    writeInt(out, 1);  // buffered; the disk refuses it at the flush
    EXPECT_THROW(closeStream(out), StreamError);
    // Once closing has thrown, closing the stream again throws nothing.
    EXPECT_NO_THROW(closeStream(out));
}
