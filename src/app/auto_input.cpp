// The built-in players' hands: the pointer, or the focus steered by arrows (Tab when they get
// stuck) and pressed by Enter or the pad's A.
#include "app/auto_input.h"

#include <array>
#include <cmath>
#include <deque>

#include "platform/platform.h"

namespace {

constexpr int LEFT_BUTTON = 1;
constexpr int KEY_M = KEY_A + 12;
// Past this many steps towards one point the arrows are taken to circle; Tab goes through
// every target in turn.
constexpr int STEP_LIMIT = 40;
constexpr int TAB_AFTER = 2;  // steps in a row that left the focus where it was
constexpr std::array<int, 4> POWER_UP_PAD_BUTTONS = {PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER, PAD_LEFT_TRIGGER,
                                                     PAD_RIGHT_TRIGGER};

bool contains(const FocusTarget& target, float x, float y) {
    return std::abs(x - target.x) <= target.halfWidth && std::abs(y - target.y) <= target.halfHeight;
}

// Of the targets that contain the point, the one whose centre lies nearest to it.
const FocusTarget* targetAt(const std::vector<FocusTarget>& targets, float x, float y) {
    const FocusTarget* found = nullptr;
    float nearest = 0;
    for (const FocusTarget& target : targets) {
        float distance = std::hypot(x - target.x, y - target.y);
        if (contains(target, x, y) && (found == nullptr || distance < nearest)) {
            found = &target;
            nearest = distance;
        }
    }
    return found;
}

constexpr std::array<Direction, 4> DIRECTIONS = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
// The steps of the arrows, in the order of Direction.
constexpr std::array<SteerStep, 4> STEPS = {SteerStep::Left, SteerStep::Right, SteerStep::Up, SteerStep::Down};

SteerStep horizontalStep(float dx) { return dx < 0 ? SteerStep::Left : SteerStep::Right; }

// The arrows that move the focus from `target`: on a slider left and right move its knob.
bool movesFocus(const FocusTarget& target, Direction direction) {
    return target.kind != TargetKind::Slider || direction == Direction::Up || direction == Direction::Down;
}

// The first arrow of the shortest way from `from` to target `wanted` as the focus moves
// (nearestTarget), none when no way leads there.
std::optional<Direction> firstArrow(const std::vector<FocusTarget>& targets, const FocusTarget& from, size_t wanted) {
    std::vector<std::optional<Direction>> firstOf(targets.size());
    std::deque<size_t> open;
    auto reach = [&](const FocusTarget& origin, std::optional<Direction> first) {
        for (Direction direction : DIRECTIONS) {
            if (!movesFocus(origin, direction)) continue;
            const int next = nearestTarget(targets, origin, direction);
            if (next < 0 || firstOf[size_t(next)]) continue;
            firstOf[size_t(next)] = first ? first : direction;
            open.push_back(size_t(next));
        }
    };
    reach(from, std::nullopt);
    while (!open.empty() && !firstOf[wanted]) {
        const size_t i = open.front();
        open.pop_front();
        reach(targets[i], firstOf[i]);
    }
    return firstOf[wanted];
}

// A pad has no Tab: it turns round the four directions instead.
int padDirection(SteerStep step, int steps) {
    switch (step) {
        case SteerStep::Left: return PAD_LEFT;
        case SteerStep::Right: return PAD_RIGHT;
        case SteerStep::Up: return PAD_UP;
        case SteerStep::Down: return PAD_DOWN;
        default: return std::array<int, 4>{PAD_RIGHT, PAD_DOWN, PAD_LEFT, PAD_UP}[size_t(steps % 4)];
    }
}

int keyOf(SteerStep step) {
    switch (step) {
        case SteerStep::Left: return KEY_LEFT;
        case SteerStep::Right: return KEY_RIGHT;
        case SteerStep::Up: return KEY_UP;
        case SteerStep::Down: return KEY_DOWN;
        default: return KEY_TAB;
    }
}

}  // namespace

SteerStep steerStep(const std::vector<FocusTarget>& targets, const std::optional<FocusTarget>& focused,
                    FocusTarget from, float x, float y, int failures) {
    const FocusTarget* wanted = targetAt(targets, x, y);
    if (wanted == nullptr) return SteerStep::Wait;
    if (focused && contains(*focused, x, y)) return SteerStep::Arrived;
    if (!focused) return horizontalStep(wanted->x - from.x);  // the first arrow only shows the focus
    if (failures >= TAB_AFTER) return SteerStep::Tab;
    std::optional<Direction> arrow = firstArrow(targets, *focused, size_t(wanted - targets.data()));
    return arrow ? STEPS[size_t(*arrow)] : SteerStep::Tab;
}

bool AutoInput::releaseHeld() {
    if (dragTo_) {
        moveMouse(*dragTo_, dragY_);
        dragTo_.reset();
        return true;
    }
    const bool held = mouseHeld_ || keyHeld_ != 0 || padHeld_ != 0;
    if (mouseHeld_) pressMouse(false);
    if (keyHeld_ != 0) injectKey(keyHeld_, false);
    if (padHeld_ != 0) injectPadButton(padHeld_, false);
    mouseHeld_ = false;
    keyHeld_ = padHeld_ = 0;
    return held;
}

bool AutoInput::press(int x, int y) {
    if (mode_ == InputMode::Mouse) {
        click(x, y);
        return true;
    }
    if (!steerTo(x, y)) return false;
    tapConfirm();
    return true;
}

bool AutoInput::pressTarget(TargetKind kind, int index) {
    for (const FocusTarget& target : focusTargets())
        if (target.kind == kind && target.index == index) return press(floatToInt(target.x), floatToInt(target.y));
    return false;
}

void AutoInput::confirm(int x, int y) {
    if (mode_ == InputMode::Mouse)
        tapEnter();
    else
        press(x, y);
}

// The mouse clicks at (x, y); keys and pads press a key or button of their own for it.
void AutoInput::clickOrTap(int x, int y, int key, int padButton) {
    if (mode_ == InputMode::Mouse)
        click(x, y);
    else
        tap(key, padButton);
}

void AutoInput::back(int x, int y) { clickOrTap(x, y, KEY_ESCAPE, PAD_B); }

void AutoInput::openMenu(int x, int y) { clickOrTap(x, y, KEY_ESCAPE, PAD_START); }

void AutoInput::pressPowerUp(int index, int x, int y) {
    clickOrTap(x, y, KEY_0 + index, POWER_UP_PAD_BUTTONS[size_t(index - 1)]);
}

void AutoInput::shootMeteor(int x, int y) { clickOrTap(x, y, KEY_M, PAD_X); }

void AutoInput::slide(int x, int y, int distance) {
    if (mode_ == InputMode::Mouse) {
        click(x, y);
        dragTo_ = x + distance;
        dragY_ = y;
    } else if (steerTo(x, y)) {
        tap(distance < 0 ? KEY_LEFT : KEY_RIGHT, distance < 0 ? PAD_LEFT : PAD_RIGHT);
    }
}

void AutoInput::tapEnter() {
    injectKey(KEY_ENTER, true);
    keyHeld_ = KEY_ENTER;
}

// One step towards the target at (x, y); true once the focus is on it. A step that left the
// focus where it was counts as failed, and the next one tries another way.
bool AutoInput::steerTo(int x, int y) {
    std::optional<FocusTarget> focused = focusedTarget();
    std::optional<std::pair<float, float>> focusNow;
    if (focused) focusNow = {focused->x, focused->y};
    if (goal_ != std::pair{x, y}) {
        goal_ = {x, y};
        steps_ = failures_ = 0;
    } else if (steps_ > 0) {
        failures_ = focusNow == focusBefore_ ? failures_ + 1 : 0;
    }
    FocusTarget pointer;
    pointer.x = float(mouseX());
    pointer.y = float(mouseY());
    const int failures = steps_ >= STEP_LIMIT ? TAB_AFTER : failures_;
    SteerStep step = steerStep(focusTargets(), focused, pointer, float(x), float(y), failures);
    if (step == SteerStep::Arrived) steps_ = failures_ = 0;
    if (step == SteerStep::Arrived || step == SteerStep::Wait) return step == SteerStep::Arrived;
    tap(keyOf(step), padDirection(step, steps_));
    steps_ += 1;
    focusBefore_ = focusNow;
    return false;
}

void AutoInput::tap(int key, int padButton) {
    if (mode_ == InputMode::Pad) {
        injectPadButton(padButton, true);
        padHeld_ = padButton;
    } else {
        injectKey(key, true);
        keyHeld_ = key;
    }
}

void AutoInput::tapConfirm() { tap(KEY_ENTER, PAD_A); }

void AutoInput::click(int x, int y) {
    moveMouse(x, y);
    pressMouse(true);
}

void AutoInput::moveMouse(int x, int y) {
    injectMouseMove(x, y);
    pointerEvents_ += 1;
}

void AutoInput::pressMouse(bool down) {
    injectMouseButton(LEFT_BUTTON, down);
    mouseHeld_ = down;
    pointerEvents_ += 1;
}
