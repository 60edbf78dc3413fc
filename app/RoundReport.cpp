#include "app/RoundReport.h"

#include <cmath>
#include <utility>

#include "engine/physics/PhysicsStateHash.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/services/events/EventLine.h"
#include "game/scoring/NumberText.h"

namespace {

/// Seconds and metres are reported to the hundredth.
float hundredths(float value) { return std::round(value * 100) / 100; }

}  // namespace

RoundReport::RoundReport(cc::Engine& engine, bool alsoWindowed)
    : engine_(engine),
      alsoWindowed_(alsoWindowed),
      previous_(RoundEnded::listen([this](const RoundFigures& f) { print(f); })) {}

RoundReport::~RoundReport() { RoundEnded::listen(std::move(previous_)); }

void RoundReport::print(const RoundFigures& f) const {
    if (!engine_.headless() && !alsoWindowed_) return;
    cc::EventLine line("round_end");
    line.field("damage", f.damage)
        .rawField("airTime", floatText(f.airTime))
        .field("bones", f.bones)
        .field("flips", f.flips)
        .field("vehicleBreaks", f.vehicleBreaks)
        .rawField("firstHit", floatText(hundredths(f.firstHit)));
    if (f.ejectGap) line.rawField("ejectGap", floatText(hundredths(*f.ejectGap)));
    line.field("total", f.total).field("coins", f.coins).field("rows", f.rows);
    if (cc::PhysicsWorld* physics = engine_.system<cc::PhysicsWorld>())
        line.field("state", cc::physicsStateHash(*physics));
    line.print();
}
