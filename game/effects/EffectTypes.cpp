/*
 * Registers the effect behaviours with the type registry, each under a string equal to its class
 * name. Helpers that are not behaviours, such as WorldBox and GroundColumns, are left out.
 */
#include "game/effects/EffectTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/effects/BackgroundAutoScale.h"
#include "game/effects/CameraEffectBeforeGame.h"
#include "game/effects/CameraShake.h"
#include "game/effects/CreateObjectPooling.h"
#include "game/effects/DustManager.h"
#include "game/effects/EffectAddCoin.h"
#include "game/effects/FireworkScript.h"
#include "game/effects/FlightFraming.h"
#include "game/effects/GearEffectMan.h"
#include "game/effects/HitPopups.h"
#include "game/effects/SlowMotionCue.h"
#include "game/effects/SmokeSteamManager.h"
#include "game/effects/bgAutomove.h"

// Each call names the class itself, so a new behaviour needs its header included above as well as
// a line here. The string is separate from the type: renaming a class leaves the registered name
// as it was until the literal is changed too.
void registerEffectTypes(cc::TypeRegistry& registry) {
    registry.add<FlightFraming>("FlightFraming");
    registry.add<SlowMotionCue>("SlowMotionCue");
    registry.add<CameraShake>("CameraShake");
    registry.add<HitPopups>("HitPopups");
    registry.add<CreateObjectPooling>("CreateObjectPooling");
    registry.add<DustManager>("DustManager");
    registry.add<GearEffectMan>("GearEffectMan");
    registry.add<SmokeSteamManager>("SmokeSteamManager");
    registry.add<FireworkScript>("FireworkScript");
    registry.add<EffectAddCoin>("EffectAddCoin");
    registry.add<CameraEffectBeforeGame>("CameraEffectBeforeGame");
    registry.add<BackgroundAutoScale>("BackgroundAutoScale");
    registry.add<bgAutomove>("bgAutomove");
}
