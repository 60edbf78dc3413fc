/*
 * Sets up what game content refers to by name: the physics layers and the behaviour types.
 * defineGameLayers fixes the layer numbers and turns collisions off for the trigger areas, while
 * registerGameTypes hands one registry through the register function of each game folder.
 */
#include "game/GameTypes.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeRegistry.h"
#include "game/audio/AudioTypes.h"
#include "game/bridge/BridgeTypes.h"
#include "game/core/CoreTypes.h"
#include "game/editor/EditorTypes.h"
#include "game/effects/EffectTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/ragdoll/RagdollTypes.h"
#include "game/replays/ReplayTypes.h"
#include "game/rewards/RewardTypes.h"
#include "game/savedreplays/SavedReplayTypes.h"
#include "game/scoring/ScoringTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/share/ShareTypes.h"
#include "game/storage/StorageTypes.h"
#include "game/vehicles/VehicleTypes.h"

void defineGameLayers() {
    cc::Layers::define(1, "Player");
    cc::Layers::define(2, "VEHICLES");
    cc::Layers::define(3, "GROUND");
    cc::Layers::define(5, "UI");
    // The course's trigger areas (resting surfaces, CheckEnd) are for the figure alone: nothing
    // else on the course ever pairs with them.
    cc::Layers::define(6, "AREAS");
    // "Player" has to be defined before this loop, because the exception is looked up by name. It
    // resolves to 1, so layer 6 ignores 0 and everything from 2 up, itself included. The loop goes
    // by number, so it also covers layers not named yet, such as 8 below.
    for (int layer = 0; layer < cc::Layers::kCount; ++layer)
        if (layer != cc::Layers::indexOf("Player")) cc::Physics::ignoreLayerCollision(6, layer);
    cc::Layers::define(8, "ARROW");  // the arrow pit's arrows
}

// The types of a new game folder reach the registry once its register function is called here.
void registerGameTypes(cc::TypeRegistry& registry) {
    registry.noteRegisteredIn("game/GameTypes.cpp (registerGameTypes, one line per game folder)");
    registerCoreTypes(registry);
    registerRagdollTypes(registry);
    registerVehicleTypes(registry);
    registerScoringTypes(registry);
    registerStorageTypes(registry);
    registerBridgeTypes(registry);
    registerRewardTypes(registry);
    registerEditorTypes(registry);
    registerMenuTypes(registry);
    registerEffectTypes(registry);
    registerHazardTypes(registry);
    registerAudioTypes(registry);
    registerSettingsTypes(registry);
    registerShareTypes(registry);
    registerReplayTypes(registry);
    registerSavedReplayTypes(registry);
}
