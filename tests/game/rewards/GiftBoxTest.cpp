// The gift box on the offer panel: shake, grow, count up, pay, burst, close itself; paid exactly
// once however the panel is closed, and refused while it runs.
#include "RewardsFixture.h"

#include "engine/animation/Animator.h"
#include "game/rewards/RewardUIController.h"

namespace cc::test {
namespace {

const std::string kGift = "Canvas/Offers/Gift";

class GiftBoxTest : public RewardsFixture {
protected:
    void SetUp() override {
        place("rewards/Offers");
        engine.frame(kFrame);
        gift = &get<RewardUIController>(kGift);
        gift->gameObject().setActive(true);
        opened = RewardUIController::RewardUIOpened.addListener([this] { ++opens; });
        closed = RewardUIController::RewardUIClosed.addListener([this] { ++closes; });
    }
    void TearDown() override {
        RewardUIController::RewardUIOpened.removeListener(opened);
        RewardUIController::RewardUIClosed.removeListener(closed);
    }
    int coins() const { return store->getInt("COIN"); }

    RewardUIController* gift = nullptr;
    int opens = 0, closes = 0, opened = 0, closed = 0;
};

TEST_F(GiftBoxTest, TheBoxGivesWayToTheCountThenPaysBurstsAndCloses) {
    gift->Reward(30);
    EXPECT_TRUE(gift->isRewarding);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(shown(kGift + "/GiftBox"));
    EXPECT_FALSE(shown(kGift + "/Reward"));
    run(1);
    Transform& box = at(kGift + "/GiftBox").transform();
    EXPECT_LE(std::abs(box.localRotation()), 10.0f);
    EXPECT_GE(box.localScale().x, 0.9f);
    EXPECT_LE(box.localScale().y, 1.3f);
    gift->Reward(500);  // refused while it runs
    gift->Close();      // refused too
    EXPECT_TRUE(shown(kGift));
    run(1.25);  // shaken for 2 s, grown for 0.15 s
    EXPECT_FALSE(shown(kGift + "/GiftBox"));
    EXPECT_TRUE(shown(kGift + "/Reward"));
    EXPECT_EQ(coins(), 0) << "paid once the count is done";
    run(0.6);
    EXPECT_EQ(textAt(kGift + "/Reward/Amount"), "30");
    EXPECT_EQ(coins(), 30);
    run(0.3);
    EXPECT_TRUE(shown(kGift + "/Congrats"));
    EXPECT_TRUE(shown(kGift + "/Sunburst"));
    EXPECT_EQ(get<Animator>(kGift + "/Sunburst").currentState(), "Spinning");
    run(1);
    EXPECT_FALSE(gift->isRewarding);
    run(1.1);
    EXPECT_FALSE(shown(kGift)) << "it closes itself";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(opens, 1) << "the refused reward never started";
}

TEST_F(GiftBoxTest, ClosedMidAnimationItPaysExactlyOnce) {
    for (double closeAfter : {0.5, 2.3, 4.0}) {
        SCOPED_TRACE(closeAfter);
        int before = coins();
        gift->gameObject().setActive(true);
        gift->Reward(40);
        run(closeAfter);
        click("Canvas/Offers/Gift/Close");  // hides the gift pop-up whatever it is doing
        EXPECT_FALSE(shown(kGift));
        run(3);
        EXPECT_EQ(coins(), before + 40);
        EXPECT_FALSE(gift->isRewarding) << "the next opening may reward again";
    }
    EXPECT_EQ(CoinManager::Balance(), 120);

    gift->gameObject().setActive(true);
    gift->Reward(40);
    run(1);
    store->setInt("FIRSTTIME", 1);  // not a fresh install: the home screen loads the balance
    engine.loadSceneNow("Home");   // the player leaves mid-animation
    EXPECT_EQ(store->getInt("COIN"), 160);
    EXPECT_EQ(CoinManager::Balance(), 160);
}

TEST_F(GiftBoxTest, AZeroRewardShowsNoNumberPaysNothingAndStillEnds) {
    gift->Reward(0);
    run(3.5);
    EXPECT_EQ(textAt(kGift + "/Reward/Amount"), "");
    EXPECT_TRUE(shown(kGift + "/Congrats"));
    run(2);
    EXPECT_FALSE(shown(kGift));
    EXPECT_FALSE(store->hasKey("COIN"));
}

}  // namespace
}  // namespace cc::test
