// The coin balance and its saved copy under "COIN".
#include "StoreFixture.h"

#include <limits>

namespace cc::test {
namespace {

using CoinManagerTest = StoreFixture;

TEST_F(CoinManagerTest, GetCoinReadsAbsentAndDeletedKeysAsZero) {
    CoinManager::coin = 77;
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, 0) << "fresh store";

    store->setInt("COIN", 2000);
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, 2000);

    store->deleteAll();
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, 0) << "after the whole store was wiped";
}

TEST_F(CoinManagerTest, GetCoinDoesNotSave) {
    store->setInt("COIN", 5);
    CoinManager::GetCoin();
    EXPECT_FALSE(reopened()->hasKey("COIN"));
}

TEST_F(CoinManagerTest, UpCoinSavesTheBalanceAndEveryEarlierWrite) {
    // A coin purchase: the unlocked key is written first and becomes durable with the balance.
    store->setInt("map1unlocked", 1);
    CoinManager::coin = 1500;
    CoinManager::UpCoin();
    auto later = reopened();
    EXPECT_EQ(later->getInt("COIN", -1), 1500);
    EXPECT_EQ(later->getInt("map1unlocked", -1), 1);
}

TEST_F(CoinManagerTest, CheckBuyComparesWithoutSpending) {
    struct Case { int coin, price; bool affordable; };
    for (Case c : {Case{100, 99, true}, Case{100, 100, true}, Case{100, 101, false}, Case{0, 0, true},
                   Case{-5, 0, false}}) {
        CoinManager::coin = c.coin;
        EXPECT_EQ(CoinManager::CheckBuy(c.price), c.affordable) << c.coin << " vs " << c.price;
        EXPECT_EQ(CoinManager::coin, c.coin);
    }
}

TEST_F(CoinManagerTest, AddingStopsAtTheEndsOfTheIntegerRangeInsteadOfWrapping) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    struct Case { int coin, amount, after; };
    for (Case c : {Case{2000, 37, 2037}, Case{2000, -2500, -500}, Case{top - 10, 37, top}, Case{top, top, top},
                   Case{bottom + 5, -37, bottom}, Case{top, bottom, -1}}) {
        CoinManager::coin = c.coin;
        CoinManager::Add(c.amount);
        EXPECT_EQ(CoinManager::coin, c.after) << c.coin << " + " << c.amount;
    }
    CoinManager::coin = top - 1;
    CoinManager::Add(500);
    CoinManager::UpCoin();
    EXPECT_EQ(reopened()->getInt("COIN", -1), top) << "the saved balance never turns negative";
}

TEST_F(CoinManagerTest, WithoutAStoreTheBalanceStillWorksInMemory) {
    engine.setSettings(nullptr);
    CoinManager::coin = 40;
    CoinManager::UpCoin();
    EXPECT_EQ(CoinManager::coin, 40);
    CoinManager::GetCoin();
    EXPECT_EQ(CoinManager::coin, 0);
}

}  // namespace
}  // namespace cc::test
