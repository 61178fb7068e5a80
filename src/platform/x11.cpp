/*
 * Finds a window's X display and X window through SDL, and replaces Xlib's error handlers with
 * ones that report trouble through callbacks. watchX11 stores the watched window's XID and both
 * callbacks in file state, then installs the handlers. x11Info fails for a null or non-X11 window,
 * so each function simply does less off X.
 */
#include "platform/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// SDL_GetWindowWMInfo reads the version set by SDL_VERSION, so that must come first; the result
// also requires the X11 subsystem.
bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

XID watchedWindow = 0;
void (*onWindowGone)() = nullptr;
void (*onConnectionLost)() = nullptr;

// Returns 0 so Xlib carries on; with nothing watched (XID 0) the callback never fires.
int protocolError(Display*, XErrorEvent* error) {
    const bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (aboutWindow && watchedWindow != 0 && error->resourceid == watchedWindow && onWindowGone) onWindowGone();
    return 0;
}

int connectionError(Display*) {
    if (onConnectionLost) onConnectionLost();
    return 0;
}

}  // namespace

bool x11WindowSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

void destroyWindowAndSettle(SDL_Window* window) {
    SDL_SysWMinfo info;
    // The display is read before SDL_DestroyWindow, because the window can no longer be asked for
    // it afterwards.
    Display* display = x11Info(window, info) ? info.info.x11.display : nullptr;
    SDL_DestroyWindow(window);
    if (display) XSync(display, False);
}

void watchX11(SDL_Window* window, void (*windowGone)(), void (*connectionLost)()) {
    SDL_SysWMinfo info;
    watchedWindow = x11Info(window, info) ? info.info.x11.window : 0;
    onWindowGone = windowGone;
    onConnectionLost = connectionLost;
    XSetErrorHandler(protocolError);
    XSetIOErrorHandler(connectionError);
}
