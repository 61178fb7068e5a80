// The player profile: campaign progress, points, the resume record, level goals and the
// profile file. Saves go through a temporary file so that a failed write never replaces a
// good profile; a damaged profile is set aside, never overwritten.
#include "persist/player.h"

#include <algorithm>

#include "game/globals.h"
#include "game/shared_state.h"
#include "persist/safe_write.h"

// Slot 0 is never a player's slot; currentPlayer falls back to it while g_currentPlayer is out of
// range, so writes made then land in slot 0.
std::array<TSpieler, PLAYER_SLOTS> players;

namespace {

// Stays all null until linkResumeBoard runs, so every copy to or from the board is skipped before
// start-up links it.
constinit ResumeBoardLink boardLink;

}  // namespace

void linkResumeBoard(const ResumeBoardLink& link) { boardLink = link; }

const ResumeBoardLink& resumeBoardLink() { return boardLink; }

TSpieler& currentPlayer() {
    // g_currentPlayer is -1 when no player is chosen, which selects slot 0 here.
    bool valid = g_currentPlayer >= 0 && g_currentPlayer < PLAYER_SLOTS;
    return players[valid ? g_currentPlayer : 0];
}

void resetPlayers() {
    // A default TSpieler also clears url and unavailable, so each slot needs SetURL again before
    // it can load or save.
    for (TSpieler& player : players) player = TSpieler();
}

namespace {

// Level 0 is accepted, but the goal loader never fills row 0, so its goals stay 0.
bool validLevel(int level) { return level >= 0 && level <= PLAYER_LAST_LEVEL; }
bool validKind(int kind) { return kind >= 0 && kind <= GEM_COLOURS; }

}  // namespace

int TSpieler::Create() {
    // This bounds how many resumeItemsDestroyed entries the profile file reads and writes, so it
    // must be set before the first load.
    maxItemsToDestroy = GEM_COLOURS;
    return 0;
}

int TSpieler::SetURL(const String& path) {
    url = path;
    // Clearing the flag lets the next load or save try the new path; LoadFromDisk sets it again if
    // that file is unreadable.
    unavailable = false;
    return 0;
}

// --- Power-up flags ---

std::array<int*, 4> TSpieler::storedUnlocks() {
    return {&resumeRemoveLineIsUnlocked, &resumeRemoveSameItemsIsUnlocked, &resumeReplaceAllItemsIsUnlocked,
            &resumeThrowExplosiveIsUnlocked};
}

std::array<int*, 4> TSpieler::storedFirstTimes() {
    return {&resumeRemoveLineIsFirstTime, &resumeRemoveSameItemsIsFirstTime, &resumeReplaceAllItemsIsFirstTime,
            &resumeThrowExplosiveIsFirstTime};
}

namespace {

// Copies each flag whose power-up is linked.
void copyFlags(const std::array<int*, 4>& from, const std::array<int*, 4>& to) {
    // Null entries are skipped, so a link with only some power-ups copies just those flags.
    for (size_t k = 0; k < from.size(); ++k)
        if (from[k] != nullptr && to[k] != nullptr) *to[k] = *from[k];
}

}  // namespace

int TSpieler::resumePowerUps() {
    // Stored flags go to the board here; suspendPowerUps copies in the opposite direction.
    copyFlags(storedUnlocks(), boardLink.isUnlocked);
    copyFlags(storedFirstTimes(), boardLink.isFirstTime);
    return 0;
}

int TSpieler::suspendPowerUps() {
    copyFlags(boardLink.isUnlocked, storedUnlocks());
    copyFlags(boardLink.isFirstTime, storedFirstTimes());
    return 0;
}

// --- Story progress ---

int TSpieler::checkStoryPage() {
    // Parallel tables: level 21 opens page 4. The levels are distinct, so at most one entry
    // matches.
    static constexpr int LEVELS[9] = {1, 11, 21, 31, 41, 51, 61, 71, 81};
    static constexpr int PAGES[9] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    // Cleared first, so a level missing from the table shows no page.
    isStoryPageShow = 0;
    for (int i = 0; i < 9; ++i) {
        if (Level != LEVELS[i]) continue;
        setStoryPage(PAGES[i]);
        isStoryPageShow = 1;
    }
    return 0;
}

// Level 40 gives 1 and getChapterLevel returns 4. Level 81 and levels not ending in 0 give 0.
int TSpieler::isChapterLevel(int level) { return level >= 10 && level <= 80 && level % 10 == 0 ? 1 : 0; }

int TSpieler::getChapterLevel() { return isChapterLevel(Level) ? Level / 10 : 0; }

int TSpieler::StoryLevelUp() {
    StoryLevel += 1;
    // From 80, the step to 81 is taken back to 80 and the story is marked finished.
    if (StoryLevel > PLAYER_LAST_LEVEL) {
        StoryLevel = PLAYER_LAST_LEVEL;
        isStoryFinished = 1;
    }
    return 0;
}

int TSpieler::LevelUp() {
    // Story progress advances only at the frontier level, so replaying an earlier level leaves
    // StoryLevel alone. Level itself can still reach 81.
    if (Level == StoryLevel) StoryLevelUp();
    Level += 1;
    return 0;
}

int TSpieler::LevelDone() {
    time = isResume = LevelPoints = anzItems = anzMoss = anzKaefer = 0;
    for (int k = 1; k <= GEM_COLOURS; ++k) itemsDestroyed[k] = 0;
    ResetResume();
    return 0;
}

int TSpieler::getCurrentLevel() { return isResume == 1 ? resumeLevel : Level; }

int TSpieler::incLevelPoints(int n) {
    LevelPoints += n;
    return 0;
}

int TSpieler::incStoryPoints(int n) {
    StoryPoints += n;
    return 0;
}

int TSpieler::decStoryPoints(int n) {
    // 30 points minus 50 gives 0, not -20.
    StoryPoints = std::max(0, StoryPoints - n);
    return 0;
}

// --- Erasing ---

void TSpieler::eraseCampaign() {
    isStoryFinished = 0;
    StoryLevel = StoryPage = Level = 1;
    StoryPoints = 0;
    isResume = 0;
    resumeLevel = 1;
    resumePoints = resumeTime = resumeGTGameType = 0;
    time = anzItems = anzMoss = anzKaefer = 0;
    skipfill = 2;
    // Slot 0 of the snapshot tables is never used.
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i) {
        resumeCellMoss[i] = resumeCellStone[i] = resumeCellDoor[i] = 0;
        resumeItemX[i] = resumeItemY[i] = resumeItemA[i] = resumeItemKaefCol[i] = 0;
    }
    for (int k = 1; k <= GEM_COLOURS; ++k) resumeItemsDestroyed[k] = itemsDestroyed[k] = 0;
    for (int k = 1; k <= 7; ++k) pusoll[k] = 0;
    // The live flags are set to locked and first-time, then suspendPowerUps copies them into the
    // stored flags so both sides agree.
    for (int* flag : boardLink.isUnlocked)
        if (flag != nullptr) *flag = 0;
    for (int* flag : boardLink.isFirstTime)
        if (flag != nullptr) *flag = 1;
    suspendPowerUps();
}

int TSpieler::Erase() {
    eraseCampaign();
    isIntroDone = 0;
    gtGameType = PLAYER_GAMETYPE_SWAP;
    // An empty name is what makes the roster treat this slot as empty.
    Name = u"";
    isHelp = 1;
    LevelPoints = 0;
    return 0;
}

int TSpieler::NewZelto() {
    // Unlike Erase, the name, intro, help, game type and level points are kept.
    eraseCampaign();
    return 0;
}

int TSpieler::Reset() {
    Erase();
    // The save result is ignored, so Reset returns 0 even when nothing was written.
    SaveToDisk();
    return 0;
}

// --- The resume record ---

int TSpieler::SuspendLevel() {
    isResume = 1;
    resumeLevel = Level;
    resumePoints = LevelPoints;
    resumeTime = time;
    resumeGTGameType = gtGameType;
    // Positions become ints here, and a later load accepts only grid x values and y values within
    // the fall range.
    copyBoardFromScene();
    for (int k = 1; k <= GEM_COLOURS; ++k) resumeItemsDestroyed[k] = itemsDestroyed[k];
    return 0;
}

int TSpieler::ContinueLevel() {
    Level = resumeLevel;
    LevelPoints = resumePoints;
    isResume = 0;
    time = resumeTime;
    gtGameType = resumeGTGameType;
    copyBoardToScene();
    for (int k = 1; k <= GEM_COLOURS; ++k) itemsDestroyed[k] = resumeItemsDestroyed[k];
    return 0;
}

int TSpieler::ResetResume() {
    isResume = 0;
    // -1 marks a finished level; the file check accepts -1 only while isResume is 0.
    resumeLevel = -1;
    resumePoints = time = 0;
    for (int k = 1; k <= GEM_COLOURS; ++k) resumeItemsDestroyed[k] = itemsDestroyed[k] = 0;
    return 0;
}

void TSpieler::copyBoardFromScene() {
    const ResumeBoardLink& board = boardLink;
    // Only cellMoss is tested, and the other six tables are then used unchecked, so the link must
    // set all seven together.
    if (board.cellMoss == nullptr) return;
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i) {
        resumeCellMoss[i] = board.cellMoss[i];
        resumeCellStone[i] = board.cellStone[i];
        resumeCellDoor[i] = board.cellDoor[i];
        resumeItemX[i] = floatToInt(board.itemX[i]);
        resumeItemY[i] = floatToInt(board.itemY[i]);
        resumeItemA[i] = board.itemA[i];
        resumeItemKaefCol[i] = board.itemKaefCol[i];
    }
}

void TSpieler::copyBoardToScene() {
    const ResumeBoardLink& board = boardLink;
    if (board.cellMoss == nullptr) return;
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i) {
        board.cellMoss[i] = resumeCellMoss[i];
        board.cellStone[i] = resumeCellStone[i];
        board.cellDoor[i] = resumeCellDoor[i];
        board.itemX[i] = float(resumeItemX[i]);
        board.itemY[i] = float(resumeItemY[i]);
        board.itemA[i] = resumeItemA[i];
        board.itemKaefCol[i] = resumeItemKaefCol[i];
    }
}

// --- Goals ---

int TSpieler::isItemsDestroyed(int level, int kind) {
    if (!validLevel(level) || !validKind(kind)) return 0;
    // With a goal of 12 and 12 destroyed, the result is 1.
    return itemsDestroyed[kind] >= itemsToDestroyData[level][kind] ? 1 : 0;
}

int TSpieler::isAllItemsDestroyed(int level) {
    if (!validLevel(level)) return 0;
    int all = 0;
    // If maxItemsToDestroy is 0 or less the loop never runs and `all` stays 0, so a level with no
    // goal kinds never counts as done.
    for (int k = 1; k <= std::min(maxItemsToDestroy, GEM_COLOURS); ++k) {
        if (itemsDestroyed[k] < itemsToDestroyData[level][k]) return 0;
        all = 1;
    }
    return all;
}

// Kinds without a goal (bombs, mushrooms, blocks) and levels without a table row have
// nothing left to collect.
int TSpieler::getItemsLeftToDestroy(int level, int kind) {
    // Bombs (kind 10) are returned early; any other kind above 5 also gives 0 through validKind.
    if (kind == 10 || !validLevel(level) || !validKind(kind)) return 0;
    // An overshoot counts as nothing left: a goal of 8 with 11 destroyed gives 0.
    return std::max(0, itemsToDestroyData[level][kind] - itemsDestroyed[kind]);
}

int TSpieler::loadAllItemsToDestroyFromDisk(const String& path) {
    // The table is cleared first, so a missing file leaves every goal at 0, which makes every goal
    // count as met. The function returns 0 either way.
    for (auto& row : itemsToDestroyData) row.fill(0);
    Stream stream = readFile(path);
    if (!stream) return 0;
    try {
        for (int level = 1; level <= PLAYER_LAST_LEVEL; ++level)
            for (int k = 1; k <= GEM_COLOURS; ++k) itemsToDestroyData[level][k] = readInt(stream);
        closeStream(stream);
    } catch (const StreamError&) {
        // On a short file, the values read so far are kept and the rest stay 0.
        diagLog(u"Zieltabelle zu kurz: " + path);
    }
    return 0;
}

int TSpieler::saveAllItemsToDestroyToDisk(const String& path) {
    auto writeTable = [this](const Stream& stream) {
        for (int level = 1; level <= PLAYER_LAST_LEVEL; ++level)
            for (int k = 1; k <= GEM_COLOURS; ++k) writeInt(stream, itemsToDestroyData[level][k]);
    };
    // Unlike SaveToDisk, a failure here only returns -1; nothing is logged and no failure is
    // reported.
    return saveReplacing(path, writeTable) ? 0 : -1;
}
