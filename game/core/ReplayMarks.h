#pragma once
// Notes a moment of the round (the launch, a bone break, an explosion, the eject, a hard hit) in the
// replay being recorded, so that its viewer can jump there. Does nothing while no replay records.
#include <cstdint>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
}

void markReplay(cc::Engine& engine, cc::ReplayMarkKind kind, int32_t value = 0);
