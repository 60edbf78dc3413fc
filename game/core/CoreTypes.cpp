/*
 * Enters the launch control and its marker in the type registry, each under its class name.
 */
#include "game/core/CoreTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/core/DirectionAddForce.h"
#include "game/core/PlayerControlManager.h"

void registerCoreTypes(cc::TypeRegistry& registry) {
    registry.add<DirectionAddForce>("DirectionAddForce");
    registry.add<PlayerControlManager>("PlayerControlManager");
}
