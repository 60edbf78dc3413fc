/*
 * Sets out every vehicle template with a seated rider, once, when the behaviour starts.
 */
#include "game/vehicles/VehicleShowcase.h"

#include "engine/scene/Log.h"
#include "game/vehicles/VehiclesMovement.h"

void VehicleShowcase::start() {
    if (!vehicles) {
        cc::logError("VehicleShowcase on \"" + gameObject().path() + "\" has no vehicles to park");
        return;
    }
    for (size_t i = 0; i < vehicles->_PlayerPref.size(); ++i) {
        cc::GameObject* made = vehicles->_Player(int(i));
        VehiclesMovement* vehicle = made ? made->getBehaviour<VehiclesMovement>() : nullptr;
        // A template that yields no vehicle is skipped, and the others are still shown.
        if (!vehicle) continue;
        vehicle->_Start();
        // Ratio 0 makes the motor time 10000 × 0 = 0 seconds.
        if (release) vehicle->_MoveVehicles(0);
    }
}
