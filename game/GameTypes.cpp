#include "game/GameTypes.h"

#include "engine/scene/TypeRegistry.h"

void registerGameTypes(cc::TypeRegistry& registry) {
    (void)registry;
}
