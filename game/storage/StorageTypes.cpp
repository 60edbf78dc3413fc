/*
 * Adds the storage behaviours to the caller's registry, each under its own class name.
 */
#include "game/storage/StorageTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/storage/DataManager.h"
#include "game/storage/InfoStart.h"

void registerStorageTypes(cc::TypeRegistry& registry) {
    registry.add<DataManager>("DataManager");
    registry.add<InfoStart>("InfoStart");
}
