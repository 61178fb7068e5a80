// Keys and pads aim the pointer. Everything a click can reach offers itself as a target in the
// frame it is drawn and could react; the arrows (a pad's d-pad and left stick) move the pointer
// to the nearest target in their direction and Enter, Space or the pad's A press the left
// button there. The game stays pointer-driven: every hit test still reads the pointer.
#pragma once

#include <optional>
#include <vector>

enum class TargetKind { Button, CheckBox, Slider, Point, Cell, PowerUp, Meteor, Letter };

struct FocusTarget {
    TargetKind kind = TargetKind::Button;
    float x = 0, y = 0;  // centre, in game pixels
    float halfWidth = 0, halfHeight = 0;
    int index = 0;  // cell number, level number, power-up 1..4, letter code; 0 for the rest
    // A slider's value, which left and right change by `step` within low..high.
    int* value = nullptr;
    int low = 0, high = 0, step = 0;
    int layer = 1;  // set by offerTarget: 2 when offered while a dialog draws itself, else 1
};

enum class Direction { Left, Right, Up, Down };

// Called by whatever hit-tests the pointer, in the frame it draws itself and could react.
void offerTarget(FocusTarget target);
// Called by the popup handler around the open dialog's drawing: targets offered meanwhile are
// the dialog's, and while a dialog is drawn only they can be reached.
void beginDialogTargets();
void endDialogTargets();

// The targets offered in the last frame drawn, the ones the keys move between now (a dialog's
// only, when it offered any).
std::vector<FocusTarget> focusTargets();
// The target the keys have put the pointer on; none while the mouse drives.
std::optional<FocusTarget> focusedTarget();
// True while keys or a pad drive the pointer: the game's pointer hides, the focus frame shows.
bool keysDrive();
// The target nearest to `from` in `direction` among `targets`, by distance along the direction
// plus twice the distance across it, among those at most twice as far across as along; -1 when
// none lies that way.
int nearestTarget(const std::vector<FocusTarget>& targets, const FocusTarget& from, Direction direction);

// The shell's calls, once per frame: before the input snapshot, turns keys and pad input into
// pointer moves and button presses; after it, keeps Enter and Space that pressed a target from
// answering a dialog as well; after the scene, draws the focus frame instead of the pointer.
void steerPointer();
void afterInputSnapshot();
void drawFocusFrame();
// The name entry reads Enter and Space as typed text: in the frame it calls this they press
// nothing (the pad's A still does).
void keysAreText();
// A dialog whose last button is not the one to start on (a destructive answer) names the one:
// the focus coming to the dialog starts on the target at (x, y). Called every frame it draws.
void preferFocus(float x, float y);
// Forgets the focus and the targets (a new run in tests).
void resetFocus();
