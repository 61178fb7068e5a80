// What the display needs of the X window system beyond SDL: the window's size as the server
// has it, and the connection's error handlers. Kept apart from the platform's own headers,
// whose names (Pixmap, KeyCode) Xlib's headers also use.
#pragma once

struct SDL_Window;

// False when the window is not an X window or the server does not answer.
bool x11WindowSize(SDL_Window* window, int& width, int& height);

// Destroys the window and waits until the server has answered every request about it, so
// that errors about a window already destroyed from outside still meet our handler: SDL puts
// Xlib's ending handler back as its video shuts down.
void destroyWindowAndSettle(SDL_Window* window);

// Replaces Xlib's handlers, which end the process from inside the call that met the error
// (static destructors then touch a dead connection). A protocol error about `window` (null:
// none yet), which the window system only sends once the window is gone, calls `windowGone`;
// other protocol errors are ignored. A lost connection calls `connectionLost`, which must
// not return: nothing can be drawn or asked of the server any more.
void watchX11(SDL_Window* window, void (*windowGone)(), void (*connectionLost)());
