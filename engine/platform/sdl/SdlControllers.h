#pragma once
// Game controllers through SDL's game controller API: each one is opened when it is plugged in (or
// found at start) and closed when it goes; SDL's own mappings know the common pads, and a
// gamecontrollerdb.txt (ControllerMappings) adds more. Buttons arrive in Input as the keys they
// stand for: the d-pad and the left stick are the arrows, A is Space (presses, charges, launches),
// B is Escape (back), X is R (reset), Y is E (eject), Start is Pause.
#include <map>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace cc {

class Input;

class SdlControllers {
public:
    SdlControllers() = default;
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    /// Starts SDL's controller support and adds the mappings of `mappingsFile` when it exists (a
    /// refused line is logged with its number and reason; the good lines still count).
    void start(const std::string& mappingsFile);
    /// Handles a controller event; false for any other event.
    bool handle(const SDL_Event& event, Input& input);
    int connected() const { return int(open_.size()); }

private:
    void open(int deviceIndex);
    void close(int instanceId, Input& input);
    void stickMoved(int axis, int value, Input& input);

    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    int stickX_ = 0, stickY_ = 0;               // where the left stick points: -1, 0 or 1 on each axis
};

}  // namespace cc
