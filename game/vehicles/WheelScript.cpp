/*
 * Polls for the break: update() tests the joint that isWheel selects, and created() only resets
 * the flag and logs, so a part with no joint still goes through the whole break at its first
 * update().
 */
#include "game/vehicles/WheelScript.h"

#include "engine/scene/Log.h"
#include "game/audio/SoundScript.h"
#include "game/core/MaybeMissing.h"
#include "game/effects/GearEffectMan.h"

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
    if (cc::logWanted(cc::LogLevel::Debug)) cc::logDebug("vehicle part broke off: " + gameObject().name());
    // A false result for the sound also skips the gears.
    if (!withManager(SoundScript::Instance, [](SoundScript& sound) { sound._playClipBreakVehicle(); })) return;
    withManager(GearEffectMan::Instance, [&](GearEffectMan& gears) { gears.play(transform().position()); });
}
