// The coin balance, its one writer and its saved copy under "COIN".
#include "StoreFixture.h"
#include "support/HeldCoins.h"

#include <limits>
#include <vector>

namespace cc::test {
namespace {

using CoinManagerTest = StoreFixture;

// Checks the coin balance in memory against its saved copy and the change event. Add, Spend and
// StartWith change the held balance, save the store and announce the result, whereas GetCoin goes
// the other way and loads the balance without saving. holdCoins sets the starting balance of a
// case, and reopened() reads the file afresh, so it tells a saved value from one merely set in the
// store.
TEST_F(CoinManagerTest, GetCoinReadsAbsentAndDeletedKeysAsZeroAndSavesNothing) {
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::Balance(), 0) << "fresh store";

    store->setInt("COIN", 2000);
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::Balance(), 2000);
    // setInt changed the store in memory, so a save by GetCoin would show as the key turning up in
    // the file.
    EXPECT_FALSE(reopened()->hasKey("COIN"));

    store->deleteAll();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::Balance(), 0) << "after the whole store was wiped";
}

TEST_F(CoinManagerTest, EarningSpendingAndTheFirstRunGrantAreSavedWithEveryEarlierWriteAndAnnounced) {
    std::vector<int> heard;
    CoinManager::BalanceChanged.subscribe([&](int balance) { heard.push_back(balance); });
    struct Case {
        const char* what;
        void (*change)();
        int after;
    };
    const Case cases[] = {
        {"the first run", [] { CoinManager::StartWith(2000); }, 2000},
        {"a payout", [] { CoinManager::Add(150); }, 2150},
        {"a purchase", [] { CoinManager::Spend(1000); }, 1150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->setInt("map1unlocked", c.after);  // what the operation wrote before the coins
        c.change();
        auto later = reopened();
        EXPECT_EQ(CoinManager::Balance(), c.after);
        EXPECT_EQ(later->getInt("COIN", -1), c.after);
        EXPECT_EQ(later->getInt("map1unlocked", -1), c.after);
        EXPECT_EQ(heard.back(), c.after);
    }
    // One announcement per change; a repeated one with the same balance would pass the checks on
    // back() above.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(CoinManagerTest, CheckBuyComparesWithoutSpending) {
    struct Case { int coin, price; bool affordable; };
    // A price equal to the balance is affordable, and a negative balance cannot pay even a price
    // of 0.
    for (Case c : {Case{100, 99, true}, Case{100, 100, true}, Case{100, 101, false}, Case{0, 0, true},
                   Case{-5, 0, false}}) {
        holdCoins(c.coin);
        EXPECT_EQ(CoinManager::CheckBuy(c.price), c.affordable) << c.coin << " vs " << c.price;
        EXPECT_EQ(CoinManager::Balance(), c.coin);
    }
}

TEST_F(CoinManagerTest, EarningAndSpendingStopAtTheEndsOfTheIntegerRangeInsteadOfWrapping) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    struct Case { int coin, amount, after; };
    for (Case c : {Case{2000, 37, 2037}, Case{2000, -2500, -500}, Case{top - 10, 37, top}, Case{top, top, top},
                   Case{bottom + 5, -37, bottom}, Case{top, bottom, -1}}) {
        holdCoins(c.coin);
        CoinManager::Add(c.amount);
        EXPECT_EQ(CoinManager::Balance(), c.after) << c.coin << " + " << c.amount;
        EXPECT_EQ(reopened()->getInt("COIN", 0), c.after) << "the saved balance is the one held";
    }
    // Spending bottom from -1 lands exactly on top, while from 0 it would be one past it and is
    // held at top. Negating bottom first would itself overflow an int.
    for (Case c : {Case{100, 30, 70}, Case{bottom + 5, 37, bottom}, Case{-1, bottom, top}, Case{0, bottom, top}}) {
        holdCoins(c.coin);
        CoinManager::Spend(c.amount);
        EXPECT_EQ(CoinManager::Balance(), c.after) << c.coin << " - " << c.amount;
    }
}

TEST_F(CoinManagerTest, WithoutAStoreTheBalanceStillWorksInMemory) {
    engine.setSettings(nullptr);
    CoinManager::Add(40);
    EXPECT_EQ(CoinManager::Balance(), 40);
    // With no store to read, GetCoin takes the balance as 0 and the 40 is gone.
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::Balance(), 0);
}

}  // namespace
}  // namespace cc::test
