/*
 * Returns the id compiled in through the CRASHCOURSE_BUILD_ID macro.
 */
#include "engine/services/replay/ReplayBuild.h"

namespace cc {

std::string replayBuildId() { return CRASHCOURSE_BUILD_ID; }

}  // namespace cc
