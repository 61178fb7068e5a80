// The table from scene ids to the six scene objects.
#pragma once

#include "ui/scene.h"

// The scene object for an id, or null for an id that names no scene; the start-up hands it to
// the scene layer's sceneById.
vexaTScene* sceneOfId(int id);
