#pragma once
// Input of the current frame: keys that went down this frame, the wheel's turn, and the pointer (mouse now, touch
// later) in reference-canvas pixels (1280x720, origin top-left). It is one of the engine's
// systems (engine.input()), so the "this frame" flags clear when the frame ends.
#include <array>
#include <utility>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Math.h"

namespace cc {

// Undo and Redo are the chords Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z); Delete is Delete or Backspace.
enum class Key { R, Space, E, Escape, Up, Down, Left, Right, Enter, S, Delete, Undo, Redo, Count };

class Input : public EngineSystem {
public:
    bool keyDown(Key k) const { return keysDown_[size_t(k)]; }
    void pressKey(Key k) { keysDown_[size_t(k)] = true; }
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

    /// Clears the "this frame" flags: after every frame, or when a host overlay took them.
    void endFrame() {
        keysDown_.fill(false);
        pointerDown_ = pointerUp_ = false;
        wheel_ = 0;
    }
    void frameEnd() override { endFrame(); }

private:
    std::array<bool, size_t(Key::Count)> keysDown_{};
    Vec2 pointer_{};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    float wheel_ = 0;
};

}  // namespace cc
