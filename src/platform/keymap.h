// Translation from the window system's key and button numbers to the game's:
// Windows virtual-key codes, buttons 1 left, 2 right, 3 middle, and the pad's PadButton.
// Private to src/platform; kept apart from SDL's headers so tests can use it.
#pragma once

#include <cstdint>

// Game key code of a window-system key code, 0 for keys the game has no code for. Called by pumpEvents.
int virtualKeyFromSdl(int32_t keycode);
// Game button (1..3) of a window-system mouse button, 0 for other buttons. Called by pumpEvents.
int gameButtonFromSdl(int button);
// PadButton of a window-system controller button, 0 for buttons the game has no use for.
// Called by pumpEvents.
int padButtonFromSdl(int button);
// Whether a trigger at `value` (0..32767) counts as pressed, given whether it was: pressed past
// 55 % of its travel, released below 45 %, so a trigger resting near half way does not chatter.
bool triggerPressed(int value, bool wasPressed);
