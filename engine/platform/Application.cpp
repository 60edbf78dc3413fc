#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/scene/Log.h"

namespace cc {

const char* applicationVersion() { return CRASHCOURSE_VERSION; }

void openAddress(const std::string& address) {
    if (address.empty()) {
        logInfo("open address: no address given, nothing opened");
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("open address " + address + ": " + SDL_GetError());
}

}  // namespace cc
