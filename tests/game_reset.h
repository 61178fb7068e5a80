// The one reset of the game's shared state between tests, which every fixture starts from.
#pragma once

#include "app/links.h"
#include "game/globals.h"
#include "game/shared_state.h"
#include "match3/effects.h"
#include "match3/scene_match3.h"
#include "persist/player.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/popup.h"
#include "ui/scene_handler.h"

// The state after the program's start-up, before any scene runs: the links between the layers,
// the shell's and the scenes' shared values, empty profiles, an empty board without effects, no
// dialog, no input and the scene fader at rest. Tests switch no window, so the full-screen toggle
// stays unlinked.
inline void resetGameState() {
    linkLayers();
    linkFullScreenToggle(nullptr);
    resetShellGlobals();
    resetSharedState();
    resetPlayers();
    sceneMatch3.resetAll();
    clearEffects();
    popupHandler.State = popupHandler.runtime = popupHandler.direction = 0;
    popupHandler.quitPending = false;
    popupHandler.shownHelp.clear();
    input = vexaTInput();
    resetFocus();
    sceneHandler = vexaTSceneHandler();
}
