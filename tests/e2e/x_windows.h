// What another program on the same X display may do to the game's window.
#pragma once

#include <string>

// Destroys every top-level window of `display`; returns how many there were (-1: no display).
int destroyTopLevelWindows(const std::string& display);
