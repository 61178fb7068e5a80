// The campaign player: one step per frame, chosen from the scene and the dialog on screen.
#include "app/campaign_player.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/globals.h"
#include "match3/scene_match3.h"
#include "persist/config.h"
#include "persist/player.h"
#include "platform/platform.h"
#include "scenes/roadmap.h"
#include "scenes/story.h"
#include "ui/holo_button.h"
#include "ui/player_entry.h"
#include "ui/popup.h"
#include "ui/scene.h"
#include "ui/scene_handler.h"

namespace {

constexpr int START_X = 905, CHAMPIONS_X = 355, MENU_ROW_Y = 666;  // the main menu's holo buttons
constexpr int OPTIONS_BUTTON = 3;
constexpr int MENU_BUTTON_X = 937, MENU_BUTTON_Y = 29;
constexpr int NEWGAME_X = 407, YES_X = 417, QUIT_OK_X = 617, QUESTION_Y = 484;
constexpr int NAME_OK_X = 612;
constexpr int CHAMPIONS_CLOSE_X = 707;
constexpr int HELP_OK_X = 512, HELP_OK_Y = 586;  // the roadmap help's "ok"
constexpr int OPTIONS_OK_X = 662, OPTIONS_OK_Y = 594;
constexpr int VOLUME_STEPS = 3;  // slider steps the sound volume is raised by
constexpr int NEXT_ARROW_X = 900, ARROW_Y = 710;
constexpr int PLAY_X = 512, PLAY_Y = 580;
constexpr int EXIT_X = 417, EXIT_Y = 454;  // the in-game menu's "exit"
constexpr int HALF_WAY_FRAME = 600;        // a level is left this long after its start
constexpr int SHORT_HALF_WAY_FRAME = 300;  // sooner in a short campaign, whose fifth level may end first
constexpr int ROADMAP_SETTLED = 30;        // past the frame the roadmap help opens on
const std::string PLAYER_NAME = "Autoplay";
constexpr int LETTER_OK = 13;  // the letter grid's "ok" tile

bool fadeRuns() { return sceneHandler.FaderDir == FADER_DIR_OUT; }

void add(AutoPlayReport& sum, const AutoPlayReport& report) {
    sum.moves += report.moves;
    sum.powerUps += report.powerUps;
    sum.meteors += report.meteors;
    sum.pointerEvents += report.pointerEvents;
}

bool letterGridShown() {
    const std::vector<FocusTarget> targets = focusTargets();
    return std::any_of(targets.begin(), targets.end(), [](const auto& t) { return t.kind == TargetKind::Letter; });
}

// The sound volume's slider among the options dialog's targets.
std::optional<FocusTarget> soundSlider() {
    for (const FocusTarget& target : focusTargets())
        if (target.kind == TargetKind::Slider && target.value == &config.soundlaut) return target;
    return std::nullopt;
}

}  // namespace

AutoPlayReport TCampaignPlayer::report() const {
    AutoPlayReport sum = earlierLevels_;
    if (levelPlayer_) add(sum, levelPlayer_->report());
    sum.pointerEvents += input_.pointerEvents();
    return sum;
}

void TCampaignPlayer::frame() {
    if (g_scene != lastScene_) {
        lastScene_ = g_scene;
        if (g_scene == SCENE_MATCH3) {
            if (levelPlayer_) add(earlierLevels_, levelPlayer_->report());
            levelPlayer_.emplace(sceneMatch3, input_.mode());
        }
        if (g_scene == SCENE_ROADMAP) visits_ += 1;
    }
    if (input_.releaseHeld()) return;
    if (fadeRuns() && g_scene != SCENE_MATCH3) return;
    switch (g_scene) {
        case SCENE_MAINMENU: mainMenu(); break;
        case SCENE_STORY: story(); break;
        case SCENE_ROADMAP: roadmap(); break;
        case SCENE_MATCH3: level(); break;
        default: break;
    }
}

bool TCampaignPlayer::dialogOpen(int state) const {
    return popupHandler.State == state && popupHandler.runtime == POPUP_OPEN;
}

bool TCampaignPlayer::stopLevelReached() const { return untilLevel_ > 0 && currentPlayer().StoryLevel > untilLevel_; }

// A name for the first player, then "new game"; once the story is over (and for a short
// campaign the options visited), a look at the champions and the quit question.
void TCampaignPlayer::mainMenu() {
    if (dialogOpen(POPUP_CHAMP)) {
        championsSeen_ = true;
        input_.confirm(CHAMPIONS_CLOSE_X, floatToInt(384 - popupHandler.imgPopupMedium.H / 2 + 40));
    } else if (dialogOpen(POPUP_NEWPLAYER)) {
        enterName();
    } else if (dialogOpen(POPUP_RESUME)) {
        input_.press(NEWGAME_X, QUESTION_Y);
    } else if (dialogOpen(POPUP_NEWGAME)) {
        input_.press(YES_X, QUESTION_Y);
    } else if (dialogOpen(POPUP_OPTIONS)) {
        raiseVolume();
    } else if (dialogOpen(POPUP_QUIT)) {
        input_.confirm(QUIT_OK_X, QUESTION_Y);
    } else if (popupHandler.runtime == 0) {
        const THoloButton& options = mainMenuHoloButtons[OPTIONS_BUTTON];
        if (!campaignDone_)
            input_.press(START_X, MENU_ROW_Y);
        else if (untilLevel_ > 0 && !volumeRaised_)
            input_.press(options.x, options.y);
        else if (!championsSeen_)
            input_.press(CHAMPIONS_X, MENU_ROW_Y);
        else
            input_.back(MENU_BUTTON_X, MENU_BUTTON_Y);
    }
}

// Typed characters, then, once the entry shows the whole name, Enter (keys and pads steer to
// its "ok"). A pad presses the letter grid's tiles one by one, in capitals as the grid has them,
// and its "ok" tile; an entry without the grid takes typed characters from it too.
void TCampaignPlayer::enterName() {
    if (input_.mode() == InputMode::Pad && letterGridShown()) {
        typeOnLetterGrid();
    } else if (nameTyped_ == 0) {
        injectText(PLAYER_NAME);
        nameTyped_ = int(PLAYER_NAME.size());
    } else if (players[size_t(nameEntrySlot())].Name == toString16(PLAYER_NAME)) {
        input_.confirm(NAME_OK_X, QUESTION_Y);
    }
}

void TCampaignPlayer::typeOnLetterGrid() {
    if (size_t(nameTyped_) < PLAYER_NAME.size()) {
        const int letter = std::toupper(static_cast<unsigned char>(PLAYER_NAME[size_t(nameTyped_)]));
        if (input_.pressTarget(TargetKind::Letter, letter)) nameTyped_ += 1;
    } else {
        input_.pressTarget(TargetKind::Letter, LETTER_OK);
    }
}

// The sound volume goes up by a few steps of its slider, and "ok" keeps it: keys and pads tap
// Right on the focused knob, the mouse drags the knob as far. Escape (a pad's B) answers the
// dialog as its "ok" does, which the arrows do not reach.
void TCampaignPlayer::raiseVolume() {
    std::optional<FocusTarget> slider = soundSlider();
    if (!wantedVolume_ && slider) wantedVolume_ = std::min(slider->high, *slider->value + VOLUME_STEPS * slider->step);
    if (!wantedVolume_) return;
    if (config.soundlaut >= *wantedVolume_) {
        volumeRaised_ = true;
        input_.back(OPTIONS_OK_X, OPTIONS_OK_Y);
    } else if (slider) {
        input_.slide(floatToInt(slider->x), floatToInt(slider->y), *wantedVolume_ - config.soundlaut);
    }
}

void TCampaignPlayer::story() {
    if (sceneStory._page == sceneStory._numpages) campaignDone_ = true;
    if (popupHandler.runtime == 0) input_.press(NEXT_ARROW_X, ARROW_Y);
}

// The help of a new campaign is confirmed; then every other visit takes the glowing point and
// "play", the others the start button (which prefers a suspended level).
// A short campaign past its last level goes back to the main menu.
void TCampaignPlayer::roadmap() {
    if (dialogOpen(POPUP_ROADMAPHELP)) {
        input_.confirm(HELP_OK_X, HELP_OK_Y);
    } else if (dialogOpen(POPUP_STAGE)) {
        input_.press(PLAY_X, PLAY_Y);
    } else if (popupHandler.runtime == 0 && sceneRoadmap._runtime > ROADMAP_SETTLED) {
        const TSpieler& player = currentPlayer();
        const int furthest = player.StoryLevel;
        if (stopLevelReached()) {
            campaignDone_ = true;
            input_.back(MENU_BUTTON_X, MENU_BUTTON_Y);
        } else if (visits_ % 2 == 0 && player.isResume == 0 && furthest >= 1 && furthest <= ROADMAP_LEVELS) {
            input_.press(floatToInt(sceneRoadmap._LevelPointX[size_t(furthest)]),
                         floatToInt(sceneRoadmap._LevelPointY[size_t(furthest)]));
        } else {
            input_.press(roadmapHoloButton.x, roadmapHoloButton.y);
        }
    }
}

void TCampaignPlayer::level() {
    if (leaveHalfWay()) return;
    if (levelPlayer_) levelPlayer_->frame();
}

// One level of every chapter, the fifth or, when that one is won too soon, the next, is left
// once through the menu's "exit" while it runs and resumed from the roadmap.
bool TCampaignPlayer::leaveHalfWay() {
    const TSpieler& player = currentPlayer();
    const int chapter = (player.Level - 1) / 10 + 1;
    const int game = (player.Level - 1) % 10 + 1;
    const bool due = game >= 5 && leftHalfWay_.count(chapter) == 0;
    if (dialogOpen(POPUP_INGAME) && due) {
        if (!input_.press(EXIT_X, EXIT_Y)) return true;
        leftHalfWay_.insert(chapter);
        diagLog(u"Autoplay verlaesst Level " + intToString(player.Level) + u" zur Haelfte");
        return true;
    }
    if (popupHandler.State == POPUP_INGAME) return true;  // opening: wait for it
    const vexaTSceneMatch3& board = sceneMatch3;
    const int halfWay = untilLevel_ > 0 ? SHORT_HALF_WAY_FRAME : HALF_WAY_FRAME;
    if (!due || board._runtime < halfWay || board._winrun != 0 || popupHandler.runtime != 0 || g_pause != -1)
        return false;
    input_.openMenu(MENU_BUTTON_X, MENU_BUTTON_Y);
    return true;
}
