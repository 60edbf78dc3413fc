#pragma once
// Completes a finished round's replay header from what the round was started with (its inputs) and
// what it scored: build, Box2D version, map, vehicle, the course's content hash, the date and score.
#include <cstdint>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
}

void completeReplayHeader(const cc::Engine& engine, cc::ReplayRecord& record, int32_t score);
