/*
 * Turns game controller events into key presses and releases on Input, so the game needs no
 * controller code of its own. The window's event loop offers events to handle, which opens and
 * closes pads, maps buttons through a fixed table and feeds the left stick to a small state
 * machine. That state remembers the direction each axis last pointed, so a key is pressed or
 * released when the direction changes and not on every motion event. Nothing arrives before start
 * has brought up SDL's controller subsystem.
 */
#include "engine/platform/sdl/SdlControllers.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/input/ControllerMappings.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

// The stick counts as pushed past this much of its travel, and as back once under the lower mark.
constexpr int kStickPushed = 16000, kStickBack = 8000;

// A button without a key gives nothing, and the event handler then leaves the keys alone.
std::optional<Key> keyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::Space;
        case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
        case SDL_CONTROLLER_BUTTON_X: return Key::R;
        case SDL_CONTROLLER_BUTTON_Y: return Key::E;
        case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

// -1, 0 or 1: where a stick axis points now, given where it pointed before.
int stickDirection(int value, int before) {
    // Two thresholds stop a stick resting near the mark from chattering. From 0, a value of 12000
    // stays 0; 17000 gives 1; falling back to 12000 keeps 1, and 7000 gives 0.
    if (value >= kStickPushed) return 1;
    if (value <= -kStickPushed) return -1;
    if (before == 1 && value > kStickBack) return 1;
    if (before == -1 && value < -kStickBack) return -1;
    return 0;
}

void moveStick(int& direction, int value, Key negative, Key positive, Input& input) {
    const int now = stickDirection(value, direction);
    if (now == direction) return;
    // The old key is released before the new one is pressed, so a swing straight from left to
    // right never holds both.
    if (direction) input.releaseKey(direction < 0 ? negative : positive);
    if (now) input.pressKey(now < 0 ? negative : positive);
    direction = now;
}

std::optional<std::string> readSmallFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    // A file past the limit is not loaded: the string returned is one byte over the limit, so its
    // length still shows that it is too big.
    if (size > ControllerMappings::kMaxBytes) return std::string(ControllerMappings::kMaxBytes + 1, '\n');
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void addMappings(const std::string& path) {
    const std::optional<std::string> text = readSmallFile(path);
    // A mappings file that is missing, or whose size cannot be had, is passed over silently.
    if (!text) return;
    const ControllerMappings mappings = ControllerMappings::read(*text);
    if (!mappings.fileError.empty()) {
        logWarning(path + ": " + mappings.fileError + "; no controller mapping of it is used");
        return;
    }
    for (const RefusedMapping& r : mappings.refused)
        logWarning(path + ":" + std::to_string(r.line) + ": " + r.reason + "; the line is skipped");
    int added = 0;
    for (const std::string& m : mappings.accepted)
        if (SDL_GameControllerAddMapping(m.c_str()) >= 0)
            ++added;
        else
            logWarning(path + ": SDL refused a mapping: " + SDL_GetError());
    logInfo(path + ": " + std::to_string(added) + " controller mappings added");
}

}  // namespace

SdlControllers::~SdlControllers() {
    // Pads are closed while the subsystem that opened them is still running.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllers::start(const std::string& mappingsFile) {
    if (started_) return;
    // A pad in the player's hands keeps working while another window has the keyboard.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On failure the started flag stays false, so the destructor quits nothing and a later call
    // tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning(std::string("game controllers cannot be used: ") + SDL_GetError());
        return;
    }
    started_ = true;
    if (!mappingsFile.empty()) addMappings(mappingsFile);
    // Controllers plugged in before the start arrive as "added" events too.
}

void SdlControllers::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        logWarning(std::string("a game controller cannot be opened: ") + SDL_GetError());
        return;
    }
    // The device index shifts as pads come and go; the instance id stays the same while the pad is
    // connected, and the removal event carries it.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (open_.contains(id)) {
        SDL_GameControllerClose(pad);  // SDL counts opens: keep the one we hold
        return;
    }
    open_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    logInfo(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void SdlControllers::close(int instanceId, Input& input) {
    auto it = open_.find(instanceId);
    // A removal for a pad that was not opened here changes nothing, so held keys stay held.
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    // Whatever it held is let go, as a finger lifted.
    input.releaseAllKeys();
    // The keys are already released, so the remembered directions return to centre with them;
    // otherwise the next push the same way would look unchanged and press nothing.
    stickX_ = stickY_ = 0;
    logInfo("game controller disconnected");
}

void SdlControllers::stickMoved(int axis, int value, Input& input) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) moveStick(stickX_, value, Key::Left, Key::Right, input);
    // SDL's y axis grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) moveStick(stickY_, value, Key::Up, Key::Down, input);
}

bool SdlControllers::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        // SDL puts a device index in this field for an added pad, but an instance id for a removed
        // one.
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which, input); return true;
        case SDL_CONTROLLERBUTTONDOWN:
            input.setLastDevice(InputDevice::controller);
            if (auto k = keyOfButton(e.cbutton.button)) input.pressKey(*k);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            if (auto k = keyOfButton(e.cbutton.button)) input.releaseKey(*k);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // A small drift of a resting stick does not make the controller the last used device;
            // the motion itself is still passed on.
            if (std::abs(e.caxis.value) >= kStickPushed) input.setLastDevice(InputDevice::controller);
            stickMoved(e.caxis.axis, e.caxis.value, input);
            return true;
        // False lets the window handle the event itself.
        default: return false;
    }
}

}  // namespace cc
