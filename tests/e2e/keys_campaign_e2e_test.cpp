// The start of the campaign played by the built-in player with the keys alone and with a pad
// alone, from the plain start: the name entry, "new game", the story pages, the roadmap and its
// preview, the first levels (one left through the in-game menu and resumed, meteors shot, a
// power-up used), the sound volume raised in the options dialog and the quit question. The
// saves must come out as the same short campaign by the mouse leaves them, and the player must
// not have injected any pointer input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace {

// Far more frames than the levels take by keys (a level by the mouse takes about 1,000); a
// stuck run stops here.
constexpr int FRAMES_PER_LEVEL = 6000;
// Meteors come by chance too rarely for a few levels: F8 calls one in every so many frames
// (in a level that runs), and the points of those hit buy the first power-up.
constexpr int METEOR_EVERY = 200;

struct ShortCampaign {
    int untilLevel = 0;
    GameResult result;
    nlohmann::json state;
    std::vector<std::string> settings;  // the lines of settings.txt
    int leftHalfWay = 0;                // levels left through the in-game menu's "exit"
    int meteorsHit = 0;                 // meteors whose rain fell
};

int count(const std::filesystem::path& file, const std::string& part) {
    std::ifstream lines(file);
    int found = 0;
    for (std::string line; std::getline(lines, line);) found += line.find(part) != std::string::npos;
    return found;
}

std::string meteorScript(int frames) {
    std::string script;
    for (int frame = METEOR_EVERY; frame < frames; frame += METEOR_EVERY) script += std::to_string(frame) + " tap f8\n";
    return script;
}

int frameBound(int untilLevel) { return FRAMES_PER_LEVEL * untilLevel; }

ShortCampaign playShortCampaign(const std::string& input, int untilLevel) {
    GameProcess game;
    std::filesystem::path dump = game.scratch("end.json"), trace = game.scratch("trace.txt");
    ShortCampaign run;
    run.untilLevel = untilLevel;
    const int frames = frameBound(untilLevel);
    run.result = game.run({"--headless", "--no-pixels", "--seed", "1", "--autoplay", "--input", input, "--until-level",
                           std::to_string(untilLevel), "--frames", std::to_string(frames), "--script",
                           game.script("meteors.txt", meteorScript(frames)), "--dump", dump.string(), "--trace",
                           trace.string()});
    if (run.result.exitCode != 0) return run;
    run.state = GameProcess::readDump(dump);
    std::ifstream settings(game.saveFolder() / "settings.txt");
    for (std::string line; std::getline(settings, line);) run.settings.push_back(line);
    run.leftHalfWay = count(trace, "zur Haelfte");
    run.meteorsHit = count(trace, "Meteor faellt auf");
    return run;
}

nlohmann::json currentProfile(const ShortCampaign& run) {
    const int slot = run.state["g_currentPlayer"];
    return slot >= 1 ? run.state["players"][slot] : nlohmann::json::object();
}

void expectEndedByTheQuitQuestion(const ShortCampaign& run) {
    ASSERT_EQ(run.result.exitCode, 0) << run.result.errorOutput;
    EXPECT_EQ(run.result.errorOutput.find("runtime error"), std::string::npos) << run.result.errorOutput;
    EXPECT_EQ(run.state["g_quit"], 1);
    EXPECT_LT(run.state["g_frame"].get<int>(), frameBound(run.untilLevel));
}

TEST(KeysCampaign, FiveLevelsByTheKeysAloneSaveWhatTheMouseSaves) {
    ShortCampaign keys = playShortCampaign("keys", 5);
    ShortCampaign mouse = playShortCampaign("mouse", 5);
    expectEndedByTheQuitQuestion(keys);
    expectEndedByTheQuitQuestion(mouse);
    if (HasFatalFailure()) return;
    const nlohmann::json& report = keys.state["autoplay"];
    EXPECT_EQ(report["pointerEvents"], 0);
    EXPECT_GT(mouse.state["autoplay"]["pointerEvents"].get<int>(), 0);
    EXPECT_GT(report["powerUps"].get<int>(), 0);
    EXPECT_GT(report["meteors"].get<int>(), 0);
    EXPECT_GT(keys.meteorsHit, 0) << "M shoots the meteor";
    EXPECT_EQ(keys.leftHalfWay, 1);

    const nlohmann::json profile = currentProfile(keys);
    EXPECT_EQ(profile["Name"], "Autoplay");
    EXPECT_EQ(profile["StoryLevel"], 6);
    EXPECT_EQ(profile["isResume"], 0);
    for (const char* field : {"Name", "StoryLevel", "Level", "isResume", "isStoryFinished"})
        EXPECT_EQ(profile[field], currentProfile(mouse)[field]) << field;
    ASSERT_EQ(keys.settings.size(), 6u);
    ASSERT_EQ(mouse.settings.size(), 6u);
    // The sixth line, the music's volume of the moment, is written but never read.
    for (size_t line = 0; line < 5; ++line) EXPECT_EQ(keys.settings[line], mouse.settings[line]) << "line " << line + 1;
    EXPECT_NE(keys.settings[2].substr(0, 3), "210") << "the sound volume changed";
}

TEST(KeysCampaign, TheFrontDoorAndTheFirstLevelByAPadAlone) {
    ShortCampaign pad = playShortCampaign("pad", 1);
    expectEndedByTheQuitQuestion(pad);
    if (HasFatalFailure()) return;
    EXPECT_EQ(pad.state["autoplay"]["pointerEvents"], 0);
    EXPECT_EQ(currentProfile(pad)["Name"], "AUTOPLAY") << "by the letter grid's capitals";
    EXPECT_EQ(currentProfile(pad)["StoryLevel"], 2);
}

}  // namespace
