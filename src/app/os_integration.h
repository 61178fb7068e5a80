// The few operating-system services the game calls directly: the single-instance guard,
// the window icon, minimising the window and the per-user data folder.
#pragma once

#include "platform/platform.h"

// The single-instance guard: takes the lock file "Pendrel.lock" in the save folder, before
// anything there is read or written, and holds it for the life of the process. A second copy
// on the same folder ends at once with code 0, silently; nobody else's lock can keep a player
// out of their own folder.
void claimSaveFolder(const String& folder);
// Sets the window's icon from the first picture of an icon file; a missing file keeps the default.
void setWindowIconFromFile(const String& file, int window);
// Minimises the game window; used when the game loses the activation.
void minimizeGameWindow(int window);
// Gives a window its minimise box; the window system already does on Linux.
void addMinimizeBox(int window);
// The per-user data folder ($XDG_DATA_HOME, else $HOME/.local/share) with a trailing
// separator, or "" when neither is known.
String specialFolderPath();
