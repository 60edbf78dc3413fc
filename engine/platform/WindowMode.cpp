/*
 * Passes game code's full-screen requests to the window, skipping a switch that changes nothing.
 */
#include "engine/platform/WindowMode.h"

#include "engine/platform/Window.h"

namespace cc {

bool WindowMode::fullscreen() const { return window_.fullscreen(); }

void WindowMode::setFullscreen(bool on) {
    if (window_.fullscreen() != on) window_.setFullscreen(on);
}

}  // namespace cc
