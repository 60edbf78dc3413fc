// The offer panel: pop-ups shown and hidden through their state machines, the sale offer chosen by
// the maps owned, the coin labels, the red packet's flip-book and its stored flags.
#include "RewardsFixture.h"

#include <set>

#include "engine/animation/Animator.h"
#include "game/rewards/RedPacket.h"
#include "game/rewards/iapShow.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

// Root path of the placed template, from which the tests build their other paths.
const std::string kOffers = "Canvas/Offers";

// Each test calls open() first and then drives the panel through direct calls or button clicks.
// Animations advance only while frames are run, so a check on a pop-up's state comes after run().
class OfferPanelTest : public RewardsFixture {
protected:
    // Adds the maps before placing the panel, because the panel picks its sale offer when it
    // starts. The frame afterwards lets that start happen before a test looks at the result.
    iapShow& open(int mapsOwned = 0) {
        for (int i = 0; i < mapsOwned; ++i) DataManager::Instance->AddMaps(1);
        offers = place("rewards/Offers").getBehaviour<iapShow>();
        engine.frame(kFrame);
        return *offers;
    }
    // Returns the number of the one sale offer switched on, 0 for none and -1 for more than one.
    // It reads each offer's own switch, so the answer does not depend on the Sale pop-up around it
    // being open.
    int shownSale() const {
        int shownOne = 0;
        for (int k = 1; k <= 4; ++k)
            if (at(kOffers + "/Sale/Card/Offers/Sale" + std::to_string(k)).activeSelf())
                shownOne = shownOne ? -1 : k;
        return shownOne;
    }

    iapShow* offers = nullptr;
};

TEST_F(OfferPanelTest, TheSaleOfferFollowsTheMapsOwned) {
    open();
    struct Case {
        int maps;
        std::set<int> allowed;
    };
    // Both sides of the five-map boundary and of the one between 12 and 13 are covered. Comparing
    // whole sets over 200 draws catches an offer that should not appear as well as one that never
    // does.
    const Case cases[] = {{0, {1}}, {4, {1}}, {6, {2, 3, 4}}, {12, {2, 3, 4}}, {13, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(offers->chooseSaleObj(c.maps));
        EXPECT_EQ(seen, c.allowed) << c.maps << " maps";
    }
    // Five maps belong to no drawing group, so a known value is put in the field to show that it
    // comes back unchanged.
    offers->randomSaleObj = 3;
    EXPECT_EQ(offers->chooseSaleObj(5), 3) << "five maps keep the scene's choice";
}

TEST_F(OfferPanelTest, StartShowsTheChosenOfferAndTheLabelsShowTheBalance) {
    open(7);
    // Seven maps fall in the group that draws 2, 3 or 4, so offer 1 would be wrong here.
    EXPECT_GE(offers->randomSaleObj, 2);
    EXPECT_EQ(shownSale(), offers->randomSaleObj);
    // The balance changes after the panel has started, so labels filled only at start would fail
    // the checks below.
    holdCoins(4321);
    offers->IAP_Show();
    offers->SaleOff_Show();
    run(0.5);
    EXPECT_EQ(textAt(kOffers + "/Shop/Card/Balance/Coins"), "4321");
    EXPECT_EQ(textAt(kOffers + "/Sale/Card/Balance/Coins"), "4321");
    EXPECT_EQ(get<Animator>(kOffers + "/Shop/Card/SaleButton").currentState(), "Pulsing");
}

TEST_F(OfferPanelTest, PopUpsShowOnOnAndHideOnOff) {
    open();
    // The second round shows that a finished hide leaves the state machine ready to show again.
    for (int round = 0; round < 2; ++round) {
        offers->IAP_Show();
        run(0.5);
        EXPECT_TRUE(shown(kOffers + "/Shop"));
        EXPECT_EQ(get<Animator>(kOffers + "/Shop").currentState(), "Shown");
        click(kOffers + "/Shop/Card/Close");
        run(0.5);
        EXPECT_FALSE(shown(kOffers + "/Shop")) << "the hide animation switches it off at its end";
    }
    offers->IAP_Show();
    // No frame runs between the two calls, so the animator has not yet acted on the show request
    // when it is withdrawn.
    offers->ResetAnimationParameters();
    run(0.5);
    EXPECT_FALSE(shown(kOffers + "/Shop")) << "the reset took the show back";
}

TEST_F(OfferPanelTest, TheRedPacketFlipsFramesUntilOpenedAndIsNotedOnce) {
    open();
    click(kOffers + "/Shop/Card/RedPacketButton");  // the shop is closed: nothing happens
    offers->IAP_Show();
    run(0.4);
    ASSERT_TRUE(click(kOffers + "/Shop/Card/RedPacketButton"));
    EXPECT_TRUE(shown(kOffers + "/RedPacket"));
    std::string frames;  // the frame on show, each time it changes
    // Each image lasts six frames at 60 a second. The 63 samples therefore span the first image
    // and ten changes, at frames 6, 12 and so on to 60, which gives eleven digits.
    for (int frame = 0; frame < 63; ++frame) {
        std::string now;
        for (int k = 0; k < 3; ++k)
            if (shown(kOffers + "/RedPacket/Packet/Frame" + std::to_string(k))) now += std::to_string(k);
        // Compares with the end of the record, so an unchanged image adds nothing: after "01", a
        // "1" is skipped and a "2" makes "012".
        if (frames.empty() || now != frames.substr(frames.size() - now.size())) frames += now;
        engine.frame(kFrame);
    }
    EXPECT_EQ(frames, "01201201201") << "one frame at a time, ten a second: 0 at first, then 1, 2, 0 and round again";

    click(kOffers + "/RedPacket/Open");
    EXPECT_FALSE(shown(kOffers + "/RedPacket"));
    EXPECT_EQ(store->getInt("REDPACKET"), 1);
    EXPECT_EQ(reopened()->getInt("REDPACKET"), 1) << "saved at once";
    EXPECT_TRUE(shown(kOffers + "/Gift"));
    // The coins arrive through the gift pop-up, which pays only after its own animation, so the
    // run must outlast it.
    run(8);
    EXPECT_EQ(store->getInt("COIN"), 188);
    EXPECT_FALSE(shown(kOffers + "/Shop/Card/RedPacketButton")) << "one red packet a visit";
}

TEST_F(OfferPanelTest, AGiftIsAskedForOnlyOnceUntilItsAnswer) {
    open();
    offers->GiftBtn();
    EXPECT_TRUE(offers->isClickGift);
    // The test plays the answer itself. A refusal must clear the flag without storing the gift, or
    // the second request below could not be made.
    offers->GetGitgCallBack(false);
    EXPECT_FALSE(offers->isClickGift);
    EXPECT_FALSE(store->hasKey("GIFT"));
    offers->GiftBtn();
    offers->GetGitgCallBack(true);
    EXPECT_EQ(reopened()->getInt("GIFT"), 1);
}

}  // namespace
}  // namespace cc::test
