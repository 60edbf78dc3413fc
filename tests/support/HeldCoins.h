#pragma once
// A coin balance as a saved game holds it: "COIN" in the current engine's store (memory only, not
// saved), loaded by CoinManager. Tests start from a balance this way instead of writing it.
#include "engine/services/storage/SettingsStore.h"
#include "game/storage/CoinManager.h"
#include "game/storage/StoredKeys.h"

namespace cc::test {

inline void holdCoins(int balance) {
    StoredKeys::store()->setInt(StoredKeys::COIN, balance);
    CoinManager::GetCoin();
}

}  // namespace cc::test
