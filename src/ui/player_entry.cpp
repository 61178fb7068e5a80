// The first-player flow, the main menu's player entry point and the name entry.
#include "ui/player_entry.h"

#include <vector>

#include "font/game_fonts.h"
#include "game/globals.h"
#include "game/shared_state.h"
#include "persist/config.h"
#include "persist/player.h"
#include "persist/roster.h"
#include "ui/dialog_parts.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/interface_pictures.h"
#include "ui/popup.h"
#include "ui/scene.h"
#include "ui/scene_handler.h"
#include "ui/sound_handler.h"

namespace {

constexpr int NAME_MAX_CHARACTERS = 12;
constexpr int NAME_MAX_WIDTH = 140;
constexpr int CHAR_BACKSPACE = 8;
constexpr int CHAR_ENTER = 13;
const String GOAL_TABLE = u"data/levels/lvla000.lvl";

// Slot 1 when it holds no profile, else the first slot without a name; 0 when every slot is
// named. Settings that name no player (a damaged or missing file) must not let the name entry
// overwrite a profile that is still there.
int firstPlayerSlot() {
    for (int slot = 1; slot <= ROSTER_LAST; ++slot)
        if (isEmptyProfile(slot)) return slot;
    return 0;
}

bool hasCurrentPlayer() { return g_currentPlayer >= 1 && g_currentPlayer <= ROSTER_LAST; }

// The slot whose name is being typed. It becomes current only once the name is confirmed, so
// nothing that saves meanwhile (a focus loss, the quit question, the game ended from outside)
// writes a profile or settings for a name nobody confirmed.
int entrySlot = 0;
// What confirming the very first name leads to: the game from the start button.
void (*afterFirstName)() = nullptr;

TSpieler& entryPlayer() { return players[size_t(entrySlot)]; }

// A character is typed only when the text font can draw it; the name stops growing at 12
// characters or once it is 140 pixels wide (the width is measured before the character).
void typeCharacter(String& name, int code) {
    if (fontText.faceEntry(code) == nullptr) return;
    if (g_nameLength >= NAME_MAX_CHARACTERS) name = left(name, NAME_MAX_CHARACTERS);
    if (fontText.GetTxtWidth(name) < NAME_MAX_WIDTH && g_nameLength < NAME_MAX_CHARACTERS) {
        name += char16_t(code);
        g_nameLength += 1;
    }
}

void eraseCharacter(String& name) {
    if (name.empty()) return;
    name.pop_back();
    g_nameLength -= 1;
}

// Keeps the name (an empty one becomes the edition's "noname"), makes its player current, saves
// it and closes; the very first player goes on where the start button leads.
void keepName(void (*savePlayer)()) {
    g_currentPlayer = entrySlot;
    checkPlayerName();
    g_nameLength = 0;
    config.SaveToDisk();
    savePlayer();
    const bool first = g_newPlayerFirst == 1;
    g_newPlayerFirst = 0;
    popupHandler.direction = POPUP_CLOSING;
    soundHandler.PlayS(SOUND_ENTERPING, 512);
    if (first && afterFirstName != nullptr) afterFirstName();
}

void saveProfile() { currentPlayer().SaveToDisk(); }
void saveThroughRoster() { saveCurrentPlayer(g_currentPlayer); }

// A typed character or a letter key's code: Backspace erases, Enter keeps the name, the rest
// is typed.
void takeCharacter(String& name, int code, void (*savePlayer)()) {
    if (code == CHAR_BACKSPACE)
        eraseCharacter(name);
    else if (code == CHAR_ENTER)
        keepName(savePlayer);
    else if (code > 0)
        typeCharacter(name, code);
}

// --- The letter grid a pad types with ---

constexpr int LETTER_KEY_SLOT = 4;  // button pictures: the square key and the wide one
constexpr int WIDE_KEY_SLOT = 5;
constexpr float KEY_HALF_HEIGHT = 20;
constexpr float LETTER_KEY_HALF_WIDTH = 20;
constexpr float WIDE_KEY_HALF_WIDTH = 42;
constexpr float KEY_GAP = 4;
constexpr float ROW_PITCH = 44;
constexpr float ROW_WIDTH = 568;  // 13 letter keys; the wide keys take two
constexpr float FIRST_ROW_Y = 318;
constexpr int CHAR_SPACE = 32;
// The prompt and the name move up to make room for the grid.
constexpr float PROMPT_Y = 299, NAME_Y = 363;
constexpr float PROMPT_Y_OVER_GRID = 230, NAME_Y_OVER_GRID = 262;

struct SpecialKey {
    int code;
    const char16_t* caption;
};
constexpr SpecialKey SPECIAL_KEYS[] = {
    {CHAR_SPACE, u"letterspace"}, {CHAR_BACKSPACE, u"lettererase"}, {CHAR_ENTER, u"ok"}};

struct LetterKey {
    int code;
    String caption;
    bool wide = false;
    float x = 0, y = 0;

    float halfWidth() const { return wide ? WIDE_KEY_HALF_WIDTH : LETTER_KEY_HALF_WIDTH; }
    float pitch() const { return 2 * halfWidth() + KEY_GAP; }
};

// Fills the keys into rows no wider than ROW_WIDTH, each centred in the dialog.
void placeInRows(std::vector<LetterKey>& keys) {
    float y = FIRST_ROW_Y;
    for (size_t start = 0; start < keys.size(); y += ROW_PITCH) {
        size_t end = start;
        float width = -KEY_GAP;
        while (end < keys.size() && width + keys[end].pitch() <= ROW_WIDTH) width += keys[end++].pitch();
        float left = 512 - width / 2;
        for (size_t i = start; i < end; left += keys[i++].pitch()) {
            keys[i].x = left + keys[i].halfWidth();
            keys[i].y = y;
        }
        start = end;
    }
}

// The edition's letters, then space, erase and ok on wide keys.
std::vector<LetterKey> letterGrid() {
    std::vector<LetterKey> keys;
    for (char16_t letter : dialogText(u"nameletters")) keys.push_back({letter, String(1, letter)});
    for (const SpecialKey& special : SPECIAL_KEYS) keys.push_back({special.code, dialogText(special.caption), true});
    placeInRows(keys);
    return keys;
}

// One key drawn like a dialog button, lit under the pointer; while the entry is open it reacts
// and offers itself to the keys and pads. True when it was clicked this frame.
bool letterKeyClicked(const LetterKey& key, bool open) {
    if (open) offerTarget({TargetKind::Letter, key.x, key.y, key.halfWidth(), KEY_HALF_HEIGHT, key.code});
    int state = BUTTON_IDLE;
    if (open && pointerStrictlyInside(key.x, key.y, key.halfWidth(), KEY_HALF_HEIGHT) && buttonCanReact(DIALOG_LAYER))
        state = hoverOrClick(key.x);
    int red = 0, green = 0, blue = 0;
    getColor(red, green, blue);
    const float alpha = getAlpha();
    setButtonShade(DIALOG_LAYER, red);
    vexaTBild& picture = imgButtons[key.wide ? WIDE_KEY_SLOT : LETTER_KEY_SLOT];
    const int textY = floatToInt(key.y) - fontText.GetFontHeight() / 2;
    drawButtonFace(picture, key.caption, floatToInt(key.x), floatToInt(key.y), textY, state != BUTTON_IDLE, alpha);
    setColor(red, green, blue);
    setAlpha(alpha);
    return state == BUTTON_CLICKED;
}

// The code of the key clicked this frame, 0 for none.
int letterGridClicked(bool open) {
    int clicked = 0;
    for (const LetterKey& key : letterGrid())
        if (letterKeyClicked(key, open)) clicked = key.code;
    return clicked;
}

// Fully open, and no name was kept in this frame: only then do the keys and "back" answer.
bool entryOpen() { return popupHandler.runtime == POPUP_OPEN && popupHandler.direction != POPUP_CLOSING; }

// Gives the name up: the very first player leaves no player behind; a player the manager
// began goes back to the manager, where the player chosen before is still current.
void giveUpName() {
    entryPlayer().Name.clear();
    if (g_newPlayerFirst == 1) {
        g_newPlayerFirst = 0;
        popupHandler.direction = POPUP_CLOSING;
        return;
    }
    popupHandler.pop(POPUP_MANAGER);
    popupHandler.runtime = POPUP_OPEN;
}

}  // namespace

void openNameEntry(int slot) {
    entrySlot = slot;
    entryPlayer().Name.clear();
    g_nameLength = 0;
    flushChars();
    popupHandler.pop(POPUP_NEWPLAYER);
}

int nameEntrySlot() { return entrySlot; }

void beginFirstPlayer(float soundX, void (*confirmed)()) {
    int slot = firstPlayerSlot();
    if (slot == 0) {
        g_currentPlayer = 1;
        popupHandler.pop(POPUP_MANAGER);
        return;
    }
    afterFirstName = confirmed;
    soundHandler.PlayS(SOUND_BUTTON1, soundX);
    openNameEntry(slot);
    g_newPlayerFirst = 1;
}

void forgetUnconfirmedName() {
    if (entrySlot == g_currentPlayer) return;  // confirmed
    entryPlayer().Name.clear();
    g_newPlayerFirst = 0;
}

void openPlayerEntry() {
    if (hasCurrentPlayer())
        popupHandler.pop(POPUP_MANAGER);
    else
        beginFirstPlayer(512, nullptr);
}

void startNewCampaign() {
    TSpieler& player = currentPlayer();
    player.NewZelto();
    player.checkStoryPage();
    player.loadAllItemsToDestroyFromDisk(GOAL_TABLE);
    sceneHandler.fade_out(SCENE_STORY, 0, 0);
}

// Enter keeps the name even while the dialog opens. While it closes, nothing more is typed, so
// the name stays as it was saved. With a pad the letter grid shows under the name; Escape gives
// the name up like "back".
int vexaTPopup::NewPlayer() {
    keysAreText();
    int typed = direction == POPUP_CLOSING ? 0 : getChar();
    setScale(1, 1);
    box(POPUP_SIZE_BIG, dialogText(u"newplayer"), 0);
    imgPaperCanvas.PaintXY(512, 384);
    const bool grid = padPresent();
    fontText.DrawText(dialogText(u"enterplayername"), 512, grid ? PROMPT_Y_OVER_GRID : PROMPT_Y, 0, 1);
    String& name = entryPlayer().Name;
    takeCharacter(name, typed, saveProfile);
    if (grid) takeCharacter(name, letterGridClicked(entryOpen()), saveThroughRoster);  // ok saves as "ok" does
    if (entrySlot > 0) fontText.DrawText(name + u"_", 512, grid ? NAME_Y_OVER_GRID : NAME_Y, 0, 1);
    const bool back = dialogButtonClicked(412, 484, u"back");
    if ((back || input._Escape == 1) && entryOpen()) giveUpName();
    if (dialogButtonClicked(612, 484, u"ok")) keepName(saveThroughRoster);
    return 0;
}
