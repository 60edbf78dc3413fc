// openAddress on the desktop: SDL hands the address to the system's browser or mail program.
#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/scene/Log.h"

namespace cc {

void openAddress(const std::string& address) {
    if (address.empty()) {
        logInfo("open address: no address given, nothing opened");
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("open address " + address + ": " + SDL_GetError());
}

}  // namespace cc
