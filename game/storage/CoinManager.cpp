#include "game/storage/CoinManager.h"

#include <algorithm>
#include <limits>

#include "engine/services/storage/SettingsStore.h"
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

void CoinManager::Add(int amount) { coin = saturatingSum(coin, amount); }

int CoinManager::saturatingSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
