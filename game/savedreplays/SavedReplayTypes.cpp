/*
 * Adds two component types to the registry it is given, each under its own class name.
 */
#include "game/savedreplays/SavedReplayTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/savedreplays/EndPanelReplay.h"
#include "game/savedreplays/SavedReplaysPanel.h"

void registerSavedReplayTypes(cc::TypeRegistry& registry) {
    registry.add<EndPanelReplay>("EndPanelReplay");
    registry.add<SavedReplaysPanel>("SavedReplaysPanel");
}
