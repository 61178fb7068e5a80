// The shared power-up button: its pictures, the status drawn every frame, hover highlight and
// tooltip, click acceptance, unlocking and paying, and the messages at the button.
#include "match3/power_up.h"

#include "font/game_fonts.h"
#include "game/globals.h"
#include "game/shared_state.h"
#include "match3/scene_match3.h"
#include "persist/language_file.h"
#include "persist/player.h"
#include "ui/buttons.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/interface_helpers.h"
#include "ui/messages.h"
#include "ui/popup.h"
#include "ui/sound_handler.h"

namespace {

// Half a second of rest on the button before its price shows.
constexpr int TOOLTIP_DELAY = 20;
// Alpha factor for the light-blended overlay drawn while hovering; at full alpha 1 the overlay is
// drawn at 0.7.
constexpr float HOVER_HIGHLIGHT = 0.7f;
constexpr float HOVER_HALF_WIDTH = 50;  // the hover box reaches this far left and right of the centre

}  // namespace

// Only stores the values; loadPictures later reads imgPath and the place set here, so configure
// must come first.
void vexaTPowerUp::configure(const String& label, float x, float y, int unlockCost, int chargeCost, int level,
                             const String& folder) {
    _label = label;
    _x = x;
    _y = y;
    _unlockCost = unlockCost;
    _chargeCost = chargeCost;
    _availableOnLevel = level;
    imgPath = folder;
}

void vexaTPowerUp::loadPictures() {
    // The file names are appended straight to imgPath, so the folder must end with a slash, as
    // every configure call passes it.
    _imgReady.LoadFromDisk(imgPath + u"ready.png", 1, -1);
    _imgDisabled.LoadFromDisk(imgPath + u"disabled.png", 1, -1);
    _imgBackground.LoadFromDisk(imgPath + u"background.png", 1, -1);
    _imgLocked.LoadFromDisk(imgPath + u"lock.png", 1, -1);
    // The pictures are placed once at load; setX, setY and setXY afterwards change only _x and _y,
    // not where Paint draws.
    for (vexaTBild* picture : {&_imgReady, &_imgDisabled, &_imgBackground, &_imgLocked}) picture->setXY(_x, _y);
}

void vexaTPowerUp::resetAll() {
    // Clears isUnlocked and isFirstTime as well, so the button shows locked until setup or _Unlock
    // runs again.
    isAvailable = isRunning = isSelected = isUnlocked = isReady = isHover = isPopup = isIdle = isFirstTime = 0;
    _runtime = _hover_runtime = _idle = _target = _glow = 0;
}

// The keys are built from name, e.g. name "bomb" reads "helppowerupbombtitle" and
// "helppowerupbombtext"; the text is centred on x 512.
int vexaTPowerUp::_introduceMyself(const String& name, float y) {
    String title = languageFile.getValue(u"helppowerup" + name + u"title");
    String text = languageFile.getValue(u"helppowerup" + name + u"text");
    popupHandler.box(POPUP_SIZE_BIG, title, 0);
    drawCentredLines(text, fontText, 512, y);
    return 0;
}

int vexaTPowerUp::IntroductionPicture(float x, float y) {
    setScale(1, 1);
    _imgBackground.PaintXY(x, y);
    _imgReady.PaintXY(x, y);
    setScale(1, 1);
    return 0;
}

int vexaTPowerUp::_checkStatus() {
    setScale(1, 1);
    // Below its level the button returns before drawing anything, so it is neither shown nor
    // offered to the keys.
    if (_checkAvailability(currentPlayer().Level) == 0) return 0;
    _imgBackground.Paint();
    // Hover and readiness are worked out before the picture is chosen, so the picture matches this
    // frame's state.
    offerToKeys();
    checkHover();
    checkReady();
    if (isUnlocked == 0) {
        _imgDisabled.Paint();
        _imgLocked.Paint();
    } else if (isReady == 1) {
        _imgReady.Paint();
    } else {
        _imgDisabled.Paint();
    }
    return 0;
}

int vexaTPowerUp::_checkAvailability(int level) {
    // Reaching the level counts, e.g. level 5 with _availableOnLevel 5 gives 1.
    isAvailable = level >= _availableOnLevel ? 1 : 0;
    return isAvailable;
}

// Overrides any earlier setReady every frame: locked gives 0, a free first use gives 1 whatever
// the points, otherwise e.g. 4000 points against a price of 4500 gives 0.
int vexaTPowerUp::checkReady() {
    if (isUnlocked == 0)
        isReady = 0;
    else if (isFirstTime != 0)
        isReady = 1;
    else
        isReady = currentPlayer().StoryPoints >= _chargeCost ? 1 : 0;
    return isReady;
}

int vexaTPowerUp::setup(int unlocked, int ready) {
    // Only exactly 1 unlocks; any other value leaves the button as it is and returns 0.
    if (unlocked != 1) return 0;
    // Unlocks without cost, sound or message; this also sets isFirstTime, so the next use is free.
    _Unlock(0, 1);
    if (ready != 0) setReady();
    return 1;
}

// Only compares; nothing is spent.
int vexaTPowerUp::checkUnlock(int points) const { return points >= _unlockCost ? 1 : 0; }

int vexaTPowerUp::_Unlock(int playSound, int free) {
    if (free == 0) {
        TSpieler& player = currentPlayer();
        // Short of points, the message plays and the button stays locked with nothing taken.
        if (player.StoryPoints < _unlockCost) {
            _msgPowerUpNotEnoughPoints();
            return 0;
        }
        player.decStoryPoints(_unlockCost);
    }
    isUnlocked = 1;
    isFirstTime = 1;
    if (playSound != 0) playSoundEffect(SOUND_PU_UNLOCKED, _x);
    if (free == 0) _msgPowerUpUnlocked();
    return 0;
}

int vexaTPowerUp::_lock() {
    isUnlocked = 0;
    return 1;
}

int vexaTPowerUp::setReady() {
    isReady = 1;
    return 1;
}

int vexaTPowerUp::_resetRuntime() {
    _runtime = 0;
    isRunning = 0;
    // g_powerUpBusy is shared by all kinds; while it is set, _onHover accepts no click on any
    // button.
    g_powerUpBusy = 0;
    return 1;
}

int vexaTPowerUp::setX(float x) {
    _x = x;
    return 0;
}

int vexaTPowerUp::setY(float y) {
    _y = y;
    return 1;
}

int vexaTPowerUp::setXY(float x, float y) {
    setX(x);
    setY(y);
    return 1;
}

// Numbered 1 to 4 by its place in the bar from the left, as the keys 1 to 4 press them.
int vexaTPowerUp::barPosition() const {
    // Counts the buttons further left; with buttons at x 80, 350, 672 and 940, the one at 672 gets
    // 3.
    int position = 1;
    for (const vexaTPowerUp* other : powerUpsInFrameOrder())
        if (other->_x < _x) position += 1;
    return position;
}

void vexaTPowerUp::offerToKeys() const {
    // Offered only when no popup runs, the level is not being won and g_pause is -1; the key box
    // is 2 pixels narrower per side than the hover box.
    if (popupRuntime() == 0 && sceneMatch3._winrun == 0 && g_pause == -1)
        offerTarget({TargetKind::PowerUp, _x, _y, HOVER_HALF_WIDTH - 2, HOVER_HALF_WIDTH - 2, barPosition()});
}

int vexaTPowerUp::checkHover() {
    float px = mousePointer._x, py = mousePointer._y;
    // Open box: x from 50 left to 50 right of the centre, y from 60 above to 50 below.
    if (_x - HOVER_HALF_WIDTH < px && px < _x + HOVER_HALF_WIDTH && _y - 60 < py && py < _y + 50) {
        isHover = 1;
        return 1;
    }
    isHover = 0;
    // Leaving restarts the tooltip delay for the next entry.
    _hover_runtime = 0;
    return 0;
}

int vexaTPowerUp::message(int sound, const char16_t* key) {
    if (sound != 0) playSoundEffect(sound, _x);
    messageHandler.addMessage(languageFile.getValue(key), _x, _y);
    return 0;
}

int vexaTPowerUp::_msgPowerUpNotReady() { return message(SOUND_PUNO, u"powerupnotready"); }
int vexaTPowerUp::_msgPowerUpNotEnoughPoints() { return message(SOUND_PUNO, u"powerupnotenoughpoints"); }
int vexaTPowerUp::_msgPowerUpReadyForAction() { return message(SOUND_EXPLOSION2, u"powerupready"); }
int vexaTPowerUp::_msgPowerUpUnlocked() { return message(0, u"powerupunlocked"); }
int vexaTPowerUp::_msgPowerUpBusy() { return message(SOUND_PUNO, u"powerupbusy"); }

int vexaTPowerUp::_onHover() {
    // The current alpha is kept so the overlay at 70% of it can be undone afterwards.
    float a = getAlpha();
    _hover_runtime += 1;
    setBlend(BLEND_LIGHT);
    setAlpha(a * HOVER_HIGHLIGHT);
    // Unlocked but not ready gets no overlay.
    if (isReady == 1)
        _imgReady.Paint();
    else if (isUnlocked == 0)
        _imgDisabled.Paint();
    setBlend(BLEND_ALPHA);
    setAlpha(a);
    const vexaTSceneMatch3& scene = sceneMatch3;
    // A click counts only when the board is at rest and not swapping, no popup or win is running,
    // the left button reads 1 and no power-up is busy.
    bool accepted = scene._winrun == 0 && popupRuntime() == 0 && scene._inruhe == 1 && scene._swapping == 0 &&
                    input._MausFireLeft == 1 && g_powerUpBusy == 0;
    if (accepted) {
        _hover_runtime = 0;
        _onClick();
    }
    if (isUnlocked == 0) mousePointer.SetPointer(_POINTER_UNLOCK);
    // The counter rises once per hovered frame, so the price shows from the 21st frame on.
    if (_hover_runtime > TOOLTIP_DELAY) showPriceTooltip();
    return 0;
}

void vexaTPowerUp::showPriceTooltip() {
    // Unlocked buttons show the use price, locked ones the unlock price.
    String text = isUnlocked != 0 ? languageFile.getValue(u"useitfor") + u" " + intToString(_chargeCost)
                                  : languageFile.getValue(u"unlockitfor") + u" " + intToString(_unlockCost);
    setScale(1, 1);
    drawTooltip(text, mousePointer._x, _imgReady.y1 - 60);
}

void vexaTPowerUp::updateButton() {
    // Status comes first because it sets isHover, which decides whether the hover step runs.
    _debugInfo();
    _checkStatus();
    if (isHover == 1) _onHover();
}

void vexaTPowerUp::payForUse() {
    // Only the free first use skips payment; the kinds clear isFirstTime right after paying.
    if (isFirstTime == 0) currentPlayer().decStoryPoints(_chargeCost);
}

int vexaTPowerUp::onClickTargetPicking() {
    // Checks run in order: buy if locked, refuse while running, a second click deselects, select
    // when ready, else say not ready.
    if (isUnlocked == 0) return _Unlock(1, 0);
    if (isRunning == 1) return _msgPowerUpBusy();
    if (isSelected == 1) {
        playSoundEffect(SOUND_PU_DESELECT, _x);
        return _deselect();
    }
    if (isReady == 1) {
        playSoundEffect(SOUND_PU_SELECT, _x);
        return _select();
    }
    return _msgPowerUpNotReady();
}

// Unlike the picking shape there is no deselect step: a click on a ready button goes straight to
// _select.
int vexaTPowerUp::onClickImmediate() {
    if (isUnlocked == 0) return _Unlock(1, 0);
    if (isRunning == 1) return _msgPowerUpBusy();
    if (isReady == 1) return _select();
    return _msgPowerUpNotReady();
}
