#include "game/storage/CoinManager.h"

#include "engine/services/SettingsStore.h"
#include "game/storage/StoredKeys.h"

void CoinManager::GetCoin() {
    cc::SettingsStore* store = StoredKeys::store();
    coin = store ? store->getInt(StoredKeys::COIN, 0) : 0;
}

void CoinManager::UpCoin() {
    cc::SettingsStore* store = StoredKeys::store();
    if (!store) return;
    store->setInt(StoredKeys::COIN, coin);
    store->save();
}

bool CoinManager::CheckBuy(int price) { return coin >= price; }
