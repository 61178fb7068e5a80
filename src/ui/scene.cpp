// Scene base operations and the sort record.
#include "ui/scene.h"

namespace {
// Null until linkSceneTable runs, so sceneById answers null for every id before then.
vexaTScene* (*sceneTable)(int id) = nullptr;
}  // namespace

void linkSceneTable(vexaTScene* (*sceneOfId)(int id)) { sceneTable = sceneOfId; }

vexaTScene* sceneById(int id) { return sceneTable ? sceneTable(id) : nullptr; }

int vexaTScene::takeFaderParam(int) { return 0; }

// Adds n with no bound or check, so a negative n counts the frame counter down.
int vexaTScene::_incRuntime(int n) {
    _runtime += n;
    return 0;
}

int vexaTScene::getRuntime() { return _runtime; }

int vexaTScene::resetRuntime() {
    _runtime = 0;
    return 1;
}

int _TtmpInteger::Compare(const _TtmpInteger* other) const {
    if (other == nullptr) return 0;
    if (other->tx > tx) return 1;
    if (other->tx < tx) return -1;
    return 0;
}
