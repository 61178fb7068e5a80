// The options dialog and the dialogs it shares a file or a pattern with: the sliders and check
// boxes, closing, the credits, the champion table and the resume and new-game questions.
#include <gtest/gtest.h>

#include "ui/dialog_fixture.h"
#include "ui/focus_check.h"
#include "ui/sound_handler.h"

namespace {

// Counts the calls to the full-screen toggle. It is reset and linked in `SetUp` and unlinked in
// `TearDown`, so no other test reaches this function.
int toggles = 0;
void countToggle() { toggles += 1; }

class OptionsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        toggles = 0;
        linkFullScreenToggle(countToggle);
    }
    void TearDown() override {
        linkFullScreenToggle(nullptr);
        DialogTest::TearDown();
    }

    // Holds the left button on the knob of the music row (y 292) and moves to x, one frame each.
    static void dragMusicKnob(float x) {
        // The knob sits at x 372 + `config.musiklautsoll`, for example 512 for 140. One frame
        // presses on the knob and the next frame moves the pointer with the button still held.
        pointTo(372 + float(config.musiklautsoll), 292);
        input._MausDownLeft = 1;
        popupHandler.ingameScreenMainmenu_show();
        pointTo(x, 292);
        popupHandler.ingameScreenMainmenu_show();
    }
};

// Enter is held from the start. For the 14 frames of opening it neither closes the dialog nor
// saves. On the 15th frame the dialog is open, and the same held Enter closes it and writes
// settings.txt.
TEST_F(OptionsTest, EnterHeldWhileOpeningClosesAndSavesAsSoonAsTheDialogIsOpen) {
    popupHandler.pop(POPUP_OPTIONS);
    input._Enter = 1;
    for (int frame = 1; frame < 15; ++frame) popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 1);
    EXPECT_FALSE(savedFile("settings.txt"));
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN);
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_TRUE(savedFile("settings.txt"));
}

TEST_F(OptionsTest, KnobsCheckBoxesAndButtonsAreAllReachableByTheKeys) {
    openFully(POPUP_OPTIONS);
    drawFocusFrame();  // the frames of opening offered their targets too
    popupHandler.ingameScreenMainmenu_show();
    // The options offer at least seven targets, and every one of them must be reachable by the
    // arrows from the first.
    expectEveryTargetReachable(7);
}

// Dragging to x 950 would put the knob at 950 − 372 = 578, so the value is held at the track's
// end, 280. One `sounds()` call moves `config.musiklaut` from 140 to 145.
TEST_F(OptionsTest, KnobDraggedPastTheTrackStaysWithinItAndTheMusicFollows) {
    openFully(POPUP_OPTIONS);
    config.musiklaut = config.musiklautsoll = 140;
    dragMusicKnob(950);
    EXPECT_EQ(g_sliderMusic, 1);
    EXPECT_EQ(g_sliderSound, 0);
    EXPECT_EQ(config.musiklautsoll, 280);
    soundHandler.sounds();
    EXPECT_EQ(config.musiklaut, 145) << "the music glides towards the new volume";

    // x 20 lies before the track's start at 372, so the value is held at 0 even though the pointer
    // has left the row.
    pointTo(20, 200);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(config.musiklautsoll, 0) << "the drag goes on off the row";
    pointTo(500, 384);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(config.soundlaut, 210) << "the effect knob does not start while the music knob is dragged";

    // Letting go of the button ends the drag; after that, the music knob no longer follows the
    // pointer.
    input._MausDownLeft = 0;
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(g_sliderMusic, 0);
    pointTo(300, 292);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(config.musiklautsoll, 128);

    // An out-of-range `config.soundlaut` set outside the dialog is brought back to the same top of
    // 280.
    config.soundlaut = 999;
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(config.soundlaut, 280) << "a volume from elsewhere is clamped on the next frame";
}

// Only one frame of opening runs, so every click here lands while the dialog is still opening. The
// check box at (442, 484) takes a click 19 pixels off its centre in both directions, but not one
// 20 pixels off in x.
TEST_F(OptionsTest, CheckBoxesActWhileTheDialogOpensButNotWhilePausedOrDragging) {
    g_currentPlayer = 1;
    mousePointer._useGFXPointer = 1;
    popupHandler.pop(POPUP_OPTIONS);
    popupHandler.ingameScreenMainmenu_show();
    clickOnce(302, 434);
    clickOnce(552, 434);
    clickOnce(442 + 19, 484 - 19);
    EXPECT_LT(popupHandler.runtime, POPUP_OPEN);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(players[1].isHelp, 1);
    EXPECT_EQ(mousePointer._useGFXPointer, 0);

    clickOnce(442 + 20, 484);
    EXPECT_EQ(mousePointer._useGFXPointer, 0) << "20 pixels off the centre is outside";
    // Two cases must leave the boxes unchanged: a click while `g_pause` is 1, and a press while
    // `g_sliderSound` marks an effect drag in progress.
    g_pause = 1;
    clickOnce(302, 434);
    EXPECT_EQ(toggles, 1) << "the click that ends the pause screen does not switch back";
    g_pause = -1;
    g_sliderSound = 1;
    input._MausDownLeft = 1;
    clickOnce(552, 434);
    EXPECT_EQ(players[1].isHelp, 1);

    g_currentPlayer = -1;
    clickOnce(552, 434);
    EXPECT_EQ(players[0].isHelp, 0) << "help needs a current player";
    // Puts the pointer mode back, since the test switched it off through the check box.
    mousePointer.enableGFXMode();
}

// The credits button at (362, 594) replaces the options with the credits, which start again at
// runtime 1. Escape does nothing while they open and closes them once they are open.
TEST_F(OptionsTest, CreditsComeFromTheOptionsAndCloseWhenOpen) {
    openFully(POPUP_OPTIONS);
    clickOnce(362, 594);
    EXPECT_EQ(popupHandler.State, POPUP_CREDITS);
    EXPECT_EQ(popupHandler.runtime, 1) << "the credits open with their own phase";
    input._Escape = 1;
    frame();
    EXPECT_EQ(popupHandler.direction, 1);
    while (popupHandler.runtime < POPUP_OPEN) frame();
    input._Escape = 1;
    frame();
    EXPECT_EQ(popupHandler.direction, 2);
    // The credits text must begin at or below the small dialog's top plus 20 plus the header
    // font's height.
    EXPECT_GE(creditsTextTop(), 384 - popupHandler.imgPopupSmall.H / 2 + 20 + float(fontHeader.GetFontHeight()))
        << "the text starts below the title";
}

// An empty profile slot (no name, level 1) is no champion: its row shows dashes too.
TEST_F(OptionsTest, ChampionRowsWithoutLevelOrNameShowDashes) {
    // Slot 1 gets a long name, and slots 2 and 3 get story levels 0 and 1.
    name(1, u"Maximilianus", 900, 3);
    players[2].StoryLevel = 0;
    players[3].StoryLevel = 1;
    openFully(POPUP_CHAMP);
    cls();
    frame();
    Pixmap screen = grabBackBuffer();
    // Looks for a bright red pixel in the x range of row n; row n starts at y 290 plus n − 1
    // text-font heights.
    auto litIn = [&](int left, int right, int row) {
        int top = 290 + (row - 1) * fontText.GetFontHeight();
        for (int y = top; y < top + fontText.GetFontHeight(); ++y)
            for (int x = left; x < right; ++x)
                if (screen.at(x, y).r > 200) return true;
        return false;
    };
    EXPECT_TRUE(litIn(420, 480, 1)) << "the first row holds the long name";
    EXPECT_FALSE(litIn(420, 480, 2));
    EXPECT_TRUE(litIn(358, 378, 2)) << "dashes centred on the name column";
    EXPECT_TRUE(litIn(644, 664, 2));
    EXPECT_TRUE(litIn(687, 707, 2));
    input._Enter = 1;
    frame();
    EXPECT_EQ(popupHandler.direction, 2);
}

// Resuming at level 7 sets `players[1].Level` and leads to fader show 13.
TEST_F(OptionsTest, ResumeGoesToTheStoryOrTheRoadmapAndNewGameAnswersNoWithEnter) {
    g_currentPlayer = 1;
    players[1].isResume = 1;
    players[1].resumeLevel = 7;
    openFully(POPUP_RESUME);
    clickOnce(617, 484);
    EXPECT_EQ(players[1].Level, 7);
    EXPECT_EQ(sceneHandler.FaderShow, 13) << "level 7 opens no story page";
    // Level 11 opens a story page: shown while the level is still due, not once it was begun.
    for (int interrupted : {1, 0}) {
        // Put back to `FADER_DIR_IN` before each opening, the state the fixture's `SetUp` starts
        // from.
        sceneHandler.FaderDir = FADER_DIR_IN;
        players[1].Level = players[1].resumeLevel = 11;
        players[1].isResume = interrupted;
        openFully(POPUP_RESUME);
        clickOnce(617, 484);
        EXPECT_EQ(sceneHandler.FaderShow, interrupted == 1 ? 13 : 14) << interrupted;
    }

    sceneHandler.FaderDir = FADER_DIR_IN;
    openFully(POPUP_RESUME);
    // The button at (407, 484) swaps the resume question for the new-game question, which arrives
    // fully open.
    clickOnce(407, 484);
    EXPECT_EQ(popupHandler.State, POPUP_NEWGAME);
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN);
    input._Enter = 1;
    frame();
    EXPECT_EQ(popupHandler.State, POPUP_RESUME) << "Enter answers no";

    // Saying yes at (417, 484) resets the level to 1 despite the points and level set here, clears
    // `isResume`, and leads to 14.
    players[1].StoryPoints = 4000;
    players[1].Level = 30;
    clickOnce(407, 484);
    clickOnce(417, 484);
    EXPECT_EQ(players[1].Level, 1);
    EXPECT_EQ(players[1].isResume, 0);
    EXPECT_EQ(sceneHandler.FaderShow, 14) << "a new game starts with the story";
}

}  // namespace
