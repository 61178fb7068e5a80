// Linux mapping of the game's operating-system services.
#include "app/os_integration.h"

#include <cstdlib>

void claimSaveFolder(const String& folder) {
    // No lock to be had (a read-only folder): the game runs, as with any other failure.
    if (holdLock(folder + u"Pendrel.lock") == 0) exitProgram();
}

void setWindowIconFromFile(const String& file, int window) {
    if (window == 0) return;
    if (PixmapPtr icon = loadIconPixmap(file)) setWindowIcon(*icon);
}

void minimizeGameWindow(int window) {
    if (window != 0) minimizeWindow();
}

void addMinimizeBox(int) {}

namespace {
// The folder with exactly one trailing separator.
String asFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return toString16(path + "/");
}
}  // namespace

String specialFolderPath() {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return asFolder(dataHome);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return asFolder(std::string(home) + "/.local/share");
    return u"";
}
