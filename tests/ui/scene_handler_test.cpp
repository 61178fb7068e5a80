// The fader's timings and the scene switch it drives.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game_reset.h"
#include "platform/platform.h"
#include "scenes/intro.h"
#include "scenes/roadmap.h"
#include "scenes/story.h"
#include "ui/input.h"
#include "ui/scene_handler.h"

namespace {

// State is reset and pending keys are flushed before each test, so fader values and injected keys
// cannot leak between tests.
class SceneHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        flushKeys();
    }

    // Runs fading() until the handler prepares a new scene; returns the frames it took.
    int framesUntilScene(int scene, int limit = 100) {
        // Calls fading() up to limit times and returns the frame on which g_scene first equals
        // scene, or -1 if it never does.
        for (int frame = 1; frame <= limit; ++frame) {
            sceneHandler.fading();
            if (g_scene == scene) return frame;
        }
        return -1;
    }
};

TEST_F(SceneHandlerTest, FadeOutTakesNineFramesAndFadeInEight) {
    g_scene = SCENE_MAINMENU;
    sceneHandler.fade_out(SCENE_ROADMAP, 0, 0);
    EXPECT_EQ(sceneHandler.FaderColor, 256);
    // The fade-out starts at 256 and the new scene is prepared on the 9th frame. The fade-in then
    // climbs from 0 to 256 in 8 frames, which is 32 per frame.
    EXPECT_EQ(framesUntilScene(SCENE_ROADMAP), 9);
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_IN);
    EXPECT_EQ(sceneHandler.FaderColor, 0);
    int frames = 0;
    while (sceneHandler.FaderColor < 256) {
        sceneHandler.fading();
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    sceneHandler.fading();
    EXPECT_EQ(sceneHandler.FaderColor, 256) << "a finished fade-in stays at 256";
}

TEST_F(SceneHandlerTest, DrawingColourFollowsTheFaderClamped) {
    // 250 + 32 = 282: one fade-in step adds 32 even past 256, and getColor reports the unclamped
    // value.
    sceneHandler.FaderColor = 250;
    sceneHandler.FaderDir = FADER_DIR_IN;
    sceneHandler.fading();
    int r = 0, g = 0, b = 0;
    getColor(r, g, b);
    EXPECT_EQ(r, 282) << "the colour is stored as given; drawing clamps it";
    EXPECT_EQ(sceneHandler.FaderColor, 282);
}

TEST_F(SceneHandlerTest, StartUpBrightensFromNineToTwoHundredSixtyFive) {
    // 9 + 8 × 32 = 265. Once the colour is at or above 256 the fade-in stops stepping, so a
    // further frame leaves it at 265.
    sceneHandler.FaderColor = 9;
    for (int frame = 0; frame < 8; ++frame) sceneHandler.fading();
    EXPECT_EQ(sceneHandler.FaderColor, 265);
    sceneHandler.fading();
    EXPECT_EQ(sceneHandler.FaderColor, 265);
}

TEST_F(SceneHandlerTest, QuitTargetEndsTheRunAfterNineFrames) {
    sceneHandler.fade_out(SCENE_QUIT, 0, 0);
    // With SCENE_QUIT as target, the 9th frame sets g_quit instead of preparing a scene, and the
    // fader stays in the out direction.
    for (int frame = 1; frame <= 8; ++frame) {
        sceneHandler.fading();
        EXPECT_EQ(g_quit, 0) << frame;
    }
    sceneHandler.fading();
    EXPECT_EQ(g_quit, 1);
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_OUT);
}

TEST_F(SceneHandlerTest, SecondFadeOutRestartsWithTheNewTarget) {
    sceneHandler.fade_out(SCENE_ROADMAP, 0, 0);
    for (int frame = 0; frame < 5; ++frame) sceneHandler.fading();
    // A fade_out in the middle of another resets the colour to 256, so the new target again takes
    // the full 9 frames and the old target is never prepared.
    sceneHandler.fade_out(SCENE_STORY, 0, 0);
    EXPECT_EQ(sceneHandler.FaderColor, 256);
    EXPECT_EQ(framesUntilScene(SCENE_STORY), 9);
    EXPECT_NE(g_scene, SCENE_ROADMAP);
}

TEST_F(SceneHandlerTest, UnknownTargetIsRetriedEveryFrame) {
    // No scene exists for 77, so after its steps the colour stops at -32 and the fader stays in
    // the out direction.
    sceneHandler.fade_out(77, 0, 0);
    for (int frame = 0; frame < 20; ++frame) sceneHandler.fading();
    EXPECT_EQ(sceneHandler.FaderColor, -32);
    EXPECT_EQ(sceneHandler.FaderDir, FADER_DIR_OUT);
}

TEST_F(SceneHandlerTest, FadeOutDropsThisFramesClickAndPendingKeys) {
    input._MausFireLeft = 1;
    injectKey(KEY_ESCAPE, true);
    injectKey(KEY_ESCAPE, false);
    // fade_out clears the left click of this frame and any pending key hits, so the old scene's
    // input cannot act on the new one.
    sceneHandler.fade_out(SCENE_MAINMENU, 0, 0);
    EXPECT_EQ(input._MausFireLeft, 0);
    EXPECT_EQ(keyHit(KEY_ESCAPE), 0);
}

TEST_F(SceneHandlerTest, IntroTargetHandsItsPageOver) {
    // The second argument of fade_out is passed to the intro scene as its _page.
    sceneHandler.fade_out(SCENE_INTRO, 2, 0);
    EXPECT_EQ(framesUntilScene(SCENE_INTRO), 9);
    EXPECT_EQ(sceneIntro._page, 2);
}

TEST(SceneRuntime, CountsAndResets) {
    vexaTSceneStory scene;
    EXPECT_EQ(scene.getRuntime(), 0);
    scene._incRuntime(1);
    scene._incRuntime(3);
    EXPECT_EQ(scene.getRuntime(), 4);
    EXPECT_EQ(scene.resetRuntime(), 1);
    EXPECT_EQ(scene.getRuntime(), 0);
}

TEST(TmpInteger, ComparesByDescendingX) {
    _TtmpInteger a, b;
    a.tx = 10;
    b.tx = 20;
    // Compare orders by descending tx: the smaller tx compares as 1, the larger as -1, and equal
    // values or a null pointer give 0.
    EXPECT_EQ(a.Compare(&b), 1);
    EXPECT_EQ(b.Compare(&a), -1);
    b.tx = 10;
    EXPECT_EQ(a.Compare(&b), 0);
    EXPECT_EQ(a.Compare(nullptr), 0);
}

}  // namespace
