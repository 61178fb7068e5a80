// The main menu: the welcome line, its buttons and menu button, the music and fade on entry,
// the buttons resting under a dialog and the sparks of a right click.
#include <gtest/gtest.h>

#include <algorithm>

#include "match3/effects.h"
#include "persist/config.h"
#include "persist/player.h"
#include "scenes/mainmenu.h"
#include "ui/focus_check.h"
#include "ui/holo_button.h"
#include "ui/interface_fixture.h"
#include "ui/sound_handler.h"

namespace {

// Counts the pool entries whose id is nonzero. The sparks test compares this count before and
// after a right click, so only the growth matters, not the starting number.
int busyEffects() {
    return int(std::count_if(effectPool.begin(), effectPool.end(), [](const vexaTEffect& e) { return e.id != 0; }));
}

class MainmenuTest : public InterfaceTest {
protected:
    // Clearing the effects here and in TearDown keeps sparks from one test out of the next test's
    // busy count. The story scene set as current becomes the previous scene when Prepare runs,
    // which is the case where the music restarts.
    void SetUp() override {
        InterfaceTest::SetUp();
        clearEffects();
        g_scene = SCENE_STORY;  // a scene with nothing to let go
    }

    // Player names and progress set by makePlayer or the tests are reset here, so every test
    // starts without a current player.
    void TearDown() override {
        resetPlayers();
        clearEffects();
        InterfaceTest::TearDown();
    }

    // Prepare leaves FaderColor at 0, as the entry test checks. Setting it to 256 skips the fade,
    // so clicks in the very next frame already reach the buttons.
    static void enter() {
        sceneMainmenu.Prepare();
        sceneHandler.FaderColor = 256;  // faded in
    }

    // Both fire flags are cleared after each Update, so a click is seen in one frame only and
    // cannot trigger twice.
    static void frame() {
        sceneMainmenu.Update();
        input._MausFireLeft = input._MausFireRight = 0;
    }

    // Clicks the button's own x and y. In these tests index 0 is start, 2 is champions and 3 is
    // options.
    static void clickHoloButton(int index) {
        const THoloButton& button = mainMenuHoloButtons[size_t(index)];
        clickAt(float(button.x), float(button.y));
    }

    static void makePlayer(int slot, const String& name) {
        players[size_t(slot)].Name = name;
        g_currentPlayer = slot;
    }
};

// Without a named current player the line ends in the default player's text. With "Ada" in slot 3
// it reads the welcome text in capitals, then " ADA".
TEST_F(MainmenuTest, WelcomesTheDefaultPlayerOrTheCurrentOneInCapitals) {
    const String welcome = languageFile.getValue(u"welcome");
    EXPECT_EQ(welcomeLine(), upper(welcome + u" " + languageFile.getValue(u"defaultplayer")));
    makePlayer(3, u"Ada");
    EXPECT_EQ(welcomeLine(), upper(welcome) + u" ADA");
}

// Coming from the story scene, a volume of 140 drops to 0 and the ambient title is set. FaderColor
// 0 means the picture starts dark.
TEST_F(MainmenuTest, FromAnotherSceneTheMusicRestartsFromSilenceAndThePictureFadesIn) {
    config.musiklaut = 140;
    sceneMainmenu.Prepare();
    EXPECT_EQ(g_scene, SCENE_MAINMENU);
    EXPECT_EQ(g_previousScene, SCENE_STORY);
    EXPECT_EQ(config.musiklaut, 0);
    EXPECT_EQ(soundHandler.akttitle, u"ambient.ogg");
    EXPECT_EQ(sceneHandler.FaderColor, 0);
    EXPECT_EQ(input._MausOK, 1);
}

TEST_F(MainmenuTest, FromTheRoadmapTheMusicGoesOnButThePictureFadesIn) {
    g_scene = SCENE_ROADMAP;
    config.musiklaut = 140;
    sceneMainmenu.Prepare();
    EXPECT_EQ(config.musiklaut, 140);
    EXPECT_EQ(sceneHandler.FaderColor, 0);
}

// A player with nothing to resume or lose goes straight into a new game, unasked.
TEST_F(MainmenuTest, StartAsksWhetherToResumeOnlyWithAGameInProgress) {
    // Each member pointer sets one progress field on its own, so any one of them is enough for the
    // resume question.
    for (auto [progress, value] :
         {std::pair{&TSpieler::isResume, 1}, {&TSpieler::StoryLevel, 2}, {&TSpieler::StoryPoints, 5}}) {
        resetPlayers();
        makePlayer(2, u"Ada");
        players[2].*progress = value;
        enter();
        clickHoloButton(0);
        frame();
        EXPECT_EQ(popupHandler.State, POPUP_RESUME);
    }
    // With no progress at all, no dialog opens (runtime 0), the fade heads for the story and the
    // story page is set to 1.
    resetPlayers();
    makePlayer(2, u"Ada");
    enter();
    clickHoloButton(0);
    frame();
    EXPECT_EQ(popupHandler.runtime, 0);
    EXPECT_EQ(sceneHandler.FaderShow, SCENE_STORY);
    EXPECT_EQ(players[2].StoryPage, 1);
}

TEST_F(MainmenuTest, ChampionsAndOptionsOpenTheirDialogs) {
    enter();
    clickHoloButton(2);
    frame();
    EXPECT_EQ(popupHandler.State, POPUP_CHAMP);
    // Setting runtime to 0 closes the champions dialog, so the options click is not held back by
    // it.
    popupHandler.runtime = 0;
    clickHoloButton(3);
    frame();
    EXPECT_EQ(popupHandler.State, POPUP_OPTIONS);
}

TEST_F(MainmenuTest, ButtonsRestUnderAnOpenDialog) {
    makePlayer(2, u"Ada");
    enter();
    openFully(POPUP_CHAMP);
    // Start, button 1 and options all leave the open champions dialog in place. The input layer
    // stays at 2.
    for (int button : {0, 1, 3}) {
        clickHoloButton(button);
        frame();
        EXPECT_EQ(popupHandler.State, POPUP_CHAMP) << "button " << button;
    }
    EXPECT_EQ(g_inputLayer, 2);
}

// Like the roadmap's, even over an open dialog.
TEST_F(MainmenuTest, MenuButtonAsksWhetherToQuit) {
    enter();
    // A value of 0 means no dialog is open. The menu button replaces the champions and new-player
    // dialogs with the quit question.
    for (int dialog : {0, POPUP_CHAMP, POPUP_NEWPLAYER}) {
        if (dialog != 0) openFully(dialog);
        clickAt(vexaTSceneMainmenu::_MENUBUTTON_X, vexaTSceneMainmenu::_MENUBUTTON_Y);
        frame();
        EXPECT_EQ(popupHandler.State, POPUP_QUIT) << dialog;
        popupHandler.runtime = 0;
    }
}

TEST_F(MainmenuTest, EveryButtonIsReachableByTheKeysAndEscapeAsksWhetherToQuit) {
    enter();
    frame();
    // Five targets must be reachable by the keys, and Escape alone opens the quit question.
    expectEveryTargetReachable(5);
    input._Escape = 1;
    frame();
    EXPECT_EQ(popupHandler.State, POPUP_QUIT);
}

TEST_F(MainmenuTest, RightClickThrowsSparksAtThePointer) {
    enter();
    frame();
    const int before = busyEffects();
    pointTo(300, 300);
    input._MausFireRight = 1;
    frame();
    EXPECT_GT(busyEffects(), before);
}

// After an unload and a reload, the image is loaded again and placed at 0, 0.
TEST_F(MainmenuTest, ReloadingTheBackgroundKeepsItAtTheTopLeft) {
    enter();
    sceneMainmenu._imgBackground.Unload();
    sceneMainmenu._reloadBG();
    EXPECT_EQ(sceneMainmenu._imgBackground.isLoaded, 1);
    EXPECT_FLOAT_EQ(sceneMainmenu._imgBackground.X, 0);
    EXPECT_FLOAT_EQ(sceneMainmenu._imgBackground.Y, 0);
}

}  // namespace
