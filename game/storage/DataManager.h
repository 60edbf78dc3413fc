#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/storage/CounterEvent.h"

/// The long-lived store of the seven progress counters. One instance per process: it belongs in the
/// first scene, survives every scene change, and a copy placed in a later scene destroys itself
/// when it is created, so the counters are loaded once. Put it on a root object of the scene.
///
/// Each counter is mirrored to its own key. The add and remove operations keep field and stored
/// value equal and announce the new value; they do not save — the value becomes durable with the
/// next save any writer makes (every coin change saves).
class DataManager : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<DataManager> Instance;

    // Values of the three advertising counters when their keys are absent.
    int initialFreeAdNumber = 10;
    int initialcheckads = 0;
    int initialintads = 0;

    // Counter fields; the scene may give them starting values. For the last four, the scene value
    // is what a counter keeps when its key is absent.
    int _freeadnum = 0;
    int _checkforads = 0;
    int _intads = 0;
    int _missions = 0;
    int _maps = 0;
    int _vehicle = 0;
    int _x2coins = 0;

    // Change events, each raised with the counter's new value.
    static inline CounterEvent FreeAdNumberUpdated;
    static inline CounterEvent intCheckForAdsUpdated;
    static inline CounterEvent IntAdsUpdated;
    static inline CounterEvent MissionsUpdated;
    static inline CounterEvent MapsUpdated;
    static inline CounterEvent VehicleUpdated;
    static inline CounterEvent X2CoinsUpdated;

    // Properties: read and write the field only, never the store.
    int FreeAdNumber() const { return _freeadnum; }
    void FreeAdNumber(int v) { _freeadnum = v; }
    int intCheckForAds() const { return _checkforads; }
    void intCheckForAds(int v) { _checkforads = v; }
    int IntAds() const { return _intads; }
    void IntAds(int v) { _intads = v; }
    int Missions() const { return _missions; }
    void Missions(int v) { _missions = v; }
    int Maps() const { return _maps; }
    void Maps(int v) { _maps = v; }
    int Vehicle() const { return _vehicle; }
    void Vehicle(int v) { _vehicle = v; }
    int X2Coins() const { return _x2coins; }
    void X2Coins(int v) { _x2coins = v; }

    void AddMissions(int amount);
    void AddMaps(int amount);
    void AddVehicle(int amount);
    void AddX2Coins(int amount);
    void AddFreeAdNumber(int amount);
    void AddCheckForADS(int amount);
    void AddIntAds(int amount);
    void RemoveFreeAdNumber(int amount);
    void RemoveCheckForADS(int amount);
    void RemoveIntAds(int amount);

    /// Loads all seven counters from the store (absent keys keep the defaults of the key table).
    /// Stores nothing and raises no event.
    void ResetFreeAds();
    void Reset();

    static void describe(cc::TypeInfo<DataManager>& t) {
        t.field("initialFreeAdNumber", &DataManager::initialFreeAdNumber)
            .field("initialcheckads", &DataManager::initialcheckads)
            .field("initialintads", &DataManager::initialintads)
            .field("_freeadnum", &DataManager::_freeadnum)
            .field("_checkforads", &DataManager::_checkforads)
            .field("_intads", &DataManager::_intads)
            .field("_missions", &DataManager::_missions)
            .field("_maps", &DataManager::_maps)
            .field("_vehicle", &DataManager::_vehicle)
            .field("_x2coins", &DataManager::_x2coins)
            .handler("Reset", &DataManager::Reset);
    }

protected:
    void created() override;
    void start() override;

private:
    void change(int& counter, int amount, const char* key, const CounterEvent& event);
};
