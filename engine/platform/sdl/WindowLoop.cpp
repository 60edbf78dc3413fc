/*
 * Drives the engine one frame at a time, taking events before each frame so that the frame sees
 * the input that came ahead of it.
 */
#include "engine/platform/sdl/WindowLoop.h"

#include <SDL.h>

#include "engine/platform/FrameClock.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/scene/Engine.h"

namespace cc {

namespace {
double nowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

long runWindowLoop(Engine& engine, SdlWindow& window, const WindowLoopOptions& options) {
    FrameClock clock;
    long frames = 0;
    while (true) {
        if (window.pollEvents(engine.input())) break;
        if (window.isPaused()) {
            clock.pause();
            window.waitForEvent(100);
            continue;
        }
        // A fixed step leaves the clock unread.
        engine.frame(options.fixedStep > 0 ? options.fixedStep : clock.tick(nowSeconds()));
        ++frames;
        // This comes before the maxFrames test, but a maxFrames of 5 still ends the run before a
        // picture asked for at frame 10.
        if (options.screenshotAtFrame > 0 && frames == options.screenshotAtFrame) {
            window.screenshot(options.screenshotPath);
            break;
        }
        window.present();
        if (engine.quitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames)) break;
    }
    return frames;
}

}  // namespace cc
