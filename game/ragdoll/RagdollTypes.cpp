/*
 * Adds six of the ragdoll classes to the registry it is given, each under a string spelled exactly
 * like its class; the string is separate from the class, so renaming a class leaves its registered
 * name unchanged.
 */
#include "game/ragdoll/RagdollTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ragdoll/CharracterManager.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/FileSetup.h"
#include "game/ragdoll/HitControl.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"

void registerRagdollTypes(cc::TypeRegistry& registry) {
    registry.add<SlowMotionManager>("SlowMotionManager");
    registry.add<PlayerMovement>("PlayerMovement");
    registry.add<CollisionControl>("CollisionControl");
    registry.add<FileSetup>("FileSetup");
    registry.add<HitControl>("HitControl");
    registry.add<CharracterManager>("CharracterManager");
}
