#pragma once
// Input of the current frame: keys that went down or up this frame and those held, the wheel's turn, and the
// pointer (mouse now, touch later) in reference-canvas pixels (1280x720, origin top-left). A game controller's
// buttons arrive as the keys they stand for (the window maps them), so the game reads one set of keys whatever
// the player holds; lastDevice() says which kind of device pressed last, for the glyphs the controls are shown
// with. It is one of the engine's systems (engine.input()), so the "this frame" flags clear when the frame ends.
#include <array>
#include <utility>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Math.h"

namespace cc {

/// The game's keys. Escape is "back" (a phone's back key, a controller's B), Pause the pause key (P, Start).
/// F8 and F9 are the desktop's testing keys in a round (the end panel at once; the figure pushed again).
/// Undo and Redo are the chords Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z); Delete is Delete or Backspace.
enum class Key { R, Space, E, Escape, Up, Down, Left, Right, Enter, S, Pause, F8, F9, Delete, Undo, Redo, Count };

/// What pressed a key last: the keyboard (or the mouse) or a game controller.
enum class InputDevice { keyboard, controller };

class Input : public EngineSystem {
public:
    bool keyDown(Key k) const { return keysDown_[size_t(k)]; }
    /// Whether the key is held now (it went down and has not come up yet).
    bool keyHeld(Key k) const { return keysHeld_[size_t(k)]; }
    /// Whether the key came up this frame.
    bool keyUp(Key k) const { return keysUp_[size_t(k)]; }
    void pressKey(Key k) {
        keysDown_[size_t(k)] = true;
        keysHeld_[size_t(k)] = true;
    }
    void releaseKey(Key k) {
        if (!keysHeld_[size_t(k)]) return;
        keysHeld_[size_t(k)] = false;
        keysUp_[size_t(k)] = true;
    }
    /// Lets go of every held key (the window lost focus, the controller went away).
    void releaseAllKeys() {
        for (size_t k = 0; k < size_t(Key::Count); ++k) releaseKey(Key(k));
    }
    /// Whether the key went down this frame; it then counts as handled, so nothing after sees it.
    bool takeKey(Key k) {
        const bool down = keyDown(k);
        keysDown_[size_t(k)] = false;
        return down;
    }

    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerDown_; }
    bool pointerWentUp() const { return pointerUp_; }
    void setPointer(Vec2 canvasPos) { pointer_ = canvasPos; }
    void pointerPress() { pointerHeld_ = true; pointerDown_ = true; }
    void pointerRelease() { pointerHeld_ = false; pointerUp_ = true; }

    /// Wheel notches turned this frame: positive away from the player (scroll up / zoom in).
    float wheel() const { return wheel_; }
    void turnWheel(float notches) { wheel_ += notches; }
    /// The wheel's turn this frame, which then counts as handled.
    float takeWheel() {
        const float w = wheel_;
        wheel_ = 0;
        return w;
    }

    InputDevice lastDevice() const { return lastDevice_; }
    void setLastDevice(InputDevice device) { lastDevice_ = device; }

    /// Clears the "this frame" flags: after every frame, or when a host overlay took them.
    void endFrame() {
        keysDown_.fill(false);
        keysUp_.fill(false);
        pointerDown_ = pointerUp_ = false;
        wheel_ = 0;
    }
    void frameEnd() override { endFrame(); }

private:
    std::array<bool, size_t(Key::Count)> keysDown_{}, keysHeld_{}, keysUp_{};
    InputDevice lastDevice_ = InputDevice::keyboard;
    Vec2 pointer_{};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    float wheel_ = 0;
};

}  // namespace cc
