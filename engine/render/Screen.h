#pragma once
// The game's screen as game code sees it: the letterboxed 16:9 view, in pixels. Headless runs
// (and engines without a renderer) see the 1280x720 reference size.
#include "engine/scene/Math.h"

namespace cc {

class Engine;

Vec2 screenSize(const Engine& engine);

}  // namespace cc
