/*
 * Turns minimise and focus changes into one paused state, comparing it before and after each
 * change so that a callback runs on a transition and not on a repeated event.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"

namespace cc {

void Window::windowChanged(WindowChange change, Input& input) {
    const bool wasAway = minimised_ || unfocused_;
    const bool wasPaused = isPaused();
    switch (change) {
        case WindowChange::minimised: minimised_ = true; break;
        case WindowChange::restored: minimised_ = false; break;
        case WindowChange::focusLost: unfocused_ = true; break;
        case WindowChange::focusGained: unfocused_ = false; break;
    }
    // Input is let go before either callback runs.
    if (isPaused() && input.pointerHeld()) input.pointerRelease();
    if (isPaused()) input.releaseAllKeys();
    if (!wasAway && (minimised_ || unfocused_) && onGoingAway) onGoingAway();
    if (wasPaused != isPaused() && onPausedChanged) onPausedChanged(isPaused());
}

}  // namespace cc
