#pragma once
// The game's window on SDL2 (the desktop's cc::Window): resizable (1280x720 by default), high-DPI
// aware (on a screen of more pixels than window units it draws every pixel), vsynced; F11 and
// Alt+Enter toggle fullscreen. Its events feed the engine's Input: R, Space, E, P and Escape (and the
// Android back key), the arrows and Enter going down and up, game controllers' buttons as the
// keys they stand for (SdlControllers), the mouse (touch arrives as mouse events) mapped
// through the letterbox into canvas coordinates. While it is minimised or in the background the
// game is paused: the loop runs no frames until it returns.
//
// Only windowed runs make one; nothing here is touched by a headless run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/SdlControllers.h"

struct SDL_Window;
struct SDL_Renderer;

namespace cc {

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
    /// A gamecontrollerdb.txt to add controller mappings from, when it exists; empty for none.
    std::string controllerMappings;
};

class SdlWindow : public Window {
public:
    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Initialises SDL video and opens the window. Throws std::runtime_error with SDL's reason.
    void open(const WindowOptions& options);
    /// Initialises SDL video if needed; throws std::runtime_error when it cannot start.
    std::vector<ScreenRect> usableDisplayAreas() override;
    WindowPlacement placement() const override;
    bool isOpen() const { return window_ != nullptr; }

    bool pollEvents(Input& input) override;
    void waitForEvent(int timeoutMs) override;

    void present() override;
    void screenshot(const std::string& path) override;

    void setFullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    void setSize(int width, int height) override;
    int width() const override;
    int height() const override;
    int outputWidth() const override;
    int outputHeight() const override;

    std::unique_ptr<RenderBackend> createRenderBackend(const std::string& fontPath) override;

    SDL_Renderer* renderer() const { return renderer_; }
    int controllersConnected() const { return controllers_.connected(); }

private:
    void initVideo();
    ScreenRect windowRect() const;
    void handleWindowEvent(int event, Input& input);
    void mapPointer(int x, int y, Input& input, bool press);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    ScreenRect windowed_;  // the rectangle the window had before it went full screen
    bool videoInitialised_ = false;
    SdlControllers controllers_;
};

}  // namespace cc
