#include "game/effects/EffectTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/effects/CameraShake.h"
#include "game/effects/FlightFraming.h"
#include "game/effects/SlowMotionCue.h"

void registerEffectTypes(cc::TypeRegistry& registry) {
    registry.add<FlightFraming>("FlightFraming");
    registry.add<SlowMotionCue>("SlowMotionCue");
    registry.add<CameraShake>("CameraShake");
}
