// The input snapshot and the mouse pointer.
#include "ui/input.h"

#include "persist/config.h"
#include "ui/focus.h"

vexaTInput input;
vexaTMousePointer mousePointer;

namespace {
// Pointers to the F1..F10 fields in key order, so slot number-1 holds key Fnumber even though the
// fields are declared from F10 down; functionKey, FlushInput and Update all index through this one
// table.
int vexaTInput::*const functionKeys[] = {&vexaTInput::_F1, &vexaTInput::_F2, &vexaTInput::_F3, &vexaTInput::_F4,
                                         &vexaTInput::_F5, &vexaTInput::_F6, &vexaTInput::_F7, &vexaTInput::_F8,
                                         &vexaTInput::_F9, &vexaTInput::_F10};
}

// Expects 1..10: number 3 reads slot 2, which is _F3.
int vexaTInput::functionKey(int number) const { return this->*functionKeys[number - 1]; }

// Counts a press that has already been released by this frame's read: fire count 1 with held state
// 0.
bool vexaTInput::quickLeftClick() const { return _MausFireLeft > 0 && _MausDownLeft == 0; }

bool vexaTInput::leftDownOrClicked() const { return _MausDownLeft == 1 || quickLeftClick(); }

// The first held frame (count 1) also counts as a press, even when no hit was reported.
bool vexaTInput::leftPressedNow() const { return _MausFireLeft > 0 || _MausDownLeftCount == 1; }

// Update only ever sets these flags to 1, so without this reset a key read once would stay 1 in
// every later frame.
int vexaTInput::FlushInput() {
    _MausFireLeft = _MausFireRight = 0;
    _MausDownLeft = _MausDownRight = 0;
    _MausZSpd = 0;
    _Enter = _Escape = _Space = 0;
    for (auto field : functionKeys) this->*field = 0;
    return 0;
}

int vexaTInput::Update() {
    if (_MausOK == 1) {
        _MausX = float(mouseX());
        _MausY = float(mouseY());
        _MausFireLeft = mouseHit(1);
        _MausFireRight = mouseHit(2);
        _MausDownLeft = mouseDown(1);
        _MausDownRight = mouseDown(2);
        _MausZSpd = mouseZSpeed();
        // Held for three frames gives 1, 2, 3; a release resets it to 0. It is updated only while
        // the mouse is read.
        _MausDownLeftCount = _MausDownLeft == 1 ? _MausDownLeftCount + 1 : 0;
    }
    // Enter, Space and the F keys use the held state; Escape uses a hit, so it is set only on the
    // frame it goes down.
    if (keyDown(KEY_ENTER)) _Enter = 1;
    if (keyHit(KEY_ESCAPE)) _Escape = 1;
    if (keyDown(KEY_SPACE)) _Space = 1;
    for (int number = 1; number <= 10; ++number) {
        // Assumes the F1..F10 key codes follow each other from KEY_F1.
        if (keyDown(KEY_F1 + number - 1)) this->*functionKeys[number - 1] = 1;
    }
    return 0;
}

void vexaTMousePointer::loadPictures() {
    _imgPointer.LoadFromDisk(u"data/ui/cursor.png", 0, -1);
    _imgPointerUnlock.LoadFromDisk(u"data/ui/key.png", 0, -1);
}

int vexaTMousePointer::Update() {
    // Nothing is drawn while the game pointer is off or while keysDrive() returns true.
    if (_useGFXPointer == 0 || keysDrive()) return 0;
    // Only _POINTER_UNLOCK picks the key picture; any other kind draws the normal cursor.
    vexaTBild& picture = _drawPointer == _POINTER_UNLOCK ? _imgPointerUnlock : _imgPointer;
    picture.PaintXY(_x, _y);
    return 0;
}

int vexaTMousePointer::setXY(float x, float y) {
    _absX = x;
    _absY = y;
    // With the ratio on, raw x 100 and _ratioX 0.8 give _x 80; _absX keeps 100.
    _x = _isUsingRatio != 0 ? x * _ratioX : x;
    _y = _isUsingRatio != 0 ? y * _ratioY : y;
    return 0;
}

int vexaTMousePointer::SetPointer(int kind) {
    _drawPointer = kind;
    return 0;
}

// Any value other than 1 counts as off, so the toggle then turns the game pointer on.
int vexaTMousePointer::toggleGFXMode() { return _useGFXPointer == 1 ? disableGFXMode() : enableGFXMode(); }

int vexaTMousePointer::enableGFXMode() {
    _useGFXPointer = 1;
    // The system pointer is hidden while the game draws its own and shown again in disableGFXMode.
    hidePointer();
    return 0;
}

int vexaTMousePointer::disableGFXMode() {
    _useGFXPointer = 0;
    showPointer();
    return 0;
}
