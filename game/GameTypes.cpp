#include "game/GameTypes.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeRegistry.h"
#include "game/audio/AudioTypes.h"
#include "game/bridge/AdsMgr.h"
#include "game/effects/EffectTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/scoring/MissionManager.h"
#include "game/scoring/MissionControl.h"
#include "game/rewards/AdBtns.h"
#include "game/rewards/RewardTypes.h"
#include "game/core/DirectionAddForce.h"
#include "game/core/PlayerControlManager.h"
#include "game/menus/MenuTypes.h"
#include "game/menus/ShopTypes.h"
#include "game/effects/ViewEffectTypes.h"
#include "game/ragdoll/CharracterManager.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/FileSetup.h"
#include "game/ragdoll/HitControl.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"
#include "game/storage/DataManager.h"
#include "game/storage/InfoStart.h"
#include "game/vehicles/RigidbodyContact.h"
#include "game/vehicles/VehicleShowcase.h"
#include "game/vehicles/VehiclesCreatePlayer.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"
#include "game/vehicles/WheelScript.h"

void defineGameLayers() {
    cc::Layers::define(1, "Player");
    cc::Layers::define(2, "VEHICLES");
    cc::Layers::define(3, "GROUND");
    cc::Layers::define(5, "UI");
    // The course's trigger areas (resting surfaces, CheckEnd) are for the figure alone: nothing
    // else on the course ever pairs with them.
    cc::Layers::define(6, "AREAS");
    for (int layer = 0; layer < cc::Layers::kCount; ++layer)
        if (layer != cc::Layers::indexOf("Player")) cc::Physics::ignoreLayerCollision(6, layer);
}

void registerGameTypes(cc::TypeRegistry& registry) {
    registry.noteRegisteredIn("game/GameTypes.cpp (registerGameTypes)");
    defineGameLayers();
    registry.add<SlowMotionManager>("SlowMotionManager");
    registry.add<DataManager>("DataManager");
    registry.add<InfoStart>("InfoStart");
    registry.add<ScoreManager>("ScoreManager");
    registry.add<GUIManager>("GUIManager");
    registry.add<ScoreEndGame>("ScoreEndGame");
    registry.add<AdsMgr>("AdsMgr");
    registry.add<MissionManager>("MissionManager");
    registry.add<MissionControl>("MissionControl");
    registry.add<AdBtns>("AdBtns");
    registry.add<DirectionAddForce>("DirectionAddForce");
    registry.add<PlayerControlManager>("PlayerControlManager");
    registry.add<PlayerMovement>("PlayerMovement");
    registry.add<CollisionControl>("CollisionControl");
    registry.add<FileSetup>("FileSetup");
    registry.add<HitControl>("HitControl");
    registry.add<CharracterManager>("CharracterManager");
    registry.add<VehiclesManager>("VehiclesManager");
    registry.add<VehiclesCreatePlayer>("VehiclesCreatePlayer");
    registry.add<VehiclesMovement>("VehiclesMovement");
    registry.add<RigidbodyContact>("RigidbodyContact");
    registry.add<WheelScript>("WheelScript");
    registry.add<VehicleShowcase>("VehicleShowcase");
    registerMenuTypes(registry);
    registerViewEffectTypes(registry);
    registerHazardTypes(registry);
    registerEffectTypes(registry);
    registerAudioTypes(registry);
    registerRewardTypes(registry);
    registerShopTypes(registry);
}
