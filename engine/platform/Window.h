#pragma once
// The game's window, whichever platform opens it (the desktop's is the SDL window in
// platform/sdl/): its size in window units and in pixels, its events fed into the engine's input,
// full screen, where it sits among the displays, the frame shown and read back, and a renderer that
// draws into it.
//
// Every platform's window goes away and comes back the same way, decided here from what its events
// report: while it is minimised or hidden, or without focus when so configured, it is paused: the
// loop runs no frames, and the sound of the engine it presents (installPresentation) is held.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WindowPlacement.h"

namespace cc {

class Input;
class RenderBackend;

/// What a window's events say about the player's attention.
enum class WindowChange { minimised, restored, focusLost, focusGained };

class Window {
public:
    virtual ~Window() = default;

    /// Handles every pending event. Returns true when the player closed the window.
    virtual bool pollEvents(Input& input) = 0;
    /// Sleeps until an event arrives or `timeoutMs` pass (the loop's wait while paused).
    virtual void waitForEvent(int timeoutMs) = 0;

    /// Shows the frame drawn since the last present.
    virtual void present() = 0;
    /// Writes the frame drawn since the last present as a PNG file. Throws std::runtime_error.
    virtual void screenshot(const std::string& path) = 0;
    /// A render backend drawing into this window (see installPresentation).
    virtual std::unique_ptr<RenderBackend> createRenderBackend(const std::string& fontPath) = 0;

    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    /// Resizes the window (in window coordinates).
    virtual void setSize(int width, int height) = 0;
    /// The window's size in window coordinates, and its drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    /// The usable area of every display (without panels and docks), the primary first.
    virtual std::vector<ScreenRect> usableDisplayAreas() = 0;
    /// Where the window is now, or, while full screen, where it returns to.
    virtual WindowPlacement placement() const = 0;

    /// True while minimised (or unfocused, when so configured): run no frames.
    bool isPaused() const { return minimised_ || (pauseWhenUnfocused_ && unfocused_); }
    /// Called when the window loses focus or is minimised or hidden (once per going away, not per
    /// event): the moment a phone game would be paused.
    std::function<void()> onGoingAway;
    /// Called with true when the window pauses and with false when it comes back; the presentation
    /// installed for the window holds the engine's sound with it.
    std::function<void(bool paused)> onPausedChanged;

protected:
    /// Whether losing focus pauses the window too (being minimised always does).
    void setPauseWhenUnfocused(bool on) { pauseWhenUnfocused_ = on; }
    /// What a platform's window calls for each change its events report; a finger or button held
    /// while the window pauses is let go in `input`, as a phone does.
    void windowChanged(WindowChange change, Input& input);

private:
    bool minimised_ = false;
    bool unfocused_ = false;
    bool pauseWhenUnfocused_ = true;
};

}  // namespace cc
