/*
 * Turns a vehicle name into a template index and creates that vehicle on request. ChangeVehicle
 * stores the index and asks the launch control to reset, while create_vehiclesMovement reads
 * whatever index is stored when it is called.
 */
#include "game/vehicles/VehiclesManager.h"

#include "engine/scene/Log.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/vehicles/VehiclesMovement.h"

int VehiclesManager::_GetIndex(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return i;
    // Index 0 is also the first roster name, so a caller cannot tell an unknown name from that
    // one.
    return 0;
}

void VehiclesManager::ChangeVehicle(const std::string& name) {
    // The index is stored before the reset, so a vehicle created from here during the reset is
    // already the new one.
    indexVehicles = _GetIndex(name);
    cc::logDebug("indexVehicles:" + std::to_string(indexVehicles));
    cc::logDebug("name:" + name);
    const bool reset = withManager(PlayerControlManager::Instance, [](PlayerControlManager& control) {
        control.isVehicles = true;
        control.click_Reset();
    });
    if (!reset)
        cc::logError("VehiclesManager.ChangeVehicle: no launch control in the scene to reset on \"" + name + "\"");
}

VehiclesMovement* VehiclesManager::create_vehiclesMovement() {
    if (!vehicles_) {
        cc::logError("VehiclesManager on \"" + gameObject().path() + "\" has no vehicles_ to create from");
        return nullptr;
    }
    cc::GameObject* made = vehicles_->_Player(indexVehicles);
    if (!made) return nullptr;
    auto* movement = made->getBehaviour<VehiclesMovement>();
    if (!movement) cc::logError("vehicle \"" + made->name() + "\" has no VehiclesMovement on its root");
    return movement;
}
