#pragma once
// The game's window on SDL2: resizable (1280x720 by default), high-DPI aware (on a screen of more
// pixels than window units it draws every pixel), vsynced; F11 and Alt+Enter toggle fullscreen. Its events feed the engine's Input: R, Space, E and Escape (and the
// Android back key) as "went down this frame", the mouse (touch arrives as mouse events) mapped
// through the letterbox into canvas coordinates. While it is minimised or in the background the
// game is paused: the loop runs no frames until it returns.
//
// Only windowed runs make one; nothing here is touched by a headless run.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace cc {

class RenderBackend;

struct WindowOptions {
    std::string title = "Crashcourse";
    int width = 1280, height = 720;
    /// Where the window's inside goes on the screen; centred when not given.
    std::optional<int> x, y;
    bool fullscreen = false;
    bool vsync = true;
    /// Pause while the window has lost focus (always paused while minimised).
    bool pauseWhenUnfocused = true;
    /// An SDL render driver name ("software", "opengl"); empty lets SDL choose.
    std::string renderDriver;
};

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Initialises SDL video and opens the window. Throws std::runtime_error with SDL's reason.
    void open(const WindowOptions& options);
    /// The usable area of every display (without panels and docks), the primary first.
    /// Initialises SDL video if needed; throws std::runtime_error when it cannot start.
    std::vector<ScreenRect> usableDisplayAreas();
    /// Where the window is now, or, while full screen, where it returns to.
    WindowPlacement placement() const;
    bool isOpen() const { return window_ != nullptr; }

    /// Handles every pending event. Returns true when the player closed the window.
    bool pollEvents(Input& input);
    /// Called from pollEvents when the window loses focus or is minimised or hidden (once per
    /// going away, not per event): the moment a phone game would be paused.
    std::function<void()> onGoingAway;
    /// True while minimised (or unfocused, when so configured): run no frames.
    bool isPaused() const;
    /// Sleeps until an event arrives or `timeoutMs` pass (the loop's wait while paused).
    void waitForEvent(int timeoutMs);

    /// Shows the frame drawn since the last present.
    void present();
    /// Writes the frame drawn since the last present as a PNG file. Throws std::runtime_error.
    void screenshot(const std::string& path);

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// Resizes the window (in window coordinates).
    void setSize(int width, int height);
    /// The window's size in window coordinates, and its drawable size in pixels.
    int width() const;
    int height() const;
    int outputWidth() const;
    int outputHeight() const;

    /// A render backend drawing into this window (see installPresentation).
    std::unique_ptr<RenderBackend> createRenderBackend(const std::string& fontPath);

    SDL_Renderer* renderer() const { return renderer_; }

private:
    void initVideo();
    ScreenRect windowRect() const;
    void handleWindowEvent(int event, Input& input);
    void mapPointer(int x, int y, Input& input, bool press);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    ScreenRect windowed_;  // the rectangle the window had before it went full screen
    bool minimised_ = false;
    bool unfocused_ = false;
    bool pauseWhenUnfocused_ = true;
    bool videoInitialised_ = false;
};

}  // namespace cc
