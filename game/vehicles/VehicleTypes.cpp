/*
 * Adds the vehicle behaviours to the registry the caller passes in, each under a string equal to
 * its class name. The strings are plain text, so renaming a class does not change the registered
 * name.
 */
#include "game/vehicles/VehicleTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/vehicles/RigidbodyContact.h"
#include "game/vehicles/VehicleShowcase.h"
#include "game/vehicles/VehiclesCreatePlayer.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"
#include "game/vehicles/WheelScript.h"

void registerVehicleTypes(cc::TypeRegistry& registry) {
    registry.add<VehiclesManager>("VehiclesManager");
    registry.add<VehiclesCreatePlayer>("VehiclesCreatePlayer");
    registry.add<VehiclesMovement>("VehiclesMovement");
    registry.add<RigidbodyContact>("RigidbodyContact");
    registry.add<WheelScript>("WheelScript");
    registry.add<VehicleShowcase>("VehicleShowcase");
}
