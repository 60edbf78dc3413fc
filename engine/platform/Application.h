#pragma once
// What the game asks of the application around it: its version and the system's browser.
#include <string>

namespace cc {

/// The game's version, as the build names it ("1.0.0").
const char* applicationVersion();
/// Opens a web address in the system's browser. An empty address opens nothing.
void openAddress(const std::string& address);

}  // namespace cc
