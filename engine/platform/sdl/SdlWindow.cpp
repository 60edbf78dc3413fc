/*
 * Opens the desktop window with its SDL renderer and turns SDL's events into engine input. Opening
 * starts video, creates the window, then the renderer, then the controllers, since each step needs
 * the ones before it; the destructor undoes the window's own part in reverse. The poll loop offers
 * an event to the controllers first, then sorts the rest into keys, pointer, wheel and window
 * changes, the last going to the shared pause logic. Full screen is tracked in a flag beside the
 * rectangle to return to, which placement reports meanwhile.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/sdl/PngImage.h"
#include "engine/render/Letterbox.h"
#include "engine/render/sdl/FontLocator.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

// SDL keeps its error text until another call replaces it, so this is called right after the
// failure.
std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

bool chordOf(SDL_Keycode sym, Uint16 mod, Key& out) {
    // Without Ctrl there is no chord. Ctrl+Z is Undo, while Ctrl+Shift+Z and Ctrl+Y are both Redo.
    if (!(mod & KMOD_CTRL)) return false;
    if (sym == SDLK_z)
        out = (mod & KMOD_SHIFT) ? Key::Redo : Key::Undo;
    else if (sym == SDLK_y)
        out = Key::Redo;
    else
        return false;
    return true;
}

bool keyOf(SDL_Keycode sym, Uint16 mod, Key& out) {
    // Chords are tried first; a key that forms none falls through with its modifiers ignored, so
    // Ctrl+R is still R and a plain Z is nothing.
    if (chordOf(sym, mod, out)) return true;
    switch (sym) {
    case SDLK_r: out = Key::R; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_e: out = Key::E; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_p: out = Key::Pause; return true;
    case SDLK_F8: out = Key::F8; return true;
    case SDLK_F9: out = Key::F9; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::Enter; return true;
    case SDLK_DELETE:
    case SDLK_BACKSPACE: out = Key::Delete; return true;
    default: return false;
    }
}

}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    // The renderer belongs to the window and the window to the video subsystem, so they go in that
    // order. Each test covers an open that failed part way or never ran.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::initVideo() {
    // Displays can be asked for before the window opens, so whichever call comes first starts
    // video. SDL counts starts, and the flag keeps ours at one to match the single quit.
    if (videoInitialised_) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlError("SDL video cannot start");
    videoInitialised_ = true;
}

std::vector<ScreenRect> SdlWindow::usableDisplayAreas() {
    initVideo();
    std::vector<ScreenRect> areas;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        // A display that reports no usable bounds is left out, so the list can be empty;
        // placeWindow then falls back to a fixed size.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

ScreenRect SdlWindow::windowRect() const {
    ScreenRect r;
    // With no window open the rectangle is all zeros.
    if (!window_) return r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    // A window manager places a new window's frame where it was asked to, and the inside lands
    // below its title bar: keep the frame's corner, so that the window reopens where it was.
    int top = 0, left = 0;
    // An inside at (162, 120) with a left border of 2 and a title bar of 30 gives the corner (160,
    // 90). Where the borders cannot be had, the position stays that of the inside.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        r.x -= left;
        r.y -= top;
    }
    return r;
}

WindowPlacement SdlWindow::placement() const { return {fullscreen_ ? windowed_ : windowRect(), fullscreen_}; }

void SdlWindow::open(const WindowOptions& options) {
    if (window_) throw std::logic_error("SdlWindow::open: the window is already open");
    initVideo();
    setPauseWhenUnfocused(options.pauseWhenUnfocused);
    // SDL reads these hints when it creates the renderer and the window surface, so they are set
    // before either exists.
    if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    // A software renderer shows its pixels through the window system directly, not through GL.
    if (options.renderDriver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touches arrive as mouse events too, so the mouse cases of the poll loop serve a finger as
    // well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A missing coordinate centres the window on that axis alone.
    window_ = SDL_CreateWindow(options.title.c_str(), options.x.value_or(SDL_WINDOWPOS_CENTERED),
                               options.y.value_or(SDL_WINDOWPOS_CENTERED), options.width, options.height, flags);
    if (!window_) throw sdlError("the window cannot be opened");
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    // Taken now so that there is a rectangle to return to from the start; going full screen
    // refreshes it.
    windowed_ = windowRect();
    Uint32 rflags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // The second try asks for software drawing and drops the vsync flag, so a machine without a
    // usable accelerated driver still gets a picture.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // What was made so far stays in the members, and the destructor frees it.
    if (!renderer_) throw sdlError("no SDL renderer for the window");
    if (options.fullscreen) setFullscreen(true);
    controllers_.start(options.controllerMappings);
}

void SdlWindow::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    // Measured before the switch, because afterwards the window has the display's size. If the
    // switch fails the flag stays false, and placement goes on reading the live window.
    if (on) windowed_ = windowRect();
    // Desktop full screen keeps the display's own resolution instead of changing its mode.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning(std::string("fullscreen cannot be switched: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void SdlWindow::setSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, width, height);
}

int SdlWindow::width() const {
    // These sizes stay 0 while no window is open.
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

int SdlWindow::outputWidth() const {
    int w = 0, h = 0;
    // Measured in pixels, which differ from window units on a high-density display: a 1280x720
    // window may have an output of 2560x1440.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlWindow::outputHeight() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlWindow::mapPointer(int x, int y, Input& input, bool press) {
    // SDL reports the pointer in window units, while the picture is laid out in output pixels, so
    // the mapping needs both sizes.
    Vec2 window{float(width()), float(height())}, output{float(outputWidth()), float(outputHeight())};
    Vec2 at{float(x), float(y)};
    if (press) {
        // A press on a bar is no press: there is nothing of the game there.
        auto canvas = pointerToCanvas(at, window, output);
        if (!canvas) return;
        input.setPointer(*canvas);
        input.pointerPress();
        return;
    }
    // Moves and releases are clamped instead of dropped, so a drag that runs onto a bar keeps
    // following the pointer along the edge.
    input.setPointer(pointerToCanvasClamped(at, window, output));
}

void SdlWindow::handleWindowEvent(int event, Input& input) {
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // A hidden window counts as minimised, and a shown or maximised one as restored, since either
    // may be the event that brings it back.
    case SDL_WINDOWEVENT_HIDDEN: windowChanged(WindowChange::minimised, input); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: windowChanged(WindowChange::restored, input); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: windowChanged(WindowChange::focusLost, input); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: windowChanged(WindowChange::focusGained, input); break;
    default: break;
    }
}

// Under "natural" scrolling SDL reports the turn flipped; undo it, so away from the player is always positive.
static float wheelNotches(const SDL_MouseWheelEvent& w) {
    const float y = float(w.y);
    // A flipped turn of -1 comes out as 1.
    return w.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y;
}

bool SdlWindow::pollEvents(Input& input) {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A controller event is finished here and does not reach the switch.
        if (controllers_.handle(e, input)) continue;
        switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(e.window.event, input); break;
        case SDL_KEYDOWN: {
            // A held key is one press: the system's repeats are dropped, which also keeps a held
            // F11 from flipping the mode back and forth.
            if (e.key.repeat) break;
            input.setLastDevice(InputDevice::keyboard);
            SDL_Keycode sym = e.key.keysym.sym;
            bool altEnter = (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
            if (sym == SDLK_F11 || altEnter) {
                // Leaving here keeps the Enter of Alt+Enter from reaching the game as a key press.
                setFullscreen(!fullscreen_);
                break;
            }
            Key k;
            if (keyOf(sym, e.key.keysym.mod, k)) input.pressKey(k);
            break;
        }
        case SDL_KEYUP: {
            const SDL_Keycode sym = e.key.keysym.sym;
            Key k;
            if (keyOf(sym, e.key.keysym.mod, k)) input.releaseKey(k);
            // A chord's letter lets go of it even when Ctrl came up first.
            if (sym == SDLK_z || sym == SDLK_y) {
                // Both are released because Shift may have changed too: Ctrl+Shift+Z presses Redo,
                // but if Shift comes up first, letting go of Z looks like Undo.
                input.releaseKey(Key::Undo);
                input.releaseKey(Key::Redo);
            }
            break;
        }
        case SDL_MOUSEMOTION: mapPointer(e.motion.x, e.motion.y, input, false); break;
        case SDL_MOUSEBUTTONDOWN:
            // The mouse counts with the keyboard as one device, as opposed to a controller.
            input.setLastDevice(InputDevice::keyboard);
            if (e.button.button == SDL_BUTTON_LEFT) mapPointer(e.button.x, e.button.y, input, true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The pointer is moved first, so the release happens where the button came up.
                mapPointer(e.button.x, e.button.y, input, false);
                // Nothing is held if the press fell on a bar or a pause already let it go.
                if (input.pointerHeld()) input.pointerRelease();
            }
            break;
        case SDL_MOUSEWHEEL: input.turnWheel(wheelNotches(e.wheel)); break;
        default: break;
        }
    }
    // Returned after the queue is empty, so events behind the quit are still handled.
    return quit;
}

// With a null event SDL leaves what arrived in the queue, where the next poll finds it.
void SdlWindow::waitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void SdlWindow::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

void SdlWindow::screenshot(const std::string& path) {
    if (!renderer_) throw std::runtime_error("screenshot " + path + ": no window is open");
    RgbaImage img;
    img.width = outputWidth();
    img.height = outputHeight();
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    // This reads the frame still being drawn, so it must come before present, after which SDL no
    // longer guarantees the contents. The row length is four bytes a pixel.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), img.width * 4) != 0)
        throw sdlError("screenshot " + path + ": the frame cannot be read");
    // Blending can leave any alpha in the frame; the picture is saved opaque.
    for (Rgba8& p : img.pixels) p.a = 255;
    writePng(path, img);
}

std::unique_ptr<RenderBackend> SdlWindow::createRenderBackend(const std::string& fontPath) {
    if (!renderer_) throw std::logic_error("createRenderBackend: the window is not open");
    std::string font = locateCjkFont(fontPath);
    if (font.empty()) logError("no Chinese font found (install fonts-wqy-microhei or set CRASHCOURSE_FONT): labels are not drawn");
    // The renderer is lent: this window destroys it, so the backend must not be used after the
    // window is gone.
    return std::make_unique<SdlRenderBackend>(renderer_, font);
}

}  // namespace cc
