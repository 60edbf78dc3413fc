/*
 * Keeps progress counters in memory with copies in the settings store. The Add and Remove methods
 * go through change(), which updates the counter, stores it under its key and raises its event.
 * start() and Reset() read the counters back through ResetFreeAds(), which raises nothing.
 */
#include "game/storage/DataManager.h"

#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/storage/StoredKeys.h"

void DataManager::created() {
    // A second manager removes its own object and returns at once, since the object must not be
    // used after that; the first stays in Instance across scene loads.
    if (Instance && Instance.get() != this) {
        engine().destroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    engine().dontDestroyOnLoad(&gameObject());
}

void DataManager::start() { ResetFreeAds(); }

void DataManager::change(int& counter, int amount, const char* key, const CounterEvent& event) {
    counter += amount;
    // Written without a save() here; the next save of the store, such as the one in
    // CoinManager::UpCoin(), takes it along.
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(key, counter);
    event.raise(counter);
}

void DataManager::AddMissions(int amount) { change(_missions, amount, StoredKeys::Mis, MissionsUpdated); }
void DataManager::AddMaps(int amount) { change(_maps, amount, StoredKeys::Mapsown, MapsUpdated); }
void DataManager::AddVehicle(int amount) { change(_vehicle, amount, StoredKeys::Vehicleown, VehicleUpdated); }
void DataManager::AddX2Coins(int amount) { change(_x2coins, amount, StoredKeys::x2Coin, X2CoinsUpdated); }
void DataManager::AddFreeAdNumber(int amount) {
    change(_freeadnum, amount, StoredKeys::FreeAdsNumber, FreeAdNumberUpdated);
}
void DataManager::AddCheckForADS(int amount) {
    change(_checkforads, amount, StoredKeys::CheckForAds, intCheckForAdsUpdated);
}
void DataManager::AddIntAds(int amount) { change(_intads, amount, StoredKeys::IntAds, IntAdsUpdated); }
void DataManager::RemoveFreeAdNumber(int amount) {
    change(_freeadnum, -amount, StoredKeys::FreeAdsNumber, FreeAdNumberUpdated);
}
void DataManager::RemoveCheckForADS(int amount) {
    change(_checkforads, -amount, StoredKeys::CheckForAds, intCheckForAdsUpdated);
}
void DataManager::RemoveIntAds(int amount) { change(_intads, -amount, StoredKeys::IntAds, IntAdsUpdated); }

void DataManager::ResetFreeAds() {
    cc::SettingsStore* store = StoredKeys::store();
    // The fallback serves both a missing key and a missing store. The first three counters then
    // take their initial values, while the others keep what they hold in memory.
    auto load = [store](const char* key, int fallback) { return store ? store->getInt(key, fallback) : fallback; };
    _freeadnum = load(StoredKeys::FreeAdsNumber, initialFreeAdNumber);
    _checkforads = load(StoredKeys::CheckForAds, initialcheckads);
    _intads = load(StoredKeys::IntAds, initialintads);
    _missions = load(StoredKeys::Mis, _missions);
    _maps = load(StoredKeys::Mapsown, _maps);
    _vehicle = load(StoredKeys::Vehicleown, _vehicle);
    _x2coins = load(StoredKeys::x2Coin, _x2coins);
}

void DataManager::Reset() { ResetFreeAds(); }
