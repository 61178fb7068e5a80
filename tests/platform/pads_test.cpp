// Game controllers through the window system's virtual pad: a standard pad's buttons, sticks and
// triggers reach the pad state; pads present at start or plugged in later are opened, and a
// pad pulled out leaves nothing held.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/internal.h"

namespace {

// A virtual pad with the standard layout: the window system maps it as a game controller.
int attachPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    return SDL_JoystickAttachVirtualEx(&pad);
}

SDL_Joystick* opened(int deviceIndex) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

// Each test holds the joystick subsystem from before the controllers start until after they
// stop, so a pad can exist at start; ending it also removes the test's virtual pads.
class Pads : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        forgetPads();
    }
    void TearDown() override {
        shutdownControllers();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        forgetPads();
    }
};

}  // namespace

TEST_F(Pads, PadPresentAtStartReportsButtonsSticksAndTriggers) {
    const int device = attachPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    initControllers(false);
    EXPECT_EQ(controllersOpen(), 1);
    EXPECT_TRUE(padPresent());
    SDL_Joystick* pad = opened(device);
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_EQ(padDown(PAD_A), 1);
    EXPECT_EQ(padHit(PAD_A), 1);
    EXPECT_EQ(padAxis(PAD_LEFT_X), -1.0f);

    // The virtual trigger spans the full axis range: 16384 is three quarters of its travel,
    // 0 half way (inside the margin, so no change), -16384 a quarter.
    const int steps[][2] = {{0, 0}, {16384, 1}, {0, 1}, {-16384, 0}, {0, 0}};
    for (const auto& [value, held] : steps) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Sint16(value));
        EXPECT_EQ(padDown(PAD_RIGHT_TRIGGER), held) << value;
    }
    EXPECT_EQ(padHit(PAD_RIGHT_TRIGGER), 1);
}

TEST_F(Pads, PadPluggedInLaterOpensAndLeavesNothingHeldWhenPulledOut) {
    initControllers(false);
    EXPECT_FALSE(padPresent());
    const int device = attachPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_TRUE(padPresent());
    EXPECT_EQ(controllersOpen(), 1);

    SDL_Joystick* pad = opened(device);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    EXPECT_EQ(padDown(PAD_UP), 1);
    EXPECT_EQ(padAxis(PAD_RIGHT_Y), 1.0f);

    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(padPresent());
    EXPECT_EQ(controllersOpen(), 0);
    EXPECT_EQ(padDown(PAD_UP), 0);
    EXPECT_EQ(padAxis(PAD_RIGHT_Y), 0.0f);
}
