// The intro: reading the splash configuration and moving through its pages.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game_reset.h"
#include "scenes/intro.h"
#include "test_support.h"
#include "ui/input.h"
#include "ui/scene_handler.h"

namespace {

// Two CRLF blocks split by ";---": page 1 lasts 120 frames and cannot be skipped, page 2 lasts 80
// and can.
const char* const TWO_PAGES =
    "page=1\r\nfile=studio.jpg\r\ntime=120\r\nskip=False\r\n;---\r\n"
    "page=2\r\nfile=title.jpg\r\ntime=80\r\nskip=True\r\n";

class IntroTest : public ::testing::Test {
protected:
    // Scene, fader and input state are global, so each test starts from a reset game with no held
    // keys.
    void SetUp() override {
        resetGameState();
        flushKeys();
    }

    void writeConfig(const std::string& text) { folder.write("data/branding/splashconfig.txt", text); }

    // The page is set before Prepare, which puts the game in the intro scene for it.
    void start(int page) {
        intro.setW(page);
        intro.Prepare();
    }

    // Frames of Update (with the fader running) until the intro asks for a fade-out.
    int framesUntilFadeOut(int limit = 1000) {
        // Runs the fader before each Update and returns the frame on which the fader turns to
        // fading out, or -1 if that never happens within the limit.
        for (int frame = 1; frame <= limit; ++frame) {
            sceneHandler.fading();
            intro.Update();
            if (sceneHandler.FaderDir == FADER_DIR_OUT) return frame;
        }
        return -1;
    }

    // Declared before intro, so it is built first and destroyed after it.
    ScopedWorkDir folder;
    vexaTSceneIntro intro;
};

// Page arrays are indexed from 1; skip False and True read as 0 and 1.
TEST_F(IntroTest, ReadsBlocksIntoPages) {
    writeConfig(TWO_PAGES);
    intro._read_introsettings();
    EXPECT_EQ(intro._pages, 2);
    EXPECT_EQ(intro._path[1], u"studio.jpg");
    EXPECT_EQ(intro._frames[1], 120);
    EXPECT_EQ(intro._skip[1], 0);
    EXPECT_EQ(intro._path[2], u"title.jpg");
    EXPECT_EQ(intro._frames[2], 80);
    EXPECT_EQ(intro._skip[2], 1);
    EXPECT_EQ(intro._Position[2], 2);
}

// Key and value may be split by '=', ':' or a space. Only the word true, in any letter case, sets
// skip; "yes" does not.
TEST_F(IntroTest, SkipValueIgnoresLetterCaseAndAnySeparator) {
    writeConfig("file:a.png\nskip TRUE\n;---\nfile=b.png\nskip=true\n;---\nfile=c.png\nskip=yes\n");
    intro._read_introsettings();
    EXPECT_EQ(intro._skip[1], 1);
    EXPECT_EQ(intro._skip[2], 1);
    EXPECT_EQ(intro._skip[3], 0);
    EXPECT_EQ(intro._path[1], u"a.png");
}

// A block whose file is none adds no page, while a separator at the end opens a second page even
// with nothing after it.
TEST_F(IntroTest, NoneBlocksDoNotCountAndAFinalSeparatorOpensAPage) {
    writeConfig("file=a.png\n;---\nfile=none\n");
    intro._read_introsettings();
    EXPECT_EQ(intro._pages, 1);
    writeConfig("file=a.png\n;---\n");
    vexaTSceneIntro fresh;
    fresh._read_introsettings();
    EXPECT_EQ(fresh._pages, 2);
}

// Nine blocks of three lines stay within twenty-nine lines, so here the six-page cap is what stops
// the reading.
TEST_F(IntroTest, OnlyTheFirstTwentyNineLinesAndSixPagesAreRead) {
    std::string text;
    for (int block = 1; block <= 9; ++block) text += "file=p" + std::to_string(block) + ".png\ntime=5\n;---\n";
    writeConfig(text);
    intro._read_introsettings();
    EXPECT_EQ(intro._pages, 6);
    EXPECT_EQ(intro._path[6], u"p6.png");
}

// The fade-out shows the intro again, with the next page number as its parameter.
TEST_F(IntroTest, PageEndsAfterItsTimeAndLeadsToTheNextPage) {
    writeConfig(TWO_PAGES);
    start(1);
    EXPECT_EQ(g_scene, SCENE_INTRO);
    EXPECT_EQ(intro._page, 1);
    EXPECT_EQ(framesUntilFadeOut(), 120);
    EXPECT_EQ(sceneHandler.FaderShow, SCENE_INTRO);
    EXPECT_EQ(sceneHandler.FaderParam1, 2);
}

TEST_F(IntroTest, LastPageLeadsToTheLoadScreen) {
    writeConfig(TWO_PAGES);
    start(2);
    EXPECT_EQ(framesUntilFadeOut(), 80);
    EXPECT_EQ(sceneHandler.FaderShow, SCENE_LOADSCREEN);
}

// Space held from before page 1 does nothing there; on page 2 a fresh press ends the page on its
// first frame.
TEST_F(IntroTest, SpaceSkipsOnlyASkippablePage) {
    writeConfig(TWO_PAGES);
    injectKey(KEY_SPACE, true);
    start(1);
    EXPECT_EQ(framesUntilFadeOut(), 120) << "page 1 is not skippable";
    start(2);
    injectKey(KEY_SPACE, true);  // the fade-out forgot the held key
    EXPECT_EQ(framesUntilFadeOut(), 1);
    injectKey(KEY_SPACE, false);
}

// A click pressed and released between frames still skips, because the hit stays counted until it
// is read.
TEST_F(IntroTest, ClickSkipsASkippablePage) {
    writeConfig(TWO_PAGES);
    start(2);
    sceneHandler.fading();
    intro.Update();
    injectMouseButton(1, true);
    injectMouseButton(1, false);
    EXPECT_EQ(framesUntilFadeOut(), 1);
}

TEST_F(IntroTest, TimeZeroNeverEnds) {
    writeConfig("file=a.png\ntime=0\n");
    start(1);
    EXPECT_EQ(framesUntilFadeOut(500), -1);
}

// With no file there are no pages, so the very first frame fades out to the load screen.
TEST_F(IntroTest, MissingConfigurationGoesToTheLoadScreen) {
    start(1);
    EXPECT_EQ(intro._pages, 0);
    EXPECT_EQ(framesUntilFadeOut(), 1);
    EXPECT_EQ(sceneHandler.FaderShow, SCENE_LOADSCREEN);
}

TEST_F(IntroTest, F3SwitchesDebugOn) {
    writeConfig(TWO_PAGES);
    start(1);
    input._F3 = 1;
    intro.Update();
    EXPECT_EQ(g_debug, 1);
}

}  // namespace
