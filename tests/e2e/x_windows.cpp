// Kept apart from the tests, whose names (Window) Xlib's headers also use.
#include "e2e/x_windows.h"

#include <X11/Xlib.h>

int destroyTopLevelWindows(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return -1;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) XDestroyWindow(connection, children[i]);
    if (children) XFree(children);
    XCloseDisplay(connection);
    return int(count);
}
