// Steering by keys and pads: which target an arrow leads to, the focus kept in an open dialog,
// and the pointer moves and presses the keys turn into.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "ui/focus.h"
#include "ui/interface_fixture.h"
#include "ui/scene.h"

namespace {

// A cell target at (x, y) with both size fields set to 24, tagged with `index` so the expectations
// can name a cell by its number rather than by its place in the vector.
FocusTarget cell(float x, float y, int index) { return {TargetKind::Cell, x, y, 24, 24, index}; }

// The cells lie 48 apart from (100, 100), numbered row by row from 1 to 9 with 6 left out, so 5 is
// the middle (148, 148) and nothing lies to its right in its own row.
TEST(FocusTargets, ArrowsPreferTheNeighbourInLineAndStayAtTheEdge) {
    // A 3×3 grid with its middle row's right cell missing.
    std::vector<FocusTarget> grid;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (!(row == 1 && column == 2)) grid.push_back(cell(100 + 48.0f * column, 100 + 48.0f * row, 3 * row + column + 1));
    // Dereferences the `find_if` result unchecked, so only indices present in the grid may be
    // passed; 6 is not one of them.
    auto from = [&](int index) { return *std::find_if(grid.begin(), grid.end(), [&](auto& t) { return t.index == index; }); };
    // Turns `nearestTarget`'s position in the vector back into a cell number, and its negative "no
    // target" answer into 0, so an expected 0 means the focus stays where it is.
    auto next = [&](int index, Direction d) {
        int i = nearestTarget(grid, from(index), d);
        return i < 0 ? 0 : grid[size_t(i)].index;
    };
    EXPECT_EQ(next(5, Direction::Left), 4);
    EXPECT_EQ(next(5, Direction::Up), 2);
    // Cells 3 (196, 100) and 9 (196, 196) are equally far from 5, and the expectation settles the
    // tie on 3.
    EXPECT_EQ(next(5, Direction::Right), 3);  // nothing in line: the nearest up or down the way
    EXPECT_EQ(next(1, Direction::Left), 0);   // the edge: the focus stays
    EXPECT_EQ(next(1, Direction::Up), 0);
    EXPECT_EQ(next(9, Direction::Down), 0);
}

// Each test starts on the main menu with the pointer at (500, 500), so the first arrow shows the
// `ROW` button nearest to it, the one at x 500.
class FocusTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        g_scene = SCENE_MAINMENU;
        input._MausOK = 1;
        injectMouseMove(500, 500);
    }
    void TearDown() override {
        // Lets go of every key and pad button these tests press, so no press is still held when
        // the next test begins.
        releaseAll();
        InterfaceTest::TearDown();
    }

    static void releaseAll() {
        for (int key : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_ENTER}) injectKey(key, false);
        injectPadButton(PAD_A, false);
        flushMouse();
    }

    // One frame: the keys read, the targets offered and the frame drawn.
    static void frame(const std::vector<FocusTarget>& scene, const std::vector<FocusTarget>& dialog = {}) {
        // Steering comes first and drawing last, so the targets offered in this frame become the
        // set the next frame's keys move between; the dialog's targets sit between the begin and
        // end marks, which sets them apart from the scene's.
        steerPointer();
        input.FlushInput();
        input.Update();
        afterInputSnapshot();
        for (const FocusTarget& t : scene) offerTarget(t);
        beginDialogTargets();
        for (const FocusTarget& t : dialog) offerTarget(t);
        endDialogTargets();
        drawFocusFrame();
    }

    // The key is held for exactly one frame and let go before the next one, so each tap counts as
    // a single press.
    static void tap(int key, const std::vector<FocusTarget>& scene, const std::vector<FocusTarget>& dialog = {}) {
        injectKey(key, true);
        frame(scene, dialog);
        injectKey(key, false);
    }
};

// Three buttons on y 600, 300 apart, with the middle one under the fixture's starting pointer x.
const std::vector<FocusTarget> ROW = {{TargetKind::Button, 200, 600, 60, 20}, {TargetKind::Button, 500, 600, 60, 20},
                                      {TargetKind::Button, 800, 600, 60, 20}};

// While the mouse drives, the first Right only shows the focus on the button nearest the pointer
// (500). The second Right moves it to 800, and the pointer follows to (800, 600).
TEST_F(FocusTest, TheFirstArrowShowsTheTargetNearestThePointerAndTheNextMoves) {
    frame(ROW);
    EXPECT_FALSE(keysDrive());
    tap(KEY_RIGHT, ROW);
    ASSERT_TRUE(focusedTarget());
    EXPECT_EQ(focusedTarget()->x, 500);
    EXPECT_EQ(mouseX(), 500);
    tap(KEY_RIGHT, ROW);
    EXPECT_EQ(mouseX(), 800);
    EXPECT_EQ(mouseY(), 600);
    injectMouseMove(10, 10);  // the mouse takes over again
    frame(ROW);
    EXPECT_FALSE(keysDrive());
    EXPECT_FALSE(focusedTarget());
}

// Enter becomes a left press on the focused button, fired and held, while `_Enter` stays 0.
// Letting Enter go lets the button go as well.
TEST_F(FocusTest, EnterPressesTheFocusedTargetWithoutAnsweringADialogToo) {
    frame(ROW);
    tap(KEY_LEFT, ROW);
    injectKey(KEY_ENTER, true);
    frame(ROW);
    EXPECT_EQ(input._MausFireLeft, 1);
    EXPECT_EQ(input._MausDownLeft, 1);
    EXPECT_EQ(input._Enter, 0);
    injectKey(KEY_ENTER, false);
    frame(ROW);
    EXPECT_EQ(input._MausDownLeft, 0);
}

// Only the dialog's two targets count while it is open. The first Down shows the focus and the
// second moves it, yet it stays on y 480 in layer 2.
TEST_F(FocusTest, AnOpenDialogKeepsTheFocusAmongItsOwnTargets) {
    const std::vector<FocusTarget> dialog = {{TargetKind::Button, 400, 480, 60, 20}, {TargetKind::Button, 620, 480, 60, 20}};
    frame(ROW, dialog);
    EXPECT_EQ(focusTargets().size(), 2u);
    tap(KEY_DOWN, ROW, dialog);
    tap(KEY_DOWN, ROW, dialog);
    ASSERT_TRUE(focusedTarget());
    EXPECT_EQ(focusedTarget()->y, 480);
    EXPECT_EQ(focusedTarget()->layer, 2);
}

// From the numbers asserted here, each arrow moves the value by 14 within 0 to 280: 10 − 14 is
// held at 0, and two Rights give 0 + 14 + 14 = 28.
TEST_F(FocusTest, LeftAndRightMoveAFocusedSliderWithinItsRange) {
    int volume = 10;
    const std::vector<FocusTarget> slider = {{TargetKind::Slider, 400, 300, 14, 14, 1, &volume, 0, 280, 14}};
    frame(slider);
    tap(KEY_UP, slider);  // shows the focus
    tap(KEY_LEFT, slider);
    EXPECT_EQ(volume, 0);
    tap(KEY_RIGHT, slider);
    tap(KEY_RIGHT, slider);
    EXPECT_EQ(volume, 28);
}

// The number 3 presses the power-up in place 3 at x 300, and the left shoulder presses the one in
// place 1 at x 100.
TEST_F(FocusTest, NumberKeysAndThePadsShouldersPressThePowerUpsByTheirPlace) {
    std::vector<FocusTarget> bar;
    for (int place = 1; place <= 4; ++place) bar.push_back({TargetKind::PowerUp, 100.0f * place, 718, 48, 48, place});
    frame(bar);
    tap(KEY_0 + 3, bar);
    EXPECT_EQ(mouseX(), 300);
    EXPECT_EQ(input._MausFireLeft, 1);
    frame(bar);
    EXPECT_EQ(input._MausDownLeft, 0);  // released on the next frame
    injectPadButton(PAD_LEFT_SHOULDER, true);
    frame(bar);
    EXPECT_EQ(mouseX(), 100);
}

// With `g_pause` set and no targets offered, pad A still turns into a left press.
TEST_F(FocusTest, APressWhilePausedGoesToThePauseScreen) {
    g_pause = 1;
    injectPadButton(PAD_A, true);
    frame({});
    EXPECT_EQ(input._MausFireLeft, 1);
}

}  // namespace
