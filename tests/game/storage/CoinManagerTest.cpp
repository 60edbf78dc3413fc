// The coin balance and its saved copy under "COIN".
#include "StoreFixture.h"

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
