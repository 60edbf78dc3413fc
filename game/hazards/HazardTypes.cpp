/*
 * Puts the hazard behaviours in the registry: the explosion, the crate and meteor that set it off,
 * the meteor shower, and the arrow with its launcher. Each string is spelled like its class.
 */
#include "game/hazards/HazardTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/hazards/ArrowManager.h"
#include "game/hazards/ArrowScript.h"
#include "game/hazards/EffectTNT.h"
#include "game/hazards/MeteoChil.h"
#include "game/hazards/MeteorScript.h"
#include "game/hazards/TNTScript.h"

void registerHazardTypes(cc::TypeRegistry& registry) {
    registry.add<EffectTNT>("EffectTNT");
    registry.add<TNTScript>("TNTScript");
    registry.add<MeteoChil>("MeteoChil");
    registry.add<MeteorScript>("MeteorScript");
    registry.add<ArrowScript>("ArrowScript");
    registry.add<ArrowManager>("ArrowManager");
}
