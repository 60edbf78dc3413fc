#pragma once
#include <string>

namespace cc {

/// The build a replay made now names: the game's version and the commit it was built from
/// ("1.0.0 87fb674"). Only a replay of the same build can be checked by playing it again.
std::string replayBuildId();

}  // namespace cc
