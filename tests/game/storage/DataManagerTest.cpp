// The progress counters: mirrored keys, change events, loading defaults, one instance per process.
#include "StoreFixture.h"

#include <functional>

#include "game/storage/DataManager.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

// Checks the progress counters of the process's one manager: how they load, change, announce and
// reach disk. create builds the object inactive, applies scene values and activates it; the
// counters load in the frame after that, so the tests run one frame before they rely on loaded
// values. A change goes to the counter, to its key in the store and to its event, but reaches the
// file with the next coin save. The table kCounters pairs the operations with their key and event
// so that one loop can check them.
class DataManagerTest : public StoreFixture {
protected:
    /// The new manager, or nullptr when it destroyed itself at creation.
    DataManager* create(const std::function<void(DataManager&)>& sceneValues = {}) {
        GameObject& o = engine.createObject("DataManager");
        o.setActive(false);  // scene values are in place before it is created
        auto& d = o.addBehaviour<DataManager>();
        if (sceneValues) sceneValues(d);
        // The reference turns null if the manager destroys itself during activation, where a plain
        // pointer would dangle.
        Ref<DataManager> made = &d;
        o.setActive(true);
        return made.get();
    }
    // For tests that need a living manager: it throws rather than hand back a reference made from
    // null.
    DataManager& makeManager(const std::function<void(DataManager&)>& sceneValues = {}) {
        DataManager* d = create(sceneValues);
        if (!d) throw std::logic_error("the manager destroyed itself");
        return *d;
    }
};

// One operation to check, with its method and reader as member pointers. sign is -1 for the Remove
// methods, which take a positive amount and lower the counter.
struct CounterCase {
    const char* name;
    void (DataManager::*change)(int);
    int (DataManager::*read)() const;
    const char* key;
    CounterEvent* event;
    int sign;
};

const CounterCase kCounters[] = {
    {"AddMissions", &DataManager::AddMissions, &DataManager::Missions, "Mis", &DataManager::MissionsUpdated, 1},
    {"AddMaps", &DataManager::AddMaps, &DataManager::Maps, "Mapsown", &DataManager::MapsUpdated, 1},
    {"AddVehicle", &DataManager::AddVehicle, &DataManager::Vehicle, "Vehicleown", &DataManager::VehicleUpdated, 1},
    {"AddX2Coins", &DataManager::AddX2Coins, &DataManager::X2Coins, "x2Coin", &DataManager::X2CoinsUpdated, 1},
    {"AddFreeAdNumber", &DataManager::AddFreeAdNumber, &DataManager::FreeAdNumber, "FreeAdsNumber",
     &DataManager::FreeAdNumberUpdated, 1},
    {"AddCheckForADS", &DataManager::AddCheckForADS, &DataManager::intCheckForAds, "CheckForAds",
     &DataManager::intCheckForAdsUpdated, 1},
    {"AddIntAds", &DataManager::AddIntAds, &DataManager::IntAds, "IntAds", &DataManager::IntAdsUpdated, 1},
    {"RemoveFreeAdNumber", &DataManager::RemoveFreeAdNumber, &DataManager::FreeAdNumber, "FreeAdsNumber",
     &DataManager::FreeAdNumberUpdated, -1},
    {"RemoveCheckForADS", &DataManager::RemoveCheckForADS, &DataManager::intCheckForAds, "CheckForAds",
     &DataManager::intCheckForAdsUpdated, -1},
    {"RemoveIntAds", &DataManager::RemoveIntAds, &DataManager::IntAds, "IntAds", &DataManager::IntAdsUpdated, -1},
};

TEST_F(DataManagerTest, EveryChangeMirrorsItsKeyAndAnnouncesTheNewValueWithoutSaving) {
    DataManager& d = makeManager();
    engine.frame(0.02);  // loads the counters
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(c.name);
        // Read afresh because the rows share one manager: AddFreeAdNumber takes its counter from
        // 10 to 13, and RemoveFreeAdNumber later takes it back through 12 to 10.
        int before = (d.*c.read)();
        std::vector<int> announced;
        auto id = c.event->subscribe([&](int v) { announced.push_back(v); });
        (d.*c.change)(1);
        (d.*c.change)(2);
        // The event is static and outlives the loop, while the handler refers to a vector that
        // ends with this pass.
        c.event->unsubscribe(id);
        int expected = before + 3 * c.sign;
        EXPECT_EQ((d.*c.read)(), expected);
        EXPECT_EQ(store->getInt(c.key, -999), expected);
        EXPECT_EQ(announced, (std::vector<int>{before + c.sign, expected}));
        EXPECT_FALSE(reopened()->hasKey(c.key)) << "a counter waits for the next save";
    }
}

TEST_F(DataManagerTest, RemoveHasNoLowerBound) {
    DataManager& d = makeManager();
    engine.frame(0.02);
    d.RemoveIntAds(3);
    EXPECT_EQ(d.IntAds(), -3);
    EXPECT_EQ(store->getInt("IntAds"), -3);
}

TEST_F(DataManagerTest, ACounterBecomesDurableWithTheNextCoinSave) {
    DataManager& d = makeManager();
    engine.frame(0.02);
    holdCoins(100);  // a map bought: key and coins first, saved, then the counter
    store->setInt("map2unlocked", 1);
    CoinManager::Spend(0);
    // Changed after the purchase's save, so the counter is missing from the file until Add saves
    // the whole store.
    d.AddMaps(1);
    EXPECT_FALSE(reopened()->hasKey("Mapsown"));
    CoinManager::Add(50);
    EXPECT_EQ(reopened()->getInt("Mapsown"), 1);
}

TEST_F(DataManagerTest, LoadingUsesTheKeyTableDefaultsAndWritesNothing) {
    store->setInt("IntAds", 4);
    store->setInt("Vehicleown", 6);
    DataManager& d = makeManager([](DataManager& m) {
        m.initialcheckads = 2;
        m._missions = 3;
        m._maps = 1;
        m._vehicle = 9;
        m._freeadnum = 55;  // the three ad counters take their initial values, not the scene's
    });
    engine.frame(0.02);
    // A stored key wins over the scene, so Vehicle is 6, not 9. Without a key, Missions and Maps
    // keep the scene's 3 and 1, intCheckForAds takes initialcheckads, and FreeAdNumber gets its
    // initial 10 instead of 55.
    EXPECT_EQ(d.FreeAdNumber(), 10);
    EXPECT_EQ(d.intCheckForAds(), 2);
    EXPECT_EQ(d.IntAds(), 4);
    EXPECT_EQ(d.Missions(), 3);
    EXPECT_EQ(d.Maps(), 1);
    EXPECT_EQ(d.Vehicle(), 6);
    EXPECT_EQ(d.X2Coins(), 0);
    for (const char* key : {"FreeAdsNumber", "CheckForAds", "Mis", "Mapsown", "x2Coin"})
        EXPECT_FALSE(store->hasKey(key)) << key;
}

TEST_F(DataManagerTest, ASecondCopyIsDestroyedAtCreationAndTheFirstKeepsItsCounters) {
    DataManager& first = makeManager();
    engine.frame(0.02);
    first.AddMissions(1);
    EXPECT_TRUE(first.gameObject().dontDestroyOnLoad());

    store->setInt("Mis", 40);  // a reload would show up in the counter
    EXPECT_EQ(create(), nullptr) << "the copy goes at once";
    // No frame has run since, so the copy's object must already be out of the scene, not waiting
    // for the next frame.
    EXPECT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(DataManager::Instance.get(), &first);
    engine.frame(0.02);
    EXPECT_EQ(first.Missions(), 1);
}

TEST_F(DataManagerTest, EventsStartWithOneHandlerThatDoesNothing) {
    EXPECT_EQ(DataManager::MapsUpdated.handlerCount(), 1u);
    DataManager::MapsUpdated.raise(3);  // nobody listening is not an error
    auto id = DataManager::MapsUpdated.subscribe([](int) {});
    EXPECT_EQ(DataManager::MapsUpdated.handlerCount(), 2u);
    DataManager::MapsUpdated.unsubscribe(id);
    EXPECT_EQ(DataManager::MapsUpdated.handlerCount(), 1u);
}

}  // namespace
}  // namespace cc::test
