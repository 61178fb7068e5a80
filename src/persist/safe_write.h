// Saving files so that a crash or a full disk never destroys the previous save, and setting
// damaged files aside instead of deleting them.
#pragma once

#include <functional>

#include "platform/platform.h"

// Writes `path` through a temporary file beside it that replaces it only when complete;
// false on any failure, and then the old file is untouched and no temporary file is left.
// Where `path` is a symbolic link, the file it names is replaced and the link stays; a save
// folder removed while the game runs is made again.
bool saveReplacing(const String& path, const std::function<void(const Stream&)>& write);
// Moves `path` out of the way under the first free name of "<path>.bad", "<path>.bad2",
// "<path>.bad3" …, so an earlier damaged copy is never overwritten; false when it stays.
bool setAside(const String& path);
