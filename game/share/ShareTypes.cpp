/*
 * Registers the share dialog with the type registry, by name.
 */
#include "game/share/ShareTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/share/ShareDialog.h"

void registerShareTypes(cc::TypeRegistry& registry) { registry.add<ShareDialog>("ShareDialog"); }
