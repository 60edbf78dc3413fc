/*
 * Prints a line for each round that ends, by standing in as the RoundEnded listener for as long as
 * it lives.
 */
#include "app/RoundReport.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/scoring/RoundEndLine.h"

RoundReport::RoundReport(cc::Engine& engine, bool alsoWindowed)
    : engine_(engine),
      alsoWindowed_(alsoWindowed),
      previous_(RoundEnded::listen([this](const RoundFigures& f) { print(f); })) {}

// Puts back the listener this one replaced, so nested reports must be destroyed in reverse order
// of construction.
RoundReport::~RoundReport() { RoundEnded::listen(std::move(previous_)); }

void RoundReport::print(const RoundFigures& f) const {
    if (!engine_.headless() && !alsoWindowed_) return;
    roundEndLine(f, engine_.system<cc::PhysicsWorld>()).print();
}
