#pragma once
// A round on map 0 ridden on a vehicle: the on-foot round of RoundWorld with the vehicle roster
// of content/templates/vehicles/VehicleRoster.json wired to the launch control, which places the
// selected vehicle with its rider at its first frame.
#include <string>

#include "../ragdoll/RoundWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace cc::test {

class VehicleWorld : public RoundWorld {
public:
    explicit VehicleWorld(const std::string& vehicle = "吉普SUV") {
        GameObject& rosterObject = engine.instantiate("vehicles/VehicleRoster");
        roster = rosterObject.getBehaviour<VehiclesManager>();
        roster->indexVehicles = VehiclesManager::_GetIndex(vehicle);
        control->vehiclesManager = roster;
        control->isVehicles = true;
        frames(1);  // the launch control places the vehicle
    }

    VehiclesMovement* vehicle() const { return control->vehiclesMovement.get(); }
    PlayerMovement* rider() const { return vehicle() ? vehicle()->playerMovenent.get() : nullptr; }

    /// Releases the play button with the bar showing `ratio`.
    void launchVehicle(float ratio) {
        control->OnStartPress();
        bar->setFillAmount(ratio);
        control->pressing = false;
        control->OnFinishPress();
    }

    static bool playerAndVehiclesIgnore() {
        return Physics::getIgnoreLayerCollision(Layers::indexOf("Player"), Layers::indexOf("VEHICLES"));
    }

    VehiclesManager* roster = nullptr;
};

}  // namespace cc::test
