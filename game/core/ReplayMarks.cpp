/*
 * Passes a mark to the engine's replay recorder, and drops it when there is none.
 */
#include "game/core/ReplayMarks.h"

#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayRecorder.h"

void markReplay(cc::Engine& engine, cc::ReplayMarkKind kind, int32_t value) {
    if (cc::ReplayRecorder* recorder = engine.system<cc::ReplayRecorder>()) recorder->mark(kind, value);
}
