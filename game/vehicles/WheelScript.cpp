#include "game/vehicles/WheelScript.h"

#include "engine/scene/Log.h"

void WheelScript::created() {
    breaked = false;
    if (jointGone())
        cc::logError("WheelScript on \"" + gameObject().path() + "\" has no " +
                     (isWheel ? "wheelJoint2D" : "fixedJoint2D") + ": it counts as broken from the start");
}

void WheelScript::update() {
    if (breaked || !jointGone()) return;
    announceBreak();
    breaked = true;
    gameObject().setParent(nullptr);  // keeps its world pose; the vehicle's removal names it on its own
}

void WheelScript::announceBreak() {
    // The sound player and the gear effect pool are not part of the round scene yet; their calls
    // belong here, at the part's position, when they are.
    cc::logDebug("vehicle part broke off: " + gameObject().name());
}
