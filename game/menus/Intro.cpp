/*
 * Sets time back to normal speed, prepares the vehicle and drives it off 0.1 real seconds later,
 * if it still exists then.
 */
#include "game/menus/Intro.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

void Intro::created() {
    engine().time().timeScale = 1;
    if (!vehiclesMovement) {
        cc::logError("Intro on '" + gameObject().path() + "' has no vehicle to drive");
        return;
    }
    vehiclesMovement->_Start();
    startRoutine(driveOff());
}

cc::Routine Intro::driveOff() {
    co_await cc::waitRealSeconds(0.1f);
    if (vehiclesMovement) vehiclesMovement->_MoveVehicles(1);
}
