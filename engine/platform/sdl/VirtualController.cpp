/*
 * Puts a software-made pad into SDL, so that button and stick states set from code reach the game
 * by way of SDL's own controller events. The constructor attaches the device and opens it, the
 * setters write to that open joystick, and the destructor closes and detaches it. SDL applies the
 * values at its next joystick update, which pumping events performs, so a change is not seen
 * before then.
 */
#include "engine/platform/sdl/VirtualController.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace cc {

namespace {

SDL_GameControllerButton sdlButton(VirtualController::Button b) {
    switch (b) {
        case VirtualController::Button::A: return SDL_CONTROLLER_BUTTON_A;
        case VirtualController::Button::B: return SDL_CONTROLLER_BUTTON_B;
        case VirtualController::Button::X: return SDL_CONTROLLER_BUTTON_X;
        case VirtualController::Button::Y: return SDL_CONTROLLER_BUTTON_Y;
        case VirtualController::Button::Start: return SDL_CONTROLLER_BUTTON_START;
        case VirtualController::Button::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case VirtualController::Button::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case VirtualController::Button::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case VirtualController::Button::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return SDL_CONTROLLER_BUTTON_A;
}

std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

VirtualController::VirtualController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis where a game controller has it, so SDL maps it without a mapping line.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    // One bit per axis: with SDL's six axes this is (1 << 6) - 1 = 63, bits 0 to 5.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Virtual controller";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) throw sdlError("the virtual controller cannot be attached");
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    // The destructor does not run when the constructor throws, so the attached device is removed
    // here.
    if (!joystick_) {
        SDL_JoystickDetachVirtual(deviceIndex_);
        throw sdlError("the virtual controller cannot be opened");
    }
}

VirtualController::~VirtualController() {
    // Read before the close, which ends the handle. Device indices shift as pads come and go, so
    // the loop finds the device by this id, not by deviceIndex_.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualController::setButton(Button button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, sdlButton(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualController::setStick(int x, int y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
}

}  // namespace cc
