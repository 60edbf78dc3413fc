#pragma once
// The round_end line: what a round counted, as a headless run prints it and a replay of the round
// keeps it (so that playing the replay back can say the same).
#include "engine/services/events/EventLine.h"
#include "game/scoring/RoundFigures.h"

namespace cc {
class PhysicsWorld;
}

/// The round's figures as one event line, ending with the world's state hash when there is a world.
cc::EventLine roundEndLine(const RoundFigures& figures, cc::PhysicsWorld* physics);
