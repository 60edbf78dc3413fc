#include "game/storage/StoredKeys.h"

#include "engine/scene/Engine.h"

namespace StoredKeys {

std::string mapUnlockedKey(const std::string& mapName) { return mapName + "unlocked"; }

std::string bestScoreKey(int mapIndex) { return std::to_string(mapIndex) + "BESTSCORE"; }

cc::SettingsStore* store() { return cc::Engine::exists() ? cc::Engine::current().settings() : nullptr; }

}  // namespace StoredKeys
