/*
 * Selects the --vehicle choice once, as soon as a frame has run and the launch control exists.
 */
#include "app/VehicleChoice.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/vehicles/VehiclesManager.h"

void VehicleChoice::beforeFrame(cc::Engine& engine) {
    if (done_ || engine.time().frameCount < 1 || !PlayerControlManager::Instance) return;
    // Set before the attempt, so a scene without a roster is warned about once, not every frame.
    done_ = true;
    if (!withManager(VehiclesManager::Instance, [this](VehiclesManager& roster) { roster.ChangeVehicle(name_); }))
        cc::logWarning("--vehicle " + name_ + ": this scene has no vehicle roster");
}
