/*
 * Writes a round's figures as one event line, with the body parts and the best moment as nested
 * JSON objects built by hand. Those objects and the preformatted numbers go in through rawField,
 * while plain values use field.
 */
#include "game/scoring/RoundEndLine.h"

#include <cmath>
#include <string>

#include "engine/physics/PhysicsStateHash.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scoring/NumberText.h"

namespace {

/// Seconds and metres are reported to the hundredth.
float hundredths(float value) { return std::round(value * 100) / 100; }

/// {"head":{"damage":320,"bones":1,"broken":true},...}: every body part, in the figure's order.
std::string partsJson(const RoundFigures& f) {
    std::string json = "{";
    // The same index serves both arrays, so f.parts must keep the order of kBodyParts or damage
    // would appear under another part's key.
    for (size_t i = 0; i < kBodyParts.size(); ++i) {
        const PartInjury& part = f.parts[i];
        if (i) json += ",";
        json += cc::jsonQuote(std::string(kBodyParts[i].key)) + ":{\"damage\":" + std::to_string(part.damage) +
                ",\"bones\":" + std::to_string(part.bones) + ",\"broken\":" + (part.broken() ? "true" : "false") + "}";
    }
    return json + "}";
}

/// {"time":1.72,"size":640,"hits":3}: seconds from the release, points, hits of the combo.
std::string bestJson(const BestMoment& best) {
    // Rounding comes before formatting: 1.716 becomes 1.72 and prints as such, and the -1 of a
    // scoreless round stays -1.
    return "{\"time\":" + floatText(hundredths(best.time)) + ",\"size\":" + std::to_string(best.size) +
           ",\"hits\":" + std::to_string(best.hits) + "}";
}

}  // namespace

cc::EventLine roundEndLine(const RoundFigures& f, cc::PhysicsWorld* physics) {
    cc::EventLine line("round_end");
    line.field("damage", f.damage)
        .rawField("airTime", floatText(f.airTime))
        .field("bones", f.bones)
        .field("flips", f.flips)
        .field("vehicleBreaks", f.vehicleBreaks)
        .rawField("firstHit", floatText(hundredths(f.firstHit)));
    // The field is left out altogether when there is no gap, so readers must treat it as optional.
    if (f.ejectGap) line.rawField("ejectGap", floatText(hundredths(*f.ejectGap)));
    line.field("total", f.total).field("coins", f.coins).field("rows", f.rows);
    line.rawField("parts", partsJson(f)).rawField("best", bestJson(f.best));
    if (physics) line.field("state", cc::physicsStateHash(*physics));
    return line;
}
