/*
 * Registers the replay panel under its class name, the only type added here.
 */
#include "game/replays/ReplayTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/replays/ReplayPanel.h"

void registerReplayTypes(cc::TypeRegistry& registry) { registry.add<ReplayPanel>("ReplayPanel"); }
