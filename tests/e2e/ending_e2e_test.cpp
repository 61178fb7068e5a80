// The game ended from outside: a termination signal in every kind of scene ends it with code
// 0 after saving what a focus loss followed by the quit question would save, and a later start
// finds it (the level to resume with the same board, points and time, a won level won).
// Without a usable display a windowed start says so and fails.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "e2e/game_process.h"

namespace fs = std::filesystem;

namespace {

// Frames of the plain start before the main menu (intro pages and load screen).
constexpr int MENU = 770;
constexpr int SCENE_MAINMENU = 0;
constexpr int SCENE_MATCH3 = 12;
constexpr int SCENE_ROADMAP = 13;
constexpr int POPUP_NEWPLAYER = 105;

bool waitForFile(const fs::path& file) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class Ending : public ::testing::Test {
protected:
    GameProcess game;
    fs::path dump = game.scratch("end.json");

    // Runs the game headless with `script` plus a screenshot at `frame` as the mark; once the
    // mark is written, sends `signal`. Returns the exit code.
    int signalAfter(int frame, int signal, std::vector<std::string> args, const std::string& script = "") {
        const fs::path mark = game.scratch("mark.png");
        fs::remove(mark);
        const std::string text = script + std::to_string(frame) + " shot " + mark.string() + "\n";
        args.insert(args.end(), {"--headless", "--frames", "100000000", "--dump", dump.string(), "--script",
                                 game.script("end.txt", text)});
        const pid_t pid = game.start(args);
        if (!waitForFile(mark)) {
            game.stop(pid);
            ADD_FAILURE() << "the run never reached frame " << frame;
            return -1;
        }
        return GameProcess::signalAndWait(pid, signal);
    }

    nlohmann::json later(const std::vector<std::string>& extra = {}) {
        const fs::path file = game.scratch("later.json");
        std::vector<std::string> args{"--headless", "--no-pixels", "--frames", "3", "--dump", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(game.run(args).exitCode, 0);
        return GameProcess::readDump(file);
    }
};

TEST_F(Ending, ASignalInALevelStoresItAndALaterStartResumesTheSameBoard) {
    ASSERT_EQ(signalAfter(400, SIGTERM, {"--seed", "3", "--level", "1", "--autoplay"}), 0);
    const nlohmann::json ended = GameProcess::readDump(dump);
    ASSERT_EQ(ended["g_scene"], SCENE_MATCH3);
    EXPECT_GT(ended["autoplay"]["moves"].get<int>(), 0);
    const nlohmann::json stored = ended["players"][1];
    ASSERT_EQ(stored["isResume"], 1);
    EXPECT_EQ(stored["resumeLevel"], 1);

    const nlohmann::json resumed = later({"--level", "1"});
    const nlohmann::json player = resumed["players"][1];
    EXPECT_EQ(player["LevelPoints"], stored["resumePoints"]);
    EXPECT_EQ(player["time"], stored["resumeTime"]);
    int items = 0;
    for (const nlohmann::json& item : resumed["sceneMatch3"]["items"]) {
        const int slot = item["slot"];
        EXPECT_EQ(item["_itemA"], stored["resumeItemA"][slot]) << "item " << slot;
        EXPECT_EQ(item["_itemX"].get<float>(), stored["resumeItemX"][slot].get<float>()) << "item " << slot;
        ++items;
    }
    EXPECT_GT(items, 40);
}

// The won level is recorded as the summary's "ok" would record it.
TEST_F(Ending, ASignalDuringTheWinSummaryKeepsTheWin) {
    const std::vector<std::string> play{"--seed", "3", "--level", "1", "--autoplay"};
    std::vector<std::string> whole = play;
    whole.insert(whole.end(), {"--headless", "--frames", "30000", "--dump", dump.string()});
    ASSERT_EQ(game.run(whole).exitCode, 0);
    const int winFrame = GameProcess::readDump(dump)["autoplay"]["winFrame"];
    ASSERT_GT(winFrame, 0);

    ASSERT_EQ(signalAfter(winFrame + 60, SIGTERM, play), 0);
    EXPECT_GT(GameProcess::readDump(dump)["sceneMatch3"]["_winrun"].get<int>(), 0) << "ended during the summary";
    const nlohmann::json player = later()["players"][1];
    EXPECT_EQ(player["Level"], 2);
    EXPECT_EQ(player["StoryLevel"], 2);
    EXPECT_EQ(player["isResume"], 0);
}

// SIGINT in the main menu, SIGTERM in the name entry, SIGHUP on the roadmap: each ends the
// game saved and with code 0.
TEST_F(Ending, EachSignalEndsEveryFrontSceneSaved) {
    ASSERT_EQ(signalAfter(MENU + 20, SIGINT, {"--seed", "3"}), 0);
    EXPECT_EQ(GameProcess::readDump(dump)["g_scene"], SCENE_MAINMENU);
    EXPECT_TRUE(fs::exists(game.saveFolder() / "settings.txt"));

    ASSERT_EQ(signalAfter(MENU + 60, SIGTERM, {"--seed", "3"},
                          std::to_string(MENU + 10) + " click 905 666\n" + std::to_string(MENU + 40) + " type Ann\n"),
              0);
    EXPECT_EQ(GameProcess::readDump(dump)["popupHandler"]["State"], POPUP_NEWPLAYER);

    // A player with a level to resume (stored by a focus loss): Start, then "resume" leads to
    // the roadmap.
    ASSERT_EQ(game.run({"--headless", "--no-pixels", "--level", "2", "--frames", "300", "--script",
                        game.script("leave.txt", "200 focus lost\n")})
                  .exitCode,
              0);
    ASSERT_EQ(
        signalAfter(MENU + 120, SIGHUP, {"--seed", "3"},
                    std::to_string(MENU + 10) + " click 905 666\n" + std::to_string(MENU + 40) + " click 617 484\n"),
        0);
    EXPECT_EQ(GameProcess::readDump(dump)["g_scene"], SCENE_ROADMAP);
    EXPECT_EQ(later()["players"][1]["resumeLevel"], 2) << "the interrupted level kept";
}

// The check for a display fails, and says so, where there is none to be had.
TEST_F(Ending, AWindowedStartWithoutADisplaySaysSoAndFails) {
    game.setEnvironment("DISPLAY", ":7391");
    game.setEnvironment("SDL_AUDIODRIVER", "dummy");
    GameResult result = game.run({"--frames", "5"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.errorOutput.find("System does not support"), std::string::npos) << result.errorOutput;
    EXPECT_EQ(game.run({"--headless", "--no-pixels", "--frames", "5"}).exitCode, 0) << "the lock was let go";
}

}  // namespace
