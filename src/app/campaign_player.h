// The built-in player of --autoplay without --level: it plays the whole campaign through the
// front end as a person would, by the pointer, the keys and typed characters alone, or by the
// keys alone, or by a pad. It waits out the intro and the load screen, makes a player, answers
// "new game", reads the story pages, goes to each level by the roadmap (by the glowing point and
// "play", or by the start button), plays it with the level player, leaves one level of every
// chapter half-way through the in-game menu's "exit" and resumes it, and after the last page
// (or the level it was told to stop after) looks at the champions and quits through the quit
// question.
#pragma once

#include <optional>
#include <set>

#include "app/auto_input.h"
#include "app/autoplay.h"

class TCampaignPlayer {
public:
    // `untilLevel` ends the campaign once that level is won (0: after the last one); such a
    // short campaign also raises the sound volume in the options dialog on its way out.
    explicit TCampaignPlayer(InputMode mode = InputMode::Mouse, int untilLevel = 0)
        : input_(mode), untilLevel_(untilLevel) {}

    // Called by the shell once per frame, just before the input poll.
    void frame();
    // What it did in all its levels, and the pointer input it injected itself; for --dump.
    AutoPlayReport report() const;

private:
    bool dialogOpen(int state) const;
    bool stopLevelReached() const;
    void mainMenu();
    void enterName();
    void typeOnLetterGrid();
    void raiseVolume();
    void story();
    void roadmap();
    void level();
    bool leaveHalfWay();

    AutoInput input_;
    int untilLevel_;
    int nameTyped_ = 0;  // characters of the name typed so far
    bool campaignDone_ = false;
    bool championsSeen_ = false;
    bool volumeRaised_ = false;
    std::optional<int> wantedVolume_;
    int lastScene_ = 0;
    int visits_ = 0;             // roadmap visits, to choose between point and start button
    std::set<int> leftHalfWay_;  // chapters whose level has been left through "exit"
    std::optional<TAutoPlayer> levelPlayer_;
    AutoPlayReport earlierLevels_;  // the reports of the level players before the current one
};
