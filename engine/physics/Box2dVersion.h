#pragma once
#include <string>

namespace cc {

/// The version of the Box2D library the game runs on ("2.4.1"), for records that name it.
std::string box2dVersion();

}  // namespace cc
