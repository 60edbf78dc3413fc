/*
 * Adds the three view behaviours to the registry it is given, each under a string spelled exactly
 * like its class.
 */
#include "game/effects/ViewEffectTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/effects/BackgroundAutoScale.h"
#include "game/effects/CameraEffectBeforeGame.h"
#include "game/effects/bgAutomove.h"

void registerViewEffectTypes(cc::TypeRegistry& registry) {
    registry.add<CameraEffectBeforeGame>("CameraEffectBeforeGame");
    registry.add<BackgroundAutoScale>("BackgroundAutoScale");
    registry.add<bgAutomove>("bgAutomove");
}
