// The game itself, headless: the intro's pages, skipping, repeatability, the
// single-instance guard, the version boxes and bad scripts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/game_process.h"
#include "platform/platform.h"

namespace {

const std::filesystem::path BUILD = PENDREL_BUILD_DIR;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(input), {});
}

// Mean absolute difference per channel between a screenshot and a branding page.
double differenceToPage(const std::filesystem::path& shot, const std::string& page) {
    PixmapPtr a = loadPixmap(toString16(shot.string()));
    PixmapPtr b = loadPixmap(toString16((BUILD / "data/branding" / page).string()));
    // A missing or unloadable image, or one whose size differs from the page, scores 255, the
    // largest possible per-channel difference, so every `EXPECT_LT` threshold fails and every
    // `EXPECT_GT` threshold passes.
    if (!a || !b || a->width != b->width || a->height != b->height) return 255;
    double sum = 0;
    for (size_t i = 0; i < a->pixels.size(); ++i) {
        sum += std::abs(a->pixels[i].r - b->pixels[i].r) + std::abs(a->pixels[i].g - b->pixels[i].g) +
               std::abs(a->pixels[i].b - b->pixels[i].b);
    }
    // The sum covers three channels for each pixel, so it is divided by three times the pixel
    // count; for example, 100 pixels whose channel differences add up to 600 give 2.0.
    return sum / (3.0 * double(a->pixels.size()));
}

class GameRun : public ::testing::Test {
protected:
    GameProcess game;
};

TEST_F(GameRun, IntroShowsTheStudioPageThenTheTitlePage) {
    // Each script line is a frame number, a command and its arguments; the second shot is taken on
    // frame 180, the last frame the run is allowed.
    std::string script = game.script("pages.txt", "60 shot " + game.scratch("studio.png").string() + "\n" +
                                                      "180 shot " + game.scratch("title.png").string() + "\n");
    GameResult result = game.run({"--headless", "--seed", "1", "--script", script, "--frames", "180"});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_LT(differenceToPage(game.scratch("studio.png"), "studio.jpg"), 2.0);
    EXPECT_LT(differenceToPage(game.scratch("title.png"), "title.jpg"), 2.0);
    // The studio shot must also differ clearly from the title page, so the two matches above
    // cannot both pass on pictures that look alike.
    EXPECT_GT(differenceToPage(game.scratch("studio.png"), "title.jpg"), 10.0);
}

TEST_F(GameRun, AClickSkipsTheSkippableTitlePage) {
    std::string dumpFile = game.scratch("skip.json").string();
    // One click lands on frame 30 and one on frame 150; the dump after frame 170 shows where the
    // second click led.
    std::string script = game.script("skip.txt", "30 click 500 400\n150 click 500 400\n");
    GameResult result =
        game.run({"--headless", "--no-pixels", "--script", script, "--frames", "170", "--dump", dumpFile});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    nlohmann::json state = GameProcess::readDump(dumpFile);
    EXPECT_EQ(state["g_scene"], -1) << "the click on the title page leads to the load screen";

    std::string unskipped = game.scratch("noskip.json").string();
    // The same run without any clicks is the baseline, still on intro page 2 when it ends.
    result = game.run({"--headless", "--no-pixels", "--frames", "170", "--dump", unskipped});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    state = GameProcess::readDump(unskipped);
    EXPECT_EQ(state["g_scene"], -2);
    EXPECT_EQ(state["sceneIntro"]["_page"], 2);
}

TEST_F(GameRun, SameSeedAndScriptGiveIdenticalScreenshots) {
    // Both runs use seed 42 and the same script, differing only in file names, so their
    // screenshots must match byte for byte.
    for (const char* name : {"a", "b"}) {
        std::string shot = game.scratch(std::string(name) + ".png").string();
        std::string script = game.script(std::string(name) + ".txt", "10 click 10 10\n125 shot " + shot + "\n");
        ASSERT_EQ(game.run({"--headless", "--seed", "42", "--script", script, "--frames", "125"}).exitCode, 0);
    }
    std::string first = fileBytes(game.scratch("a.png"));
    // A size check comes first because two missing files would read as two equal empty strings.
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(first, fileBytes(game.scratch("b.png")));
}

// True once process `pid` holds a lock on `file`, as /proc/locks lists it; waits up to a minute.
bool waitForLock(pid_t pid, const std::filesystem::path& file) {
    // 3000 rounds of 20 ms each give the one-minute limit.
    for (int wait = 0; wait < 3000; ++wait) {
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0) {
            // A `/proc/locks` line names the file as major:minor:inode, so the inode is matched
            // with the colon before it and a space after it; this keeps inode 12 from matching
            // 123.
            const std::string inode = ":" + std::to_string(info.st_ino) + " ";
            std::ifstream locks("/proc/locks");
            for (std::string line; std::getline(locks, line);) {
                std::istringstream words(line);
                std::string number, kind, mode, access;
                long owner = 0;
                // The first five fields are the entry number, lock kind, mode, access and owning
                // process id.
                words >> number >> kind >> mode >> access >> owner;
                // The appended space lets the inode match when it is the last field on the line.
                if (kind == "FLOCK" && owner == pid && (line + " ").find(inode) != std::string::npos) return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(GameRun, SecondCopyExitsAtOnceWhileOneRuns) {
    // The frame limit is far out of reach, so the first copy keeps running and holding its lock
    // until it is stopped.
    pid_t first = game.start({"--headless", "--no-pixels", "--frames", "100000000"});
    if (!waitForLock(first, game.lockFile())) {
        game.stop(first);
        FAIL() << "the first copy never held its lock";
    }
    std::string dumpFile = game.scratch("second.json").string();
    GameResult second = game.run({"--headless", "--no-pixels", "--frames", "5", "--dump", dumpFile});
    // The first copy is stopped only after the second has finished, so the lock is held during the
    // whole second run.
    game.stop(first);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dumpFile)) << "the second copy ended before running a frame";
    // An empty error output means the second copy left without reporting anything.
    EXPECT_EQ(second.errorOutput, "");
}

TEST_F(GameRun, VersionOptionReportsBothTexts) {
    GameResult result = game.run({"--headless", "--no-pixels", "-v", "--frames", "1"});
    ASSERT_EQ(result.exitCode, 0);
    size_t japanese = result.errorOutput.find("1.0-JAP");
    ASSERT_NE(japanese, std::string::npos) << result.errorOutput;
    // Seven is the length of "1.0-JAP", so the search begins after that text and needs a separate
    // "1.0" to follow it.
    EXPECT_NE(result.errorOutput.find("1.0", japanese + 7), std::string::npos) << result.errorOutput;
}

TEST_F(GameRun, MalformedScriptLineStopsWithCodeTwo) {
    // The first line is a comment and the second is valid; only the third line's unknown command
    // can give the reported location `bad.txt:3`.
    std::string script = game.script("bad.txt", "# fine\n5 click 1 2\n7 wiggle\n");
    GameResult result = game.run({"--headless", "--script", script});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.errorOutput.find("bad.txt:3"), std::string::npos) << result.errorOutput;
}

TEST_F(GameRun, WithoutDataTheGameGoesStraightToTheLoadScreen) {
    // An empty data folder: every file is missing, quietly. (Without any data folder the game
    // names the folders it tried and ends with 1: install_e2e_test.cpp.)
    std::filesystem::path empty = game.scratch("empty");
    std::filesystem::create_directories(empty / "data");
    std::string dumpFile = game.scratch("nodata.json").string();
    // The game runs against the scratch folder that holds only an empty data directory.
    GameResult result = game.run({"--headless", "--frames", "20", "--dump", dumpFile}, empty);
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_EQ(GameProcess::readDump(dumpFile)["g_scene"], -1);
}

TEST_F(GameRun, DamagedFontFileEndsWithABoxNamingIt) {
    std::filesystem::path folder = game.scratch("badfont");
    std::filesystem::create_directories(folder / "data/fonts");
    // The explicit length of 12 keeps the embedded zero bytes, which the string constructor would
    // otherwise cut off at the first zero.
    std::ofstream(folder / "data/fonts/text.zgf", std::ios::binary) << std::string("\x41\0\0\0OUTLINE\n", 12);
    std::string dumpFile = game.scratch("badfont.json").string();
    GameResult result = game.run({"--headless", "--frames", "5", "--dump", dumpFile}, folder);
    EXPECT_EQ(result.exitCode, 1) << "a failure that ends the game";
    EXPECT_NE(result.errorOutput.find("data/fonts/text.zgf"), std::string::npos) << result.errorOutput;
    // A missing dump shows that the failure came before any frame ran.
    EXPECT_FALSE(std::filesystem::exists(dumpFile)) << "the game ended before its first frame";
}

TEST_F(GameRun, CloseRequestOpensTheQuitQuestion) {
    std::string dumpFile = game.scratch("close.json").string();
    std::string script = game.script("close.txt", "12 close\n");
    GameResult result =
        game.run({"--headless", "--no-pixels", "--frames", "20", "--script", script, "--dump", dumpFile});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    nlohmann::json dump = GameProcess::readDump(dumpFile);
    // A quit flag of 0 together with popup state 99 shows the question is open but unanswered
    // after the close on frame 12.
    EXPECT_EQ(dump["g_quit"], 0);
    EXPECT_EQ(dump["popupHandler"]["State"], 99);
}

TEST_F(GameRun, QuitQuestionInALevelEndsTheGameWithEnter) {
    std::string dumpFile = game.scratch("quit.json").string();
    // Enter comes 30 frames after the close request and answers the open question.
    std::string script = game.script("quit.txt", "100 close\n130 tap enter\n");
    GameResult result = game.run(
        {"--headless", "--no-pixels", "--level", "1", "--frames", "400", "--script", script, "--dump", dumpFile});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    nlohmann::json dump = GameProcess::readDump(dumpFile);
    EXPECT_EQ(dump["g_quit"], 1);
    // Ending before the 400-frame limit shows that the answer, not the limit, ended the run.
    EXPECT_LT(dump["g_frame"].get<int>(), 400);
}

}  // namespace
