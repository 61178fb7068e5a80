// Every link from a lower layer to a higher one, in one list.
#include "app/links.h"

#include "app/shell.h"
#include "game/shared_state.h"
#include "match3/scene_match3.h"
#include "persist/config.h"
#include "persist/player.h"
#include "scenes/mainmenu.h"
#include "scenes/roadmap.h"
#include "scenes/scene_table.h"
#include "scenes/story.h"
#include "ui/input.h"
#include "ui/player_manager.h"
#include "ui/popup.h"
#include "ui/scene.h"
#include "ui/sound_handler.h"

// Each call hands a lower layer a function or table from above; the lambdas capture nothing and
// reach the scene objects only when the lower layer calls them.
void linkLayers() {
    linkResumeBoard(boardTablesForProfiles());
    // The win sequence counts as running while the match-3 scene's _winrun is above zero;
    // debugKeys in shell.cpp sets it to 1 to force a win.
    linkWinSequence([] { return sceneMatch3._winrun > 0; });
    linkPointerReset([] { mousePointer.enableGFXMode(); });
    linkStoryPage([](int page) { sceneStory.setPage(page); });
    linkSceneTable(sceneOfId);
    linkManagerClosed([] { sceneMainmenu._reloadBG(); });
    linkSceneDialog(POPUP_INSTRUCTIONS, showInstructions);
    linkSceneDialog(POPUP_STAGE, [] { sceneRoadmap.LevelPreview(); });
    linkSceneDialog(POPUP_GIVEUPLEVEL, [] { sceneRoadmap.giveUpQuestion(); });
    linkFullScreenToggle(toggleFullScreen);
}
