// Frame statistics and the state snapshot.
#include "app/harness.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "game/globals.h"
#include "game/shared_state.h"
#include "match3/effects.h"
#include "match3/meteor.h"
#include "match3/power_up.h"
#include "match3/scene_match3.h"
#include "persist/config.h"
#include "persist/player.h"
#include "persist/roster.h"
#include "scenes/intro.h"
#include "scenes/loadscreen.h"
#include "scenes/mainmenu.h"
#include "scenes/roadmap.h"
#include "scenes/story.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/popup.h"
#include "ui/scene_handler.h"

// Clearing paused_ gives each frame its own pause total. beginFrame must therefore come before any
// pause/resume pair of that frame.
void FrameStats::beginFrame() {
    frameStart_ = Clock::now();
    paused_ = {};
}

// Only the latest pause start is kept, so pause and resume are meant to alternate.
void FrameStats::pause() { pauseStart_ = Clock::now(); }

// Each resume adds the time since the latest pause, so several pairs within one frame add up.
void FrameStats::resume() { paused_ += Clock::now() - pauseStart_; }

void FrameStats::endFrame() {
    Clock::time_point now = Clock::now();
    // Paused time is left out of the recorded frame time. For example, a 20 ms frame that spent 15
    // ms paused is stored as 5 ms.
    frameMs_.push_back(std::chrono::duration<double, std::milli>(now - frameStart_ - paused_).count());
    // The first recorded frame sets the startup time, measured from runStart_ to the end of that
    // frame. Later frames leave it alone.
    if (frameMs_.size() == 1) startupMs_ = std::chrono::duration<double, std::milli>(now - runStart_).count();
}

// Nearest-rank percentile. The samples are taken by value, so sorting them leaves the caller's
// vector untouched. With 10 samples, p50 gives rank ceil(5)=5, the fifth smallest, and p99 gives
// ceil(9.9)=10, the largest. Percent 0 gives rank 0, which the clamp raises to 1, the minimum. No
// samples give 0.
double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    size_t rank = size_t(std::ceil(percent / 100.0 * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

std::string FrameStats::report() const {
    // On Linux, ru_maxrss is reported in kilobytes, which matches the peak_rss_kb label below.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - runStart_).count();
    char line[256];
    // snprintf cuts the text at the 256-byte buffer rather than overrunning it. wall_ms counts the
    // whole run including paused time, unlike the frame percentiles.
    std::snprintf(line, sizeof line,
                  "frames=%d wall_ms=%.0f frame_ms_p50=%.3f frame_ms_p99=%.3f peak_rss_kb=%ld startup_ms=%.1f",
                  frames(), wallMs, percentile(frameMs_, 50), percentile(frameMs_, 99), usage.ru_maxrss, startupMs_);
    return line;
}

namespace {

// The shell globals keep their variable names as keys. dumpGameState uses this object as the root
// and adds the other sections to it.
nlohmann::json dumpShell() {
    return {{"g_scene", g_scene},
            {"g_previousScene", g_previousScene},
            {"g_quit", g_quit},
            {"g_pause", g_pause},
            {"g_suspended", g_suspended},
            {"g_frame", g_frame},
            {"g_debug", g_debug},
            {"g_textDebug", g_textDebug},
            {"g_currentPlayer", g_currentPlayer},
            {"g_boardAlpha", g_boardAlpha},
            {"g_inputLayer", g_inputLayer},
            {"g_helpPage", g_helpPage},
            {"g_helpFromMenu", g_helpFromMenu},
            {"g_nameLength", g_nameLength},
            {"g_newPlayerFirst", g_newPlayerFirst},
            {"g_previousPlayer", g_previousPlayer},
            {"g_sliderSound", g_sliderSound},
            {"g_sliderMusic", g_sliderMusic}};
}

nlohmann::json dumpSceneHandler() {
    return {{"FaderColor", sceneHandler.FaderColor},
            {"FaderDir", sceneHandler.FaderDir},
            {"FaderShow", sceneHandler.FaderShow}};
}

nlohmann::json dumpIntro() {
    return {{"_page", sceneIntro._page}, {"_pages", sceneIntro._pages}, {"_runtime", sceneIntro._runtime}};
}

nlohmann::json dumpLoadscreen() {
    return {{"_runtime", sceneLoadscreen._runtime}, {"_loadbarY", sceneLoadscreen._loadbarY}};
}

nlohmann::json dumpMainmenu() { return {{"_runtime", sceneMainmenu._runtime}}; }

nlohmann::json dumpRoadmap() { return {{"_runtime", sceneRoadmap._runtime}}; }

nlohmann::json dumpStory() { return {{"_page", sceneStory._page}, {"_runtime", sceneStory._runtime}}; }

// Any value outside the listed cases gets the empty name instead of an unset pointer.
const char* targetKindName(TargetKind kind) {
    switch (kind) {
        case TargetKind::Button: return "button";
        case TargetKind::CheckBox: return "checkbox";
        case TargetKind::Slider: return "slider";
        case TargetKind::Point: return "point";
        case TargetKind::Cell: return "cell";
        case TargetKind::PowerUp: return "powerup";
        case TargetKind::Meteor: return "meteor";
        case TargetKind::Letter: return "letter";
    }
    return "";
}

// The target the keys have put the pointer on, or null while the mouse drives.
nlohmann::json dumpFocus() {
    // JSON null stands for no focused target, which keeps the key present in every dump.
    const std::optional<FocusTarget> focus = focusedTarget();
    if (!focus) return nullptr;
    return {{"kind", targetKindName(focus->kind)}, {"x", focus->x}, {"y", focus->y}, {"index", focus->index}};
}

nlohmann::json dumpInput() {
    return {{"_MausOK", input._MausOK}, {"_MausDownLeftCount", input._MausDownLeftCount},
            {"_x", mousePointer._x},    {"_y", mousePointer._y},
            {"keysDrive", keysDrive()}, {"focus", dumpFocus()}};
}

// Starting from an explicit array makes an empty container come out as [] rather than null. Any
// iterable of JSON-convertible values works.
template <typename Array>
nlohmann::json jsonArray(const Array& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& value : values) list.push_back(value);
    return list;
}

nlohmann::json dumpPlayer(const TSpieler& p) {
    nlohmann::json goals = nlohmann::json::array();
    // Each goal row becomes its own nested array, so the goal table keeps its two-dimensional
    // shape.
    for (const auto& row : p.itemsToDestroyData) goals.push_back(jsonArray(row));
    // Name and url are wide strings and go through toUtf8, because JSON strings are UTF-8. Every
    // other field is stored as it is.
    return {{"StoryPage", p.StoryPage},
            {"StoryLevel", p.StoryLevel},
            {"StoryPoints", p.StoryPoints},
            {"isStoryPageShow", p.isStoryPageShow},
            {"isStoryFinished", p.isStoryFinished},
            {"isStoryIntroShow", p.isStoryIntroShow},
            {"isStoryOutroShow", p.isStoryOutroShow},
            {"Level", p.Level},
            {"LevelPoints", p.LevelPoints},
            {"levelSelected", p.levelSelected},
            {"gtGameType", p.gtGameType},
            {"maxItemsToDestroy", p.maxItemsToDestroy},
            {"itemsDestroyed", jsonArray(p.itemsDestroyed)},
            {"itemsToDestroyData", goals},
            {"isResume", p.isResume},
            {"resumeLevel", p.resumeLevel},
            {"resumePoints", p.resumePoints},
            {"resumeGTGameType", p.resumeGTGameType},
            {"resumeTime", p.resumeTime},
            {"resumeCellMoss", jsonArray(p.resumeCellMoss)},
            {"resumeCellStone", jsonArray(p.resumeCellStone)},
            {"resumeCellDoor", jsonArray(p.resumeCellDoor)},
            {"resumeItemX", jsonArray(p.resumeItemX)},
            {"resumeItemY", jsonArray(p.resumeItemY)},
            {"resumeItemA", jsonArray(p.resumeItemA)},
            {"resumeItemKaefCol", jsonArray(p.resumeItemKaefCol)},
            {"resumeItemsDestroyed", jsonArray(p.resumeItemsDestroyed)},
            {"isAlreadySaved", p.isAlreadySaved},
            {"isIntroDone", p.isIntroDone},
            {"Name", toUtf8(p.Name)},
            {"url", toUtf8(p.url)},
            {"time", p.time},
            {"isHelp", p.isHelp},
            {"anzItems", p.anzItems},
            {"anzMoss", p.anzMoss},
            {"anzKaefer", p.anzKaefer},
            {"skipfill", p.skipfill},
            {"mover1", p.mover1},
            {"mover2", p.mover2},
            {"altmover1", p.altmover1},
            {"altmover2", p.altmover2},
            {"gsolved", jsonArray(p.gsolved)},
            {"pu", jsonArray(p.pu)},
            {"pusoll", jsonArray(p.pusoll)},
            {"resumeRemoveLineIsUnlocked", p.resumeRemoveLineIsUnlocked},
            {"resumeRemoveSameItemsIsUnlocked", p.resumeRemoveSameItemsIsUnlocked},
            {"resumeReplaceAllItemsIsUnlocked", p.resumeReplaceAllItemsIsUnlocked},
            {"resumeThrowExplosiveIsUnlocked", p.resumeThrowExplosiveIsUnlocked},
            {"resumeRemoveLineIsFirstTime", p.resumeRemoveLineIsFirstTime},
            {"resumeRemoveSameItemsIsFirstTime", p.resumeRemoveSameItemsIsFirstTime},
            {"resumeReplaceAllItemsIsFirstTime", p.resumeReplaceAllItemsIsFirstTime},
            {"resumeThrowExplosiveIsFirstTime", p.resumeThrowExplosiveIsFirstTime}};
}

nlohmann::json dumpCells(const vexaTSceneMatch3& m) {
    nlohmann::json cells = nlohmann::json::array();
    // Slot 0 is never dumped. Slots whose _CellA is 0 are skipped, so each entry carries its own
    // slot number and gaps stay readable.
    for (int c = 1; c < M3_SLOTS; ++c) {
        if (m._CellA[c] == 0) continue;
        cells.push_back({{"slot", c},
                         {"_CellA", m._CellA[c]},
                         {"_CellX", m._CellX[c]},
                         {"_CellY", m._CellY[c]},
                         {"_cellMoss", m._cellMoss[c]},
                         {"_cellStone", m._cellStone[c]},
                         {"_cellDoor", m._cellDoor[c]},
                         {"_cellBord", m._cellBord[c]},
                         {"_cellGlow", m._cellGlow[c]},
                         {"_cellFumm", m._cellFumm[c]},
                         {"_cellri", m._cellri[c]},
                         {"_cellitem", m._cellitem[c]}});
    }
    return cells;
}

nlohmann::json dumpItems(const vexaTSceneMatch3& m) {
    nlohmann::json items = nlohmann::json::array();
    // Items follow the same rule as cells: the scan starts at slot 1, slots whose _itemA is 0 are
    // left out, and each entry keeps its slot.
    for (int i = 1; i < M3_SLOTS; ++i) {
        if (m._itemA[i] == 0) continue;
        items.push_back({{"slot", i},
                         {"_itemA", m._itemA[i]},
                         {"_itemX", m._itemX[i]},
                         {"_itemY", m._itemY[i]},
                         {"_itemCell", m._itemCell[i]},
                         {"_itemKaefCol", m._itemKaefCol[i]},
                         {"_itemBef", m._itemBef[i]},
                         {"_Item_f", m._Item_f[i]},
                         {"_Item_FallDynamic", m._Item_FallDynamic[i]},
                         {"_Item_Rumble", m._Item_Rumble[i]},
                         {"_Item_bombspreng", m._Item_bombspreng[i]},
                         {"_Item_Tipp", m._Item_Tipp[i]},
                         {"_Item_Alter", m._Item_Alter[i]},
                         {"_Item_New", m._Item_New[i]}});
    }
    return items;
}

// Board-wide counters come first, then the occupied cells and items as arrays, so one snapshot
// shows both the rule state and the layout.
nlohmann::json dumpMatch3(const vexaTSceneMatch3& m) {
    return {{"_runtime", m._runtime},
            {"_winrun", m._winrun},
            {"_mosscount", m._mosscount},
            {"_fummcount", m._fummcount},
            {"_item_Max", m._item_Max},
            {"_abwahl", m._abwahl},
            {"_inruhe", m._inruhe},
            {"_swapping", m._swapping},
            {"_gt3_partner1", m._gt3_partner1},
            {"_gt3_partner2", m._gt3_partner2},
            {"_gt3_swap", m._gt3_swap},
            {"_gt3_swapdir", m._gt3_swapdir},
            {"_zugpointer", m._zugpointer},
            {"_zugpointer2", m._zugpointer2},
            {"_nixdo", m._nixdo},
            {"_geholfen", m._geholfen},
            {"_bonuspunkte", m._bonuspunkte},
            {"_gemPoints", m._gemPoints},
            {"_obstaclePoints", m._obstaclePoints},
            {"_mossPoints", m._mossPoints},
            {"_timeMode", m._timeMode},
            {"VictoryRuntime", m.VictoryRuntime},
            {"ScoreboardRuntime", m.ScoreboardRuntime},
            {"_wholeglow", m._wholeglow},
            {"_wonLevelPoints", m._wonLevelPoints},
            {"cells", dumpCells(m)},
            {"items", dumpItems(m)}};
}

// One entry per player, in the order of the players container, so an array index matches a
// player's position there.
nlohmann::json dumpPlayers() {
    nlohmann::json list = nlohmann::json::array();
    for (const TSpieler& player : players) list.push_back(dumpPlayer(player));
    return list;
}

nlohmann::json dumpPopupHandler() {
    return {{"State", popupHandler.State}, {"runtime", popupHandler.runtime}, {"direction", popupHandler.direction}};
}

// Fixed-size text arrays such as the champion and best-time names are written as UTF-8 strings,
// keeping their length and order.
template <size_t N>
nlohmann::json stringArray(const std::array<String, N>& texts) {
    nlohmann::json list = nlohmann::json::array();
    for (const String& text : texts) list.push_back(toUtf8(text));
    return list;
}

// The save folder goes through toUtf8, and writeDump turns bytes that are not valid UTF-8 into
// replacement characters instead of failing.
nlohmann::json dumpRoster() {
    return {{"g_saveDir", toUtf8(g_saveDir)},
            {"rosterOrder", rosterOrder},
            {"bestTimes", bestTimes},
            {"bestTimeNames", stringArray(bestTimeNames)},
            {"championNames", stringArray(championNames)},
            {"championLevels", championLevels},
            {"championPoints", championPoints}};
}

nlohmann::json dumpConfig() {
    return {{"fullscreen", config.fullscreen},
            {"musiklaut", config.musiklaut},
            {"musiklautsoll", config.musiklautsoll},
            {"soundlaut", config.soundlaut},
            {"sprache", config.sprache}};
}

// The frame is written as a four-number array [x, y, width, height], apart from the window's own
// width and height.
nlohmann::json dumpWindow() {
    const ShownFrame shown = shownFrame();
    return {{"width", shown.windowWidth},
            {"height", shown.windowHeight},
            {"frame", {shown.x, shown.y, shown.width, shown.height}}};
}

// Each power-up writes the same fields, so the four entries in dumpGameState can be compared key
// by key.
nlohmann::json dumpPowerUp(const vexaTPowerUp& p) {
    return {{"isAvailable", p.isAvailable},
            {"isRunning", p.isRunning},
            {"isSelected", p.isSelected},
            {"isUnlocked", p.isUnlocked},
            {"isReady", p.isReady},
            {"isHover", p.isHover},
            {"isFirstTime", p.isFirstTime},
            {"_runtime", p._runtime},
            {"_hover_runtime", p._hover_runtime},
            {"_chargeCost", p._chargeCost},
            {"_unlockCost", p._unlockCost},
            {"_availableOnLevel", p._availableOnLevel},
            {"_x", p._x},
            {"_y", p._y}};
}

nlohmann::json dumpMeteor() {
    const TMeteor& m = meteor;
    return {{"inAction", m.inAction},     {"isHit", m.isHit},
            {"positionX", m.positionX},   {"positionY", m.positionY},
            {"directionX", m.directionX}, {"directionY", m.directionY},
            {"corner", m.corner},         {"runtime", m.runtime},
            {"animCount", m.animCount},   {"nextAppearance", m.nextAppearance},
            {"isRaining", m.isRaining},   {"raincounter", m.raincounter},
            {"impact", m.impact},         {"gfxid", m.gfxid},
            {"donecount", m.donecount}};
}

// The live effects counted by kind (keys are the kind numbers), so a test can see what started.
nlohmann::json dumpEffects() {
    // An id of 0 marks a free pool entry and is skipped. A std::map keeps the keys in string
    // order, so "10" sorts before "2".
    std::map<std::string, int> kinds;
    for (const vexaTEffect& effect : effectPool)
        if (effect.id != 0) kinds[std::to_string(effect.id)] += 1;
    return kinds;
}

}  // namespace

// Sections are added to the object made by dumpShell. A section key that matched a shell global
// would overwrite that global's value.
nlohmann::json dumpGameState() {
    nlohmann::json state = dumpShell();
    state["sceneHandler"] = dumpSceneHandler();
    state["sceneIntro"] = dumpIntro();
    state["sceneLoadscreen"] = dumpLoadscreen();
    state["sceneMainmenu"] = dumpMainmenu();
    state["sceneRoadmap"] = dumpRoadmap();
    state["sceneStory"] = dumpStory();
    state["input"] = dumpInput();
    state["players"] = dumpPlayers();
    state["sceneMatch3"] = dumpMatch3(sceneMatch3);
    state["config"] = dumpConfig();
    state["window"] = dumpWindow();
    state["popupHandler"] = dumpPopupHandler();
    state["roster"] = dumpRoster();
    state["meteor"] = dumpMeteor();
    state["effects"] = dumpEffects();
    // Each of the four power-up objects gets its own key, so a test can read one without
    // searching.
    state["puRemoveLine"] = dumpPowerUp(puRemoveLine);
    state["puRemoveSameItem"] = dumpPowerUp(puRemoveSameItem);
    state["puReplaceAllItems"] = dumpPowerUp(puReplaceAllItems);
    state["puThrowExplosive"] = dumpPowerUp(puThrowExplosive);
    return state;
}

bool writeDump(const std::string& path, const nlohmann::json& state) {
    // trunc replaces any earlier dump at the path. If the file cannot be opened, false comes back
    // before anything is written.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    // Paths keep bytes that are not UTF-8 (a home folder named in another encoding); JSON cannot.
    file << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Reports whether the stream was still good after the JSON and the newline were written.
    return bool(file);
}
