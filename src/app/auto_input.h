// How the built-in players of --autoplay reach what they want to click: by the pointer (moved
// there and pressed), by the keys (arrows move the focus onto the target there, Enter presses)
// or by a pad (d-pad and A). One press or tap a frame, let go of in the next.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ui/focus.h"

enum class InputMode { Mouse, Keys, Pad };

// One step of bringing the focus onto the target that contains a point.
enum class SteerStep { Arrived, Left, Right, Up, Down, Tab, Wait };

// The step towards the target that contains (x, y), seen from the focused target: Arrived once
// it contains the point, else the first arrow of the shortest way there as the arrows move the
// focus; Tab when no way leads there or `failures` steps in a row left the focus in place. With
// nothing focused, any arrow (the first only shows the focus near the pointer at `from`). Wait
// while no target contains the point.
SteerStep steerStep(const std::vector<FocusTarget>& targets, const std::optional<FocusTarget>& focused,
                    FocusTarget from, float x, float y, int failures);

class AutoInput {
public:
    explicit AutoInput(InputMode mode) : mode_(mode) {}

    InputMode mode() const { return mode_; }
    // Called first in the player's frame: lets go of what was pressed in the frame before (or
    // moves a dragged knob on); true when it did, and the frame is spent.
    bool releaseHeld();
    // A click at (x, y): the pointer moves there and presses; keys and pads take one step
    // of the focus towards the target there, or press once it is on it. True in the frame
    // that presses.
    bool press(int x, int y);
    // The target of `kind` and `index` offered in the last frame, pressed as above; false
    // while it is not pressed (or not offered).
    bool pressTarget(TargetKind kind, int index);
    // Enter with the mouse (it answers the open dialog); keys and pads press the button at (x, y).
    void confirm(int x, int y);
    // The way back or out (a dialog's "back", the roadmap's and the main menu's close button):
    // the mouse clicks it at (x, y), keys tap Escape, pads B.
    void back(int x, int y);
    // The in-game menu: the mouse clicks its button at (x, y), keys tap Escape, pads Start.
    void openMenu(int x, int y);
    // Power-up `index` (1..4 from the left) whose button is at (x, y): keys 1 to 4, pads the
    // shoulders and triggers.
    void pressPowerUp(int index, int x, int y);
    // The meteor, aimed at (x, y) by the mouse; keys tap M, pads X.
    void shootMeteor(int x, int y);
    // Moves the slider whose knob is at (x, y) by `distance`, a whole number of the slider's
    // steps for keys and pads: the mouse drags the knob, keys and pads put the focus on it and
    // tap Right (Left when the distance is negative) once per call.
    void slide(int x, int y, int distance);
    // Tapping Enter itself, for the name entry where Enter keeps the typed name.
    void tapEnter();
    // Pointer moves and button presses injected so far; none for keys and pads.
    int pointerEvents() const { return pointerEvents_; }

private:
    bool steerTo(int x, int y);
    void tap(int key, int padButton);
    void clickOrTap(int x, int y, int key, int padButton);
    void tapConfirm();
    void click(int x, int y);
    void moveMouse(int x, int y);
    void pressMouse(bool down);

    InputMode mode_;
    int keyHeld_ = 0;
    int padHeld_ = 0;
    bool mouseHeld_ = false;
    std::optional<int> dragTo_;  // where a pressed knob moves in the next frame
    int dragY_ = 0;
    int pointerEvents_ = 0;
    // Steering: the point aimed at, steps taken towards it, steps that left the focus where it
    // was, and where the focus was before the last step.
    std::optional<std::pair<int, int>> goal_;
    int steps_ = 0;
    int failures_ = 0;
    std::optional<std::pair<float, float>> focusBefore_;
};
