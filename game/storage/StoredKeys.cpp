/*
 * Builds the per-map key strings and finds the settings store of the running engine.
 */
#include "game/storage/StoredKeys.h"

#include "engine/scene/Engine.h"

namespace StoredKeys {

std::string mapUnlockedKey(const std::string& mapName) { return mapName + "unlocked"; }

std::string bestScoreKey(int mapIndex) { return std::to_string(mapIndex) + "BESTSCORE"; }

std::string bestHitKey(int mapIndex) { return std::to_string(mapIndex) + "BESTHIT"; }

std::string bestAirTimeKey(int mapIndex) { return std::to_string(mapIndex) + "BESTAIRTIME"; }

std::string mostBonesKey(int mapIndex) { return std::to_string(mapIndex) + "MOSTBONES"; }

// An empty name gets a word of its own, because the result would otherwise equal the map's plain
// best-score key and the two records would overwrite each other.
std::string vehicleBestScoreKey(int mapIndex, const std::string& vehicle) {
    return bestScoreKey(mapIndex) + (vehicle.empty() ? std::string("步行") : vehicle);
}

cc::SettingsStore* store() { return cc::Engine::exists() ? cc::Engine::current().settings() : nullptr; }

}  // namespace StoredKeys
