#pragma once
// A game controller made in software (SDL's virtual joystick), seen by the game exactly as a pad
// plugged in: it arrives through the hot-plug event, and its buttons through SDL's controller
// events. It drives the game as a player's pad would where none is plugged in.
struct _SDL_Joystick;

namespace cc {

class VirtualController {
public:
    enum class Button { A, B, X, Y, Start, Up, Down, Left, Right };

    /// Attaches the controller; SDL's controller support must be running (an open SdlWindow).
    /// Throws std::runtime_error with SDL's reason.
    VirtualController();
    /// Unplugs it.
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    void setButton(Button button, bool down);
    /// The left stick's horizontal and vertical position, -32768..32767 (y grows downwards).
    void setStick(int x, int y);

private:
    int deviceIndex_ = -1;
    _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace cc
