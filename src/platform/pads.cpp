// Game-pad state: buttons held and pressed, stick positions. Controllers and the test script
// both arrive through the inject operations; the game polls the result.
#include <algorithm>
#include <array>

#include "platform/internal.h"

namespace {

struct PadState {
    // Indexed directly by button number, so slot 0 is never used because PAD_A is 1; one state is
    // shared by every pad.
    std::array<bool, PAD_BUTTON_LAST + 1> held{};
    // Presses counted since padHit last read that button.
    std::array<int, PAD_BUTTON_LAST + 1> hits{};
    std::array<float, PAD_AXIS_COUNT> axes{};
    // Set by any valid inject call and cleared only by forgetPads.
    bool seen = false;
};

PadState pads;

bool validButton(int button) { return button >= PAD_A && button <= PAD_BUTTON_LAST; }
bool validAxis(int axis) { return axis >= 0 && axis < PAD_AXIS_COUNT; }

}  // namespace

int padHit(int button) {
    pumpEvents();
    if (!validButton(button)) return 0;
    // Reading resets the count: two injected presses give 2 here, then 0 until the next press.
    const int hits = pads.hits[size_t(button)];
    pads.hits[size_t(button)] = 0;
    return hits;
}

int padDown(int button) {
    pumpEvents();
    return padHeld(button) ? 1 : 0;
}

float padAxis(int axis) {
    pumpEvents();
    return validAxis(axis) ? pads.axes[size_t(axis)] : 0;
}

bool padPresent() {
    pumpEvents();
    return pads.seen || controllersOpen() > 0;
}

// Unlike the pad* queries above, this does not pump events first.
bool padHeld(int button) { return validButton(button) && pads.held[size_t(button)]; }

void injectPadButton(int button, bool down) {
    if (!validButton(button)) return;
    pads.seen = true;
    pads.held[size_t(button)] = down;
    if (down) ++pads.hits[size_t(button)];
}

void injectPadAxis(int axis, float value) {
    if (!validAxis(axis)) return;
    pads.seen = true;
    // Out-of-range values are held at the ends: 1.5 is stored as 1.
    pads.axes[size_t(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void flushPads() {
    pads.held = {};
    pads.hits = {};
    pads.axes = {};
}

// Unlike flushPads, this also clears seen, so padPresent then depends on open controllers alone.
void forgetPads() {
    flushPads();
    pads.seen = false;
}
