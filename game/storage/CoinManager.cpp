/*
 * Holds the coin balance in memory and mirrors it to the settings store, if there is one. Sums are
 * made in long long and clamped before UpCoin() takes them.
 */
#include "game/storage/CoinManager.h"

#include <algorithm>
#include <limits>

#include "engine/services/storage/SettingsStore.h"
#include "game/storage/StoredKeys.h"

void CoinManager::GetCoin() {
    cc::SettingsStore* store = StoredKeys::store();
    coin = store ? store->getInt(StoredKeys::COIN, 0) : 0;
}

void CoinManager::UpCoin(int balance) {
    coin = balance;
    if (cc::SettingsStore* store = StoredKeys::store()) {
        store->setInt(StoredKeys::COIN, coin);
        store->save();
    }
    // Raised last, and even without a store, so handlers that read Balance() see the new value.
    BalanceChanged.raise(coin);
}

bool CoinManager::CheckBuy(int price) { return coin >= price; }

void CoinManager::Add(int amount) { UpCoin(saturatingSum(coin, amount)); }

void CoinManager::Spend(int price) { UpCoin(withinRange(static_cast<long long>(coin) - price)); }

void CoinManager::StartWith(int balance) { UpCoin(balance); }

int CoinManager::saturatingSum(int a, int b) { return withinRange(static_cast<long long>(a) + b); }

// For example, 2147483000 + 1000 is held at 2147483647.
int CoinManager::withinRange(long long sum) {
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CoinManager::Reset() {
    coin = 0;
    // A new event has just its empty handler, so Shown() is false again.
    BalanceChanged = CounterEvent();
}
