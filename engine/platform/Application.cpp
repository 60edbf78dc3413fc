/*
 * Reports the game's version as the text held in CRASHCOURSE_VERSION.
 */
#include "engine/platform/Application.h"

namespace cc {

const char* applicationVersion() { return CRASHCOURSE_VERSION; }

}  // namespace cc
