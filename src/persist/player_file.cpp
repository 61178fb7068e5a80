// The profile file: 1858 little-endian integers, then the trimmed name as its length and one
// byte per character. Written whole through a temporary file. A file that ends early, holds
// an impossible name length or values the game cannot have written (a level outside the
// campaign, an item off the board) is a failed load and is set aside as "<file>.bad…"; a
// file that exists but cannot be read is left alone and never written over.
#include <algorithm>
#include <iterator>

#include "game/globals.h"
#include "persist/player.h"
#include "persist/safe_write.h"
#include "persist/save_notice.h"

namespace {

constexpr int NAME_LIMIT = 255;  // longer stored names mark a damaged file
// Points, seconds and counters: far above what any game reaches, far below where sums overflow.
constexpr int COUNT_LIMIT = 1'000'000'000;
constexpr int STORY_PAGES = 11;
constexpr int LAST_GAME_TYPE = 7;
// The item types the board makes: none, the five gems, stone and door blocks, the bomb, the
// mushroom bomb and the brake below a column.
constexpr int ITEM_TYPES[] = {0, 1, 2, 3, 4, 5, 7, 10, 12, 18, 999};

int goalKinds(int maxItemsToDestroy) { return std::clamp(maxItemsToDestroy, 0, GEM_COLOURS); }

bool within(int value, int low, int high) { return value >= low && value <= high; }
bool isFlag(int value) { return value == 0 || value == 1; }
bool isCount(int value) { return within(value, 0, COUNT_LIMIT); }

bool possibleItemX(int x) {
    constexpr int left = PLAYER_RASTER_STEP * PLAYER_FIRST_COLUMN + PLAYER_RASTER_X0;
    constexpr int right = PLAYER_RASTER_STEP * PLAYER_LAST_COLUMN + PLAYER_RASTER_X0;
    return x == 0 || (within(x, left, right) && (x - PLAYER_RASTER_X0) % PLAYER_RASTER_STEP == 0);
}

// One slot of the board snapshot; 0 stands for a slot the board never used.
bool possibleSlot(const TSpieler& p, int i) {
    return isFlag(p.resumeCellMoss[i]) && isFlag(p.resumeCellStone[i]) && isFlag(p.resumeCellDoor[i]) &&
           possibleItemX(p.resumeItemX[i]) && within(p.resumeItemY[i], PLAYER_ITEM_TOP, PLAYER_ITEM_BOTTOM) &&
           std::ranges::find(ITEM_TYPES, p.resumeItemA[i]) != std::end(ITEM_TYPES) &&
           within(p.resumeItemKaefCol[i], -1, 0);
}

// A resume level outside the campaign would start a board without cells; a fresh profile
// holds 1 there, a finished level -1.
bool possibleResume(const TSpieler& p) {
    if (p.isResume == 1) return within(p.resumeLevel, 1, PLAYER_LAST_LEVEL);
    return isFlag(p.isResume) && within(p.resumeLevel, -1, PLAYER_LAST_LEVEL);
}

bool possibleCounts(const TSpieler& p) {
    for (int count :
         {p.StoryPoints, p.resumePoints, p.resumeTime, p.time, p.anzItems, p.anzMoss, p.anzKaefer, p.skipfill})
        if (!isCount(count)) return false;
    for (int k = 1; k <= GEM_COLOURS; ++k)
        if (!isCount(p.resumeItemsDestroyed[k])) return false;
    return true;
}

// Whether every stored value lies where the game itself can have put it.
bool possibleProfile(const TSpieler& p) {
    for (int flag :
         {p.isStoryFinished, p.isIntroDone, p.isHelp, p.resumeRemoveLineIsUnlocked, p.resumeRemoveSameItemsIsUnlocked,
          p.resumeReplaceAllItemsIsUnlocked, p.resumeThrowExplosiveIsUnlocked, p.resumeRemoveLineIsFirstTime,
          p.resumeRemoveSameItemsIsFirstTime, p.resumeReplaceAllItemsIsFirstTime, p.resumeThrowExplosiveIsFirstTime})
        if (!isFlag(flag)) return false;
    if (!within(p.Level, 1, PLAYER_LAST_LEVEL + 1) || !within(p.StoryLevel, 1, PLAYER_LAST_LEVEL) ||
        !within(p.StoryPage, 0, STORY_PAGES) || !within(p.gtGameType, 0, LAST_GAME_TYPE) ||
        !within(p.resumeGTGameType, 0, LAST_GAME_TYPE) || !possibleResume(p) || !possibleCounts(p))
        return false;
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i)
        if (!possibleSlot(p, i)) return false;
    return true;
}

}  // namespace

void TSpieler::writeProfile(const Stream& s) {
    for (int value : {StoryPage, StoryLevel, StoryPoints, isStoryFinished, Level}) writeInt(s, value);
    for (int value : {resumeRemoveLineIsUnlocked, resumeRemoveSameItemsIsUnlocked, resumeReplaceAllItemsIsUnlocked,
                      resumeThrowExplosiveIsUnlocked, resumeRemoveLineIsFirstTime, resumeRemoveSameItemsIsFirstTime,
                      resumeReplaceAllItemsIsFirstTime, resumeThrowExplosiveIsFirstTime})
        writeInt(s, value);
    for (int value : {isResume, resumePoints, resumeLevel, resumeTime, resumeGTGameType, isIntroDone, gtGameType, time,
                      isHelp, anzItems, anzMoss, anzKaefer, skipfill})
        writeInt(s, value);
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i)
        for (int value : {resumeCellMoss[i], resumeCellStone[i], resumeCellDoor[i], resumeItemX[i], resumeItemY[i],
                          resumeItemA[i], resumeItemKaefCol[i]})
            writeInt(s, value);
    for (int k = 1; k <= goalKinds(maxItemsToDestroy); ++k) writeInt(s, resumeItemsDestroyed[k]);
    for (int k = 1; k <= 7; ++k) writeInt(s, pusoll[k]);
    String name = left(trim(Name), NAME_LIMIT);
    writeInt(s, int(name.size()));
    writeString(s, name);
}

void TSpieler::readProfile(const Stream& s) {
    for (int* field : {&StoryPage, &StoryLevel, &StoryPoints, &isStoryFinished, &Level}) *field = readInt(s);
    for (int* field : {&resumeRemoveLineIsUnlocked, &resumeRemoveSameItemsIsUnlocked, &resumeReplaceAllItemsIsUnlocked,
                       &resumeThrowExplosiveIsUnlocked, &resumeRemoveLineIsFirstTime, &resumeRemoveSameItemsIsFirstTime,
                       &resumeReplaceAllItemsIsFirstTime, &resumeThrowExplosiveIsFirstTime})
        *field = readInt(s);
    for (int* field : {&isResume, &resumePoints, &resumeLevel, &resumeTime, &resumeGTGameType, &isIntroDone,
                       &gtGameType, &time, &isHelp, &anzItems, &anzMoss, &anzKaefer, &skipfill})
        *field = readInt(s);
    for (int i = 1; i < PLAYER_BOARD_SLOTS; ++i)
        for (int* field : {&resumeCellMoss[i], &resumeCellStone[i], &resumeCellDoor[i], &resumeItemX[i],
                           &resumeItemY[i], &resumeItemA[i], &resumeItemKaefCol[i]})
            *field = readInt(s);
    for (int k = 1; k <= goalKinds(maxItemsToDestroy); ++k) resumeItemsDestroyed[k] = readInt(s);
    for (int k = 1; k <= 7; ++k) pusoll[k] = readInt(s);
    int n = readInt(s);
    if (n < 0 || n > NAME_LIMIT) throw StreamError{"profile: impossible name length"};
    Name = trim(readString(s, n));
}

int TSpieler::SaveToDisk() {
    if (unavailable) {
        diagLog(u"Profil nicht lesbar, wird nicht ueberschrieben: " + url);
        reportSaveFailure(url);
        return -1;
    }
    if (!saveReplacing(url, [this](const Stream& stream) { writeProfile(stream); })) {
        diagLog(u"Profil nicht gespeichert: " + url);
        reportSaveFailure(url);
        return -1;
    }
    isAlreadySaved = 1;
    return 0;
}

// The file is there but cannot be read: the slot stays taken, so that no new player and no
// save replaces a profile that may be whole.
int TSpieler::keepUnavailable() {
    Erase();
    unavailable = true;
    diagLog(u"Profil nicht lesbar, Platz bleibt belegt: " + url);
    reportSaveFailure(url);
    return -1;
}

int TSpieler::setDamagedAside(const String& why) {
    if (!setAside(url)) return keepUnavailable();
    diagLog(why + u", beiseitegelegt: " + url);
    Erase();
    return -1;
}

// Reads into a copy, so a damaged file leaves no half-read profile behind.
int TSpieler::LoadFromDisk() {
    unavailable = false;
    Stream stream = readFile(url);
    if (!stream) return fileType(url) == 0 ? -1 : keepUnavailable();
    TSpieler loaded = *this;
    try {
        loaded.readProfile(stream);
        closeStream(stream);
    } catch (const StreamError&) {
        closeStream(stream);
        return setDamagedAside(u"Profil beschaedigt");
    }
    if (!possibleProfile(loaded)) return setDamagedAside(u"Profil mit unmoeglichen Werten");
    *this = loaded;
    copyBoardToScene();
    for (int k = 1; k <= GEM_COLOURS; ++k) itemsDestroyed[k] = resumeItemsDestroyed[k];
    checkStoryPage();
    return 0;
}
