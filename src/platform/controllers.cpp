// Game controllers of a window run: opened when present at start or plugged in later, closed
// when removed. Their buttons and sticks reach the pad state through the inject operations.
#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/internal.h"
#include "platform/keymap.h"

namespace {

struct Controllers {
    bool started = false;  // the controller subsystem is ours to shut down
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

Controllers controllers;

// A trigger counts as pressed past half its travel; the margin either side keeps one resting
// near half way from chattering.
constexpr int TRIGGER_PRESS = 32767 * 55 / 100;
constexpr int TRIGGER_RELEASE = 32767 * 45 / 100;

float stickPosition(int value) { return std::clamp(float(value) / 32767.0f, -1.0f, 1.0f); }

// The pad state keeps the trigger's press, so a flush (focus lost) also forgets it.
void takeTrigger(int button, int value) {
    const bool held = padHeld(button);
    if (triggerPressed(value, held) != held) injectPadButton(button, !held);
}

}  // namespace

int padButtonFromSdl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PAD_A;
        case SDL_CONTROLLER_BUTTON_B: return PAD_B;
        case SDL_CONTROLLER_BUTTON_X: return PAD_X;
        case SDL_CONTROLLER_BUTTON_Y: return PAD_Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PAD_BACK;
        case SDL_CONTROLLER_BUTTON_START: return PAD_START;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PAD_LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PAD_RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_RIGHT;
        default: return 0;
    }
}

bool triggerPressed(int value, bool wasPressed) { return value > (wasPressed ? TRIGGER_RELEASE : TRIGGER_PRESS); }

// The game's own signal handling replaces SDL's, as for the video.
void initControllers(bool headless) {
    if (headless) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        debugLog(u"No game controllers: " + toString16(SDL_GetError()));
        return;
    }
    controllers.started = true;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) openController(index);
}

void shutdownControllers() {
    for (const auto& [id, controller] : controllers.open) SDL_GameControllerClose(controller);
    controllers.open.clear();
    if (controllers.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers.started = false;
}

// A controller present at start is also announced as added: it is opened once.
void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || controllers.open.count(id) != 0) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        controllers.open[id] = controller;
    else
        debugLog(u"Game controller not opened: " + toString16(SDL_GetError()));
}

// The pad state does not record which pad holds what, so a removed pad releases every button
// and centres the sticks: nothing stays held by a pad that is gone. Without any pad left, the
// game no longer counts one as present.
void closeController(int32_t instanceId) {
    const auto found = controllers.open.find(instanceId);
    if (found == controllers.open.end()) return;
    SDL_GameControllerClose(found->second);
    controllers.open.erase(found);
    if (controllers.open.empty())
        forgetPads();
    else
        flushPads();
}

int controllersOpen() { return int(controllers.open.size()); }

// Events still queued from a pad already closed (at shut-down) are dropped.
void takeControllerButton(int32_t instanceId, int button, bool down) {
    if (controllers.open.count(instanceId) != 0) injectPadButton(padButtonFromSdl(button), down);
}

void takeControllerAxis(int32_t instanceId, int axis, int value) {
    if (controllers.open.count(instanceId) == 0) return;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: injectPadAxis(PAD_LEFT_X, stickPosition(value)); break;
        case SDL_CONTROLLER_AXIS_LEFTY: injectPadAxis(PAD_LEFT_Y, stickPosition(value)); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: injectPadAxis(PAD_RIGHT_X, stickPosition(value)); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: injectPadAxis(PAD_RIGHT_Y, stickPosition(value)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: takeTrigger(PAD_LEFT_TRIGGER, value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: takeTrigger(PAD_RIGHT_TRIGGER, value); break;
        default: break;
    }
}
