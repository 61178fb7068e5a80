// The popup handler's phases, opening a dialog, the framed box, the level's menu and the
// quit question; also writes review screenshots of both dialogs and the pause box.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "app/subsystem_hooks.h"
#include "match3/scene_match3.h"
#include "persist/config.h"
#include "persist/player.h"
#include "ui/buttons.h"
#include "ui/interface_fixture.h"
#include "ui/sound_handler.h"

namespace {

// A popup whose quit question only counts the frames it is drawn.
class CountingPopup : public vexaTPopup {
public:
    int show_quit() override {
        shown += 1;
        return 0;
    }
    int shown = 0;
};

class PopupTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        savedConfig = config;
    }
    void TearDown() override {
        config = savedConfig;
        resetPlayers();
        InterfaceTest::TearDown();
    }

    // Makes slot 1 the current player with its profile file in the test folder.
    String currentPlayerFile() {
        g_currentPlayer = 1;
        players[1].url = file("players1.ppp");
        return players[1].url;
    }

    static bool anyPixelLit(int top, int bottom) {
        Pixmap screen = grabBackBuffer();
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const Rgba& p = screen.at(x, y);
                if (p.r + p.g + p.b > 400) return true;
            }
        }
        return false;
    }

    TConfig savedConfig;
};

// Opening counts runtime up one per frame from the 1 that pop sets, so after 15 frames it is 16,
// and the 16th frame sets POPUP_OPEN. Closing then counts down from 15 to 0 in 16 frames. The 16
// opening and 16 closing frames make shown reach 32.
TEST_F(PopupTest, OpeningAndClosingTakeFifteenFramesEachAndDrawTheDialogThroughout) {
    CountingPopup popup;
    popup.pop(POPUP_QUIT);
    EXPECT_EQ(popup.runtime, 1);
    EXPECT_EQ(popup.direction, 1);
    EXPECT_EQ(popup.State, POPUP_QUIT);
    for (int frame = 1; frame <= 15; ++frame) {
        popup.ingameScreenMainmenu_show();
        EXPECT_EQ(popup.runtime, frame + 1);
    }
    // The 16th frame ends the opening phase, and the dialog is still drawn in it, which is why
    // shown equals 16 here.
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.runtime, POPUP_OPEN);
    EXPECT_EQ(popup.shown, 16);

    // A pending pause is set first so the test can see the end of the closing phase clear it to
    // -1.
    g_pause = 1;
    popup.direction = 2;
    for (int frame = 1; frame <= 15; ++frame) {
        popup.ingameScreenMainmenu_show();
        EXPECT_EQ(popup.runtime, 16 - frame);
    }
    EXPECT_EQ(g_pause, 1);
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.runtime, 0);
    EXPECT_EQ(g_pause, -1) << "closing a dialog ends a pending pause";
    EXPECT_EQ(popup.State, POPUP_QUIT) << "State falls back only on the next frame";
    EXPECT_EQ(popup.shown, 32) << "drawn in the frame the closing phase ends too";
    // The frame after runtime reaches 0 only resets State; it draws nothing, so shown stays at 32.
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.State, 0);
    EXPECT_EQ(popup.shown, 32);
}

// At 28 fps the phase steps as usual, so one frame takes runtime from 1 to 2. At 27 fps the next
// frame jumps straight to POPUP_OPEN while still drawing, so shown is 2.
TEST_F(PopupTest, BelowTwentyEightFramesPerSecondPhasesEndAtOnce) {
    CountingPopup popup;
    g_fps = 28;
    popup.pop(POPUP_QUIT);
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.runtime, 2);

    g_fps = 27;
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.runtime, POPUP_OPEN);
    EXPECT_EQ(popup.shown, 2);
    popup.direction = 2;
    g_pause = 1;
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.runtime, 15) << "the closing phase starts as usual";
    popup.ingameScreenMainmenu_show();
    // With the rate still at 27, the closing phase jumps from 15 to 0 in one frame and skips the
    // draw, so shown stays at 3.
    EXPECT_EQ(popup.runtime, 0);
    EXPECT_EQ(g_pause, -1);
    EXPECT_EQ(popup.shown, 3) << "a closing phase ended at once draws nothing";
    popup.ingameScreenMainmenu_show();
    EXPECT_EQ(popup.State, 0);
}

// soundplaying is zeroed so the SOUND_POPUP flag can only come from this pop. A soundlaut of 210
// lies above the level at which effects are muted.
TEST_F(PopupTest, PopOfAnIdWithoutDialogPlaysTheSoundAndDrawsNothing) {
    soundHandler.init_sound();
    soundHandler.soundplaying.fill(0);
    config.soundlaut = 210;
    g_sliderSound = g_sliderMusic = 1;
    openFully(POPUP_QUIT);
    popupHandler.pop(POPUP_MAP);
    EXPECT_EQ(soundHandler.soundplaying[SOUND_POPUP], 1);
    EXPECT_EQ(g_sliderSound, 0);
    EXPECT_EQ(g_sliderMusic, 0);
    // The quit dialog was fully open, so runtime going back to 1 shows that pop restarts the
    // opening phase rather than keeping POPUP_OPEN.
    EXPECT_EQ(popupHandler.runtime, 1) << "replacing a dialog restarts the opening phase";
    cls();
    // Twenty frames are more than the 16 that opening needs. The whole cleared screen (rows 0 to
    // 767) must stay dark, because POPUP_MAP has no dialog to draw.
    for (int frame = 1; frame <= 20; ++frame) popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN);
    EXPECT_EQ(popupHandler.State, POPUP_MAP);
    EXPECT_FALSE(anyPixelLit(0, 768));
    // The handler's music is stopped so nothing keeps playing into later tests.
    soundHandler.stop_music();
}

TEST_F(PopupTest, QuitQuestionSavesTheSettingsBeforeItOpens) {
    config.url = file("settings.txt");
    popupHandler.pop(POPUP_OPTIONS);
    // Opening the options dialog does not write the settings file; only the quit pop below does.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.txt"));
    popupHandler.pop(POPUP_QUIT);
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.txt"));
}

TEST_F(PopupTest, ASecondQuitRequestChangesNothingAndOneDuringAFadeOutWaitsForItsEnd) {
    openFully(POPUP_QUIT);
    popupHandler.pop(POPUP_QUIT);
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN) << "not opened again";
    // runtime is reset to 0 so that a pop made during the fade-out is seen to wait rather than to
    // restart the opening.
    popupHandler.runtime = 0;
    g_scene = SCENE_MAINMENU;
    sceneHandler.fade_out(SCENE_ROADMAP, 0, 0);
    popupHandler.pop(POPUP_QUIT);
    // Two requests during the fade still lead to a single opening once the fade-in starts.
    popupHandler.pop(POPUP_QUIT);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.runtime, 0) << "not while fading out";
    sceneHandler.fade_in();  // the next scene's Prepare
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.State, POPUP_QUIT);
    // The deferred pop sets runtime to 1 and the same frame steps it to 2, after which quitPending
    // is cleared.
    EXPECT_EQ(popupHandler.runtime, 2);
    EXPECT_FALSE(popupHandler.quitPending);
}

TEST_F(PopupTest, HelpTheGameOpensByItselfOpensOncePerPlayerAndRun) {
    g_currentPlayer = 1;
    players[1].isHelp = 1;
    // popHelpOnce returns true only when it opens the page: once per page for each player in a
    // slot. Renaming the slot counts as a new player, and isHelp 0 blocks the page.
    EXPECT_TRUE(popupHandler.popHelpOnce(POPUP_INSTRUCTIONS, 1));
    EXPECT_FALSE(popupHandler.popHelpOnce(POPUP_INSTRUCTIONS, 1));
    EXPECT_TRUE(popupHandler.popHelpOnce(POPUP_INSTRUCTIONS, 2)) << "another page";
    players[1].Name = u"Bo";  // a new player in the slot
    EXPECT_TRUE(popupHandler.popHelpOnce(POPUP_INSTRUCTIONS, 1));
    g_currentPlayer = 2;
    players[2].isHelp = 0;
    EXPECT_FALSE(popupHandler.popHelpOnce(POPUP_ROADMAPHELP, 0)) << "help switched off";
    players[2].isHelp = 1;
    EXPECT_TRUE(popupHandler.popHelpOnce(POPUP_ROADMAPHELP, 0));
    EXPECT_EQ(popupHandler.State, POPUP_ROADMAPHELP);
}

TEST_F(PopupTest, BoxOfUnknownSizeDrawsOnlyTheShadeAndTheTitleAtTheTop) {
    // The title is taken to fill at most one header-font line, so anyPixelLit checks only that
    // band.
    int titleHeight = fontHeader.GetFontHeight();
    popupHandler.box(4, u"MENU", 0);
    Pixmap screen = grabBackBuffer();
    // Size 4 has no frame, so the screen centre matches the shaded corner at (20, 740), and the
    // title lands at the top of the screen.
    EXPECT_EQ(screen.at(512, 384), screen.at(20, 740)) << "no frame at the centre";
    EXPECT_TRUE(anyPixelLit(0, titleHeight));

    cls();
    popupHandler.box(POPUP_SIZE_SMALL, u"MENU", 0);
    screen = grabBackBuffer();
    EXPECT_NE(screen.at(512, 384), screen.at(20, 740));
    EXPECT_FALSE(anyPixelLit(0, titleHeight));
    // The small frame is centred at y 384 and its title sits 20 pixels below the frame's top. For
    // a frame 300 pixels high, the title would start at 384 - 150 + 20 = 254.
    int titleTop = int(384 - popupHandler.imgPopupSmall.H / 2 + 20);
    EXPECT_TRUE(anyPixelLit(titleTop, titleTop + titleHeight));
}

TEST_F(PopupTest, MenuEscapeContinuesEvenWhileTheMenuOpens) {
    // Only one frame runs after pop, so the menu is still in its opening phase when Escape
    // arrives.
    popupHandler.pop(POPUP_INGAME);
    popupHandler.ingameScreenMainmenu_show();
    g_pause = 1;
    input._Escape = 1;
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_EQ(g_pause, -1);
    EXPECT_EQ(input._Escape, 0) << "Escape is consumed";
}

TEST_F(PopupTest, MenuContinueClosesAndLeaveStoresTheLevelAndFadesToTheRoadmap) {
    g_inputLayer = 2;
    openFully(POPUP_INGAME);
    // (607, 454) lies inside the resume button, which spans 527..687 by 423..459 in the review
    // test.
    clickAt(607, 454);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_EQ(input._MausFireLeft, 0);

    String profile = currentPlayerFile();
    players[1].Level = 7;
    g_scene = SCENE_MATCH3;
    sceneMatch3._winrun = 0;
    openFully(POPUP_INGAME);
    // (417, 454) lies inside the leave button (337..497 by 423..459). With _winrun at 0 the level
    // is stored for resuming, the profile is written, and a fade-out starts towards target 13.
    clickAt(417, 454);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(players[1].isResume, 1);
    EXPECT_EQ(players[1].resumeLevel, 7);
    EXPECT_TRUE(std::filesystem::exists(toUtf8(profile)));
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_OUT);
    EXPECT_EQ(sceneHandler.FaderShow, 13);
}

TEST_F(PopupTest, MenuOptionsSwitchesToTheOptionsInTheSamePhase) {
    g_inputLayer = 2;
    openFully(POPUP_INGAME);
    // (607, 374) lies inside the options button (527..687 by 343..379). Options takes over the
    // open menu's phase instead of popping a new dialog.
    clickAt(607, 374);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(input._MausFireLeft, 0) << "the click is consumed";
    EXPECT_EQ(popupHandler.State, POPUP_OPTIONS);
    EXPECT_EQ(popupHandler.runtime, POPUP_OPEN) << "no new opening phase";
}

TEST_F(PopupTest, QuitEscapeAndBackCloseOnlyWhenFullyOpen) {
    g_inputLayer = 2;
    popupHandler.pop(POPUP_QUIT);
    popupHandler.ingameScreenMainmenu_show();
    input._Escape = 1;
    // Escape is set on the second frame of the opening phase and is ignored, so direction stays 1.
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 1) << "Escape waits for the opening phase";
    openFully(POPUP_QUIT);
    // Escape is still set from above, and now that the dialog is fully open it closes it. FaderDir
    // stays FADER_DIR_IN, which shows that no scene fade was started.
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 2);
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_IN);

    input._Escape = 0;
    openFully(POPUP_QUIT);
    // (407, 484) lies inside the back button (327..487 by 466..502), which closes the dialog just
    // as Escape does.
    clickAt(407, 484);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(popupHandler.direction, 2);
}

TEST_F(PopupTest, QuitEnterSavesThePlayerAndFadesToTheEnd) {
    String profile = currentPlayerFile();
    openFully(POPUP_QUIT);
    input._Enter = 1;
    // Enter writes the current player's profile and starts a fade-out with target -999.
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_TRUE(std::filesystem::exists(toUtf8(profile)));
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_OUT);
    EXPECT_EQ(sceneHandler.FaderShow, -999);
}

// A win that completes behind the open menu is recorded by "exit", never stored for resuming.
TEST_F(PopupTest, MenuExitAfterAWinBehindItRecordsTheWin) {
    currentPlayerFile();
    // Level and StoryLevel start equal at 7. After the exit, Level is 8 both in memory and in the
    // profile read back from disk.
    players[1].Level = players[1].StoryLevel = 7;
    g_scene = SCENE_MATCH3;
    sceneMatch3._winrun = 30;
    sceneMatch3._winBonusPaid = 1;
    g_inputLayer = 2;
    openFully(POPUP_INGAME);
    clickAt(417, 454);
    popupHandler.ingameScreenMainmenu_show();
    EXPECT_EQ(players[1].isResume, 0);
    EXPECT_EQ(players[1].Level, 8);
    TSpieler saved;
    saved.SetURL(players[1].url);
    ASSERT_EQ(saved.LoadFromDisk(), 0);
    EXPECT_EQ(saved.Level, 8);
    EXPECT_EQ(saved.isResume, 0);
    // The match3 scene's win state is reset so the win does not leak into later tests.
    sceneMatch3.resetAll();
}

// Quitting while the summary waits saves the level as won, whether the question's "ok" is
// clicked or Enter is pressed.
TEST_F(PopupTest, QuitDuringTheSummarySavesTheWinWithEnterOrClick) {
    for (bool enter : {true, false}) {
        // Players are reset on each pass so the second pass starts from Level 4 again, not from
        // the first pass's 5.
        resetPlayers();
        String profile = currentPlayerFile();
        players[1].Level = players[1].StoryLevel = 4;
        g_scene = SCENE_MATCH3;
        sceneMatch3._winrun = 200;
        sceneMatch3._winBonusPaid = 1;
        g_inputLayer = 2;
        openFully(POPUP_QUIT);
        if (enter)
            input._Enter = 1;
        else
            clickAt(617, 484);
        popupHandler.ingameScreenMainmenu_show();
        // Enter is cleared so it cannot carry into the next pass or into later tests.
        input._Enter = 0;
        EXPECT_EQ(sceneHandler.FaderShow, -999);
        TSpieler saved;
        saved.SetURL(profile);
        ASSERT_EQ(saved.LoadFromDisk(), 0);
        EXPECT_EQ(saved.Level, 5) << (enter ? "Enter" : "click");
        EXPECT_EQ(saved.isResume, 0) << (enter ? "Enter" : "click");
        // The scene handler is rebuilt and set to a finished fade-in. A quit requested during a
        // fade-out waits for it to end, so without this the second pass's question would not open.
        sceneHandler = vexaTSceneHandler();
        sceneHandler.FaderDir = FADER_DIR_IN;
        sceneHandler.FaderColor = 256;
    }
    sceneMatch3.resetAll();
}

TEST_F(PopupTest, DialogTextsFitTheirButtonsAndFrame) {
    // Button captions must leave 8 pixels on each side of the button image. Frame texts must leave
    // 24 pixels on each side of the small frame.
    float buttonRoom = imgButtons[3].W - 16;
    for (const char16_t* key : {u"help", u"exit", u"options", u"continue", u"back", u"ok"})
        EXPECT_LT(float(fontText.GetTxtWidth(languageFile.getValue(key))), buttonRoom) << toUtf8(key);
    float frameRoom = popupHandler.imgPopupSmall.W - 48;
    for (const char16_t* key : {u"exitsure", u"exitsave", u"clicktocontinue"})
        EXPECT_LT(float(fontText.GetTxtWidth(languageFile.getValue(key))), frameRoom) << toUtf8(key);
    for (const char16_t* key : {u"menu", u"exitquestion", u"pause"})
        EXPECT_LT(float(fontHeader.GetTxtWidth(languageFile.getValue(key))), frameRoom) << toUtf8(key);
}

// A plain background, then the dialog fully open with the pointer on one of its buttons. Each
// frame is centred on the screen; titles, lines and buttons are drawn on it, and the button
// under the pointer looks unlike itself without the pointer.
TEST_F(PopupTest, ReviewScreensOfTheDialogsAndThePauseBox) {
    // A solid background makes every pixel the dialog draws differ from the colour at (5, 5), so
    // drawnExtent can find the frame.
    Image background = headless::solidImage(1024, 768, {70, 110, 90, 255});
    g_inputLayer = 2;
    // An id of 0 draws the pause box instead of opening a dialog. A pointer at (-100, -100) is off
    // the screen, so no button is hovered.
    auto shoot = [&](int id, float pointerX, float pointerY) {
        if (id != 0) openFully(id);
        cls();
        drawImage(background, 0, 0, 0);
        pointTo(pointerX, pointerY);
        if (id != 0)
            popupHandler.ingameScreenMainmenu_show();
        else
            drawPauseBox();
        return grabBackBuffer();
    };
    // The frame alone, without title or contents.
    cls();
    drawImage(background, 0, 0, 0);
    popupHandler.box(POPUP_SIZE_SMALL, u"", 0);
    const Pixmap empty = grabBackBuffer();
    const Rgba outside = empty.at(5, 5);
    // The extent of all pixels that differ from the background colour gives the frame's box. It
    // must be centred within 3 pixels of (512, 384) and be wider than 400.
    const Box frame = drawnExtent(empty, Box{0, 0, 1024, 768}, outside);
    EXPECT_NEAR((frame.left + frame.right) / 2.0, 512, 3);
    EXPECT_NEAR((frame.top + frame.bottom) / 2.0, 384, 3);
    EXPECT_GT(frame.right - frame.left, 400);
    // The title band runs 20 pixels in from each side and from 10 to 60 pixels below the frame's
    // top. The frame was drawn without a title, so any change in this band comes from the dialog.
    const Box title{frame.left + 20, frame.top + 10, frame.right - 20, frame.top + 60};

    const Pixmap menu = shoot(POPUP_INGAME, 607, 454);
    saveForReview("ingame_menu.png");
    const Pixmap menuWithoutPointer = shoot(POPUP_INGAME, -100, -100);
    EXPECT_GT(changedIn(empty, menu, title), 100) << "the menu's title";
    const Box help{337, 343, 497, 379}, options{527, 343, 687, 379}, leave{337, 423, 497, 459},
        resume{527, 423, 687, 459};
    // Each button must change more than 1000 pixels against the empty frame. Only the resume
    // button, which is under the pointer, may differ from the shot without a pointer.
    for (const Box& button : {help, options, leave, resume}) EXPECT_GT(changedIn(empty, menu, button), 1000);
    EXPECT_GT(changedIn(menuWithoutPointer, menu, resume), 100) << "the button under the pointer";
    for (const Box& button : {help, options, leave}) EXPECT_EQ(changedIn(menuWithoutPointer, menu, button), 0);

    const Pixmap quit = shoot(POPUP_QUIT, 617, 484);
    saveForReview("quit_question.png");
    const Pixmap quitWithoutPointer = shoot(POPUP_QUIT, -100, -100);
    EXPECT_GT(changedIn(empty, quit, title), 100) << "the question's title";
    EXPECT_GT(changedIn(empty, quit, Box{frame.left + 20, frame.top + 70, frame.right - 20, frame.top + 150}), 300)
        << "its two lines";
    // The quit question's two buttons sit lower than the menu's, at 466..502, with ok under the
    // pointer at (617, 484).
    const Box back{327, 466, 487, 502}, ok{537, 466, 697, 502};
    EXPECT_GT(changedIn(empty, quit, back), 1000);
    EXPECT_GT(changedIn(quitWithoutPointer, quit, ok), 100) << "the button under the pointer";
    EXPECT_EQ(changedIn(quitWithoutPointer, quit, back), 0);

    const Pixmap paused = shoot(0, -100, -100);
    saveForReview("pause_box.png");
    EXPECT_GT(changedIn(empty, paused, title), 100) << "the pause box's title";
    // The pause box draws only its title and the click-to-continue line in rows 330..370.
    // Everything from row 400 down to 20 pixels above the frame's bottom must match the empty
    // frame.
    EXPECT_GT(changedIn(empty, paused, Box{frame.left + 20, 330, frame.right - 20, 370}), 200) << "click to continue";
    EXPECT_EQ(changedIn(empty, paused, Box{frame.left + 20, 400, frame.right - 20, frame.bottom - 20}), 0)
        << "nothing else";
}

}  // namespace
