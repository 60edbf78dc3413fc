#pragma once
// The window's mode as game code may change it: full screen or windowed. Installed with the
// presentation of a windowed run (engine.system<WindowMode>()); a headless run has none.
#include "engine/scene/EngineSystem.h"

namespace cc {

class Window;

class WindowMode : public EngineSystem {
public:
    explicit WindowMode(Window& window) : window_(window) {}

    bool fullscreen() const;
    void setFullscreen(bool on);

private:
    Window& window_;
};

}  // namespace cc
