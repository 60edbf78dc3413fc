#include "engine/ui/Button.h"

#include "engine/scene/Log.h"

namespace cc {

namespace {
void runCalls(const std::vector<HandlerCall>& calls, const char* event) {
    // Copied: a handler may change the button's bindings (or destroy the button) while running.
    std::vector<HandlerCall> snapshot = calls;
    for (const HandlerCall& c : snapshot)
        if (!c.call()) logWarning(std::string("button ") + event + ": no handler " + c.handler + " on its target");
}
}  // namespace

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getBehaviour<Graphic>();
}

bool Button::click() {
    if (!usable()) return false;
    runCalls(onClick, "click");
    clickListeners.invoke();
    return true;
}

bool Button::press() {
    if (!usable()) return false;
    pressed_ = true;
    runCalls(onPress, "press");
    pressListeners.invoke();
    return true;
}

bool Button::release() {
    if (!pressed_) return false;
    pressed_ = false;
    runCalls(onRelease, "release");
    releaseListeners.invoke();
    return true;
}

}  // namespace cc
