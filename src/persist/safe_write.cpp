// Saving through a temporary file; setting damaged files aside.
#include "persist/safe_write.h"

#include "game/globals.h"

namespace {

constexpr int MOST_ASIDE = 1000;  // copies of one file kept aside before giving up

// Writes the whole file; false when it cannot be opened or any byte fails to reach it.
bool writeWhole(const String& file, const std::function<void(const Stream&)>& write) {
    Stream stream = writeFile(file);
    if (!stream) return false;
    try {
        write(stream);
        closeStream(stream);
    } catch (const StreamError&) {
        return false;
    }
    return true;
}

// Makes the folder of `file` again when it has gone (deleted while the game runs); true when
// it had gone and now exists.
bool remadeFolder(const String& file) {
    const size_t slash = file.find_last_of(u"/\\");
    if (slash == String::npos || slash == 0) return false;
    const String folder = file.substr(0, slash);
    if (fileType(folder) != 0) return false;
    diagLog(u"Speicherordner fehlt, neu angelegt: " + folder);
    return createDir(folder, 1) == 1;
}

}  // namespace

bool saveReplacing(const String& path, const std::function<void(const Stream&)>& write) {
    const String target = followLinks(path);
    const String temporary = target + u".tmp";
    bool written = writeWhole(temporary, write);
    if (!written && remadeFolder(target)) written = writeWhole(temporary, write);
    if (written && replaceFile(temporary, target)) return true;
    // A short or unplaced copy is of no use and would only be left lying beside the save.
    removeFile(temporary);
    return false;
}

bool setAside(const String& path) {
    for (int copy = 1; copy <= MOST_ASIDE; ++copy) {
        const String aside = path + u".bad" + (copy == 1 ? String() : intToString(copy));
        const int moved = renameUnlessTaken(path, aside);
        if (moved != 0) return moved == 1;
    }
    return false;
}
