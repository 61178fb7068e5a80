// Steering the pointer by keys and pads: the targets offered in a frame, the focus among them,
// the commands read from the keys and the pad, and the focus frame.
#include "ui/focus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/globals.h"
#include "platform/platform.h"
#include "ui/input.h"
#include "ui/scene.h"

namespace {

constexpr int LEFT_BUTTON = 1;
constexpr int REPEAT_DELAY = 10;  // frames an arrow is held before it repeats
constexpr int REPEAT_EVERY = 4;
constexpr float STICK_STEP = 0.5f;   // a left stick past this counts as a d-pad press
constexpr float STICK_DEAD = 0.2f;   // a right stick within this moves nothing
constexpr float POINTER_SPEED = 14;  // pixels a frame of a right stick pushed fully
constexpr float ACROSS_WEIGHT = 2;   // how much a step off the line counts against a target
constexpr float WIDEST_ANGLE = 2;    // a target more than twice as far across as along lies elsewhere
constexpr float SAME_PLACE = 2;      // a target moved less than this is the same target
constexpr int FRAME_CORNER = 24;     // the focus frame's corner pictures
constexpr float FRAME_MARGIN = 4;    // the frame stands this far outside the target's box
constexpr int HOTKEY_POWER_UPS = 4;

struct Repeat {
    int held = 0;  // frames the direction has been held
};

struct FocusState {
    std::vector<FocusTarget> offered;  // this frame's, so far
    std::vector<FocusTarget> shown;    // the last frame's
    int dialogDepth = 0;
    bool dialogDrawn = false;  // a dialog was drawn this frame, whether or not it offered targets
    bool keys = false;         // keys or a pad drive the pointer
    std::optional<FocusTarget> focus;
    std::optional<FocusTarget> sceneFocus;             // the scene's target last focused, for after a dialog
    std::optional<std::pair<float, float>> preferred;  // where this frame's dialog starts the focus
    int putX = -1, putY = -1;                          // where the keys last put the pointer
    bool pressedByKeys = false;                        // the left button is held by Enter, Space or A
    bool releaseNext = false;                          // a hotkey's press, released on the next frame
    bool text = false, textThisFrame = false;
    bool padBack = false;      // B or Start: Escape for this frame's snapshot
    bool freePointer = false;  // the right stick moved the pointer last: A clicks where it is
    std::array<Repeat, 4> repeats{};
    bool pointerHidden = false;
};

FocusState state;
Image framePicture;

bool steeringActive() { return input._MausOK == 1 && g_scene != SCENE_INTRO && g_scene != SCENE_LOADSCREEN; }

// --- Which target lies where ---

struct Offset {
    float along, across;
};

Offset offsetTowards(const FocusTarget& from, const FocusTarget& to, Direction direction) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    switch (direction) {
        case Direction::Left: return {-dx, std::abs(dy)};
        case Direction::Right: return {dx, std::abs(dy)};
        case Direction::Up: return {-dy, std::abs(dx)};
        case Direction::Down: return {dy, std::abs(dx)};
    }
    return {0, 0};
}

bool sameTarget(const FocusTarget& a, const FocusTarget& b) {
    if (a.kind != b.kind || a.index != b.index) return false;
    // Cells, points, power-ups, sliders and the meteor are known by their index; a moving meteor
    // or a slider's knob stays the same target.
    if (a.index != 0 || a.kind == TargetKind::Meteor) return true;
    return std::abs(a.x - b.x) < SAME_PLACE && std::abs(a.y - b.y) < SAME_PLACE;
}

int nearestToPoint(const std::vector<FocusTarget>& targets, float x, float y) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const float distance = std::hypot(targets[i].x - x, targets[i].y - y);
        if (best < 0 || distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}

// Reading order: by rows from the top, then from the left.
bool readsBefore(const FocusTarget& a, const FocusTarget& b) {
    if (std::abs(a.y - b.y) >= SAME_PLACE) return a.y < b.y;
    return a.x < b.x;
}

int nextInReadingOrder(const std::vector<FocusTarget>& targets, const FocusTarget& from) {
    int next = -1, first = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        const FocusTarget& t = targets[i];
        if (first < 0 || readsBefore(t, targets[size_t(first)])) first = int(i);
        if (readsBefore(from, t) && (next < 0 || readsBefore(t, targets[size_t(next)]))) next = int(i);
    }
    return next >= 0 ? next : first;
}

// The power-up buttons are numbered by their place in the bar; the meteor is number 1.
std::optional<FocusTarget> shownTarget(TargetKind kind, int index) {
    for (const FocusTarget& t : state.shown)
        if (t.kind == kind && t.index == index) return t;
    return std::nullopt;
}

// --- Reading the keys and the pad ---

// What the keys and the pad ask for in one frame. Every key is read each frame, whether or not
// it acts, so that a press made while it could not act does not act later.
struct Commands {
    std::optional<Direction> direction;
    bool tab = false;
    bool press = false, held = false;  // Enter, Space or A
    bool padPress = false;
    int powerUp = 0;  // 1..4
    bool meteor = false;
    bool back = false;  // B or Start
    float pointerX = 0, pointerY = 0;
};

constexpr std::array<Direction, 4> DIRECTIONS = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
constexpr std::array<int, 4> ARROW_KEYS = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr std::array<int, 4> DPAD_BUTTONS = {PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN};
constexpr std::array<int, HOTKEY_POWER_UPS> POWER_UP_BUTTONS = {PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER, PAD_LEFT_TRIGGER,
                                                                PAD_RIGHT_TRIGGER};

bool stickHeld(size_t direction) {
    const float x = padAxis(PAD_LEFT_X), y = padAxis(PAD_LEFT_Y);
    switch (DIRECTIONS[direction]) {
        case Direction::Left: return x < -STICK_STEP;
        case Direction::Right: return x > STICK_STEP;
        case Direction::Up: return y < -STICK_STEP;
        case Direction::Down: return y > STICK_STEP;
    }
    return false;
}

// A direction acts when pressed and, held, again after a delay at a steady pace.
std::optional<Direction> readDirection() {
    std::optional<Direction> chosen;
    for (size_t i = 0; i < DIRECTIONS.size(); ++i) {
        const bool hit = keyHit(ARROW_KEYS[i]) > 0 || padHit(DPAD_BUTTONS[i]) > 0;
        const bool held = keyDown(ARROW_KEYS[i]) == 1 || padDown(DPAD_BUTTONS[i]) == 1 || stickHeld(i);
        Repeat& repeat = state.repeats[i];
        repeat.held = held ? repeat.held + 1 : 0;
        const bool repeats = repeat.held > REPEAT_DELAY && (repeat.held - REPEAT_DELAY) % REPEAT_EVERY == 0;
        if ((hit || repeat.held == 1 || repeats) && !chosen) chosen = DIRECTIONS[i];
    }
    return chosen;
}

Commands readCommands() {
    Commands c;
    c.direction = readDirection();
    c.tab = keyHit(KEY_TAB) > 0;
    const bool enter = keyHit(KEY_ENTER) > 0, space = keyHit(KEY_SPACE) > 0;
    c.padPress = padHit(PAD_A) > 0;
    c.press = (!state.text && (enter || space)) || c.padPress;
    c.held = (!state.text && (keyDown(KEY_ENTER) == 1 || keyDown(KEY_SPACE) == 1)) || padDown(PAD_A) == 1;
    for (int number = 1; number <= HOTKEY_POWER_UPS; ++number) {
        const bool key = keyHit(KEY_0 + number) > 0, pad = padHit(POWER_UP_BUTTONS[size_t(number - 1)]) > 0;
        if ((key || pad) && c.powerUp == 0) c.powerUp = number;
    }
    c.meteor = keyHit(KEY_A + ('M' - 'A')) > 0 || padHit(PAD_X) > 0;
    c.back = padHit(PAD_B) > 0 || padHit(PAD_START) > 0;
    const float rx = padAxis(PAD_RIGHT_X), ry = padAxis(PAD_RIGHT_Y);
    if (std::hypot(rx, ry) > STICK_DEAD) {
        c.pointerX = rx * std::abs(rx) * POINTER_SPEED;
        c.pointerY = ry * std::abs(ry) * POINTER_SPEED;
    }
    return c;
}

// --- Acting ---

void putPointer(float x, float y) {
    state.putX = int(x);
    state.putY = int(y);
    injectMouseMove(state.putX, state.putY);
}

void focusOn(const FocusTarget& target) {
    state.keys = true;
    state.freePointer = false;
    state.focus = target;
    putPointer(target.x, target.y);
}

void leaveKeys() {
    state.keys = false;
    state.focus.reset();
}

void pressButton() {
    injectMouseButton(LEFT_BUTTON, true);
    state.pressedByKeys = true;
}

void releaseButton() {
    injectMouseButton(LEFT_BUTTON, false);
    state.pressedByKeys = false;
    state.releaseNext = false;
}

// The first key shows where the focus is: on the target nearest the pointer.
void focusNearestPointer() {
    const int nearest = nearestToPoint(state.shown, float(mouseX()), float(mouseY()));
    state.keys = true;
    state.freePointer = false;
    if (nearest >= 0) focusOn(state.shown[size_t(nearest)]);
}

// Left and right move a focused slider's knob; other directions and targets move the focus.
void move(Direction direction) {
    FocusTarget& focus = *state.focus;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    if (focus.kind == TargetKind::Slider && sideways && focus.value != nullptr) {
        const int step = direction == Direction::Left ? -focus.step : focus.step;
        *focus.value = std::clamp(*focus.value + step, focus.low, focus.high);
        return;
    }
    const int next = nearestTarget(state.shown, focus, direction);
    if (next >= 0) focusOn(state.shown[size_t(next)]);
}

void steer(const Commands& c) {
    if (!state.keys || !state.focus) {
        if (c.direction || c.tab || (c.press && !state.freePointer)) {
            focusNearestPointer();
            return;
        }
    } else if (c.direction) {
        move(*c.direction);
    } else if (c.tab) {
        const int next = nextInReadingOrder(state.shown, *state.focus);
        if (next >= 0) focusOn(state.shown[size_t(next)]);
    }
    if (state.keys && c.press) pressButton();
}

// A hotkey puts the focus on its target and clicks it.
void hotkeys(const Commands& c) {
    std::optional<FocusTarget> target;
    if (c.powerUp != 0) target = shownTarget(TargetKind::PowerUp, c.powerUp);
    if (c.meteor) target = shownTarget(TargetKind::Meteor, 1);
    if (!target) return;
    focusOn(*target);
    pressButton();
    state.releaseNext = true;
}

// The right stick moves the pointer freely; A then clicks where it points.
void freePointer(const Commands& c) {
    if (c.pointerX != 0 || c.pointerY != 0) {
        leaveKeys();
        state.freePointer = true;
        injectMouseMove(std::clamp(int(float(mouseX()) + c.pointerX), 0, 1023),
                        std::clamp(int(float(mouseY()) + c.pointerY), 0, 767));
    }
    if (state.freePointer && c.padPress) pressButton();
}

// While paused, any press goes to the pause screen, which waits for a click.
void pressWhilePaused(const Commands& c) {
    if (g_pause == 1 && (c.press || c.padPress) && !state.pressedByKeys) pressButton();
}

// The mouse moved since the keys put the pointer: the mouse drives again.
void noticeMouse() {
    if (state.keys && (mouseX() != state.putX || mouseY() != state.putY)) leaveKeys();
}

std::optional<FocusTarget> findShown(const FocusTarget& target) {
    for (const FocusTarget& t : state.shown)
        if (sameTarget(t, target)) return t;
    return std::nullopt;
}

// A dialog the focus comes to starts on the target it prefers, else on its last in reading
// order: the answer at the bottom right ("ok", "play", "continue", "no").
FocusTarget dialogStart() {
    if (state.preferred) {
        const int at = nearestToPoint(state.shown, state.preferred->first, state.preferred->second);
        return state.shown[size_t(at)];
    }
    return *std::max_element(state.shown.begin(), state.shown.end(), readsBefore);
}

// The focus follows its target from frame to frame. A target gone hands the focus to a dialog's
// starting target, back to the scene's target focused before a dialog opened, or else to the
// one nearest its place.
void followFocus(bool dialog) {
    if (!state.keys || !state.focus || state.shown.empty()) return;
    std::optional<FocusTarget> found = findShown(*state.focus);
    if (!found && dialog) found = dialogStart();
    if (!found && state.sceneFocus) found = findShown(*state.sceneFocus);
    if (!found) found = state.shown[size_t(nearestToPoint(state.shown, state.focus->x, state.focus->y))];
    state.focus = found;
    if (found->layer == 1) state.sceneFocus = found;
}

// While a dialog is drawn only its targets count: none while it opens or closes, so that the
// focus waits for its buttons instead of wandering to what the scene still offers.
std::vector<FocusTarget> reachable(const std::vector<FocusTarget>& offered, bool dialogDrawn) {
    std::vector<FocusTarget> targets;
    for (const FocusTarget& t : offered)
        if (!dialogDrawn || t.layer == 2) targets.push_back(t);
    return targets;
}

void showSystemPointer(bool shown) {
    if (mousePointer._useGFXPointer == 1 || shown != state.pointerHidden) return;
    state.pointerHidden = !shown;
    if (shown)
        showPointer();
    else
        hidePointer();
}

void drawCorners(const FocusTarget& t) {
    if (!framePicture) framePicture = loadAnimImage(u"data/ui/focus.png", FRAME_CORNER, FRAME_CORNER, 0, 4, 0);
    if (!framePicture) return;
    const float left = t.x - t.halfWidth - FRAME_MARGIN, top = t.y - t.halfHeight - FRAME_MARGIN;
    const float right = t.x + t.halfWidth + FRAME_MARGIN - FRAME_CORNER;
    const float bottom = t.y + t.halfHeight + FRAME_MARGIN - FRAME_CORNER;
    const float alpha = getAlpha();
    setScale(1, 1);
    setBlend(BLEND_ALPHA);
    setAlpha(0.8f + 0.2f * std::sin(float(g_frame) * 0.15f));
    drawImage(framePicture, left, top, 0);
    drawImage(framePicture, right, top, 1);
    drawImage(framePicture, right, bottom, 2);
    drawImage(framePicture, left, bottom, 3);
    setAlpha(alpha);
}

}  // namespace

void offerTarget(FocusTarget target) {
    target.layer = state.dialogDepth > 0 ? 2 : 1;
    state.offered.push_back(target);
}

void beginDialogTargets() {
    state.dialogDepth += 1;
    state.dialogDrawn = true;
}
void endDialogTargets() { state.dialogDepth = std::max(0, state.dialogDepth - 1); }

std::vector<FocusTarget> focusTargets() { return state.shown; }

std::optional<FocusTarget> focusedTarget() { return state.keys ? state.focus : std::nullopt; }

bool keysDrive() { return state.keys; }

int nearestTarget(const std::vector<FocusTarget>& targets, const FocusTarget& from, Direction direction) {
    int best = -1;
    float bestScore = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (sameTarget(targets[i], from)) continue;
        const Offset offset = offsetTowards(from, targets[i], direction);
        if (offset.along < SAME_PLACE || offset.across > WIDEST_ANGLE * offset.along) continue;
        const float score = offset.along + ACROSS_WEIGHT * offset.across;
        if (best < 0 || score < bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    return best;
}

void steerPointer() {
    const Commands c = readCommands();
    state.text = state.textThisFrame;
    state.textThisFrame = false;
    if (state.releaseNext || (state.pressedByKeys && !c.held)) releaseButton();
    if (!steeringActive()) return;
    noticeMouse();
    state.padBack = c.back;
    pressWhilePaused(c);
    freePointer(c);
    if (c.powerUp != 0 || c.meteor)
        hotkeys(c);
    else
        steer(c);
    if (state.keys && state.focus) putPointer(state.focus->x, state.focus->y);
}

void afterInputSnapshot() {
    if (state.pressedByKeys) input._Enter = input._Space = 0;
    if (state.padBack) input._Escape = 1;
    state.padBack = false;
}

void drawFocusFrame() {
    state.shown = reachable(state.offered, state.dialogDrawn);
    state.offered.clear();
    state.dialogDepth = 0;
    followFocus(state.dialogDrawn);
    state.dialogDrawn = false;
    state.preferred.reset();
    showSystemPointer(!state.keys);
    if (state.keys && state.focus && !state.shown.empty() && g_pause == -1) drawCorners(*state.focus);
}

void keysAreText() { state.textThisFrame = true; }

void preferFocus(float x, float y) { state.preferred = {x, y}; }

void resetFocus() {
    state = FocusState{};
    framePicture.reset();
}
