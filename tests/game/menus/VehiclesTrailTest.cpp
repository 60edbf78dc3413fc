// The trial panel the round scene opens at its start: its arrows cycle the eleven vehicles, and a
// watched video puts the figure on the vehicle shown, locked or not, without unlocking it.
#include <gtest/gtest.h>

#include "ShopSceneFixture.h"
#include "game/menus/VehiclesTrail.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace cc::test {
namespace {

constexpr const char* kTrial = "Canvas/VehiclesTrail";

class VehiclesTrailScene : public ShopSceneFixture {
protected:
    VehiclesTrail& trial() { return *object(kTrial).getBehaviour<VehiclesTrail>(); }
    const VectorSprite* shown() { return object("Canvas/VehiclesTrail/Picture").getBehaviour<Image>()->sprite.get(); }
    const VectorSprite* pictureOf(int slot) { return shop()._Vehicle[slot].sprite.get(); }
};

TEST_F(VehiclesTrailScene, OpensAtTheStartAndItsArrowsWrapAroundTheElevenVehicles) {
    boot();
    ASSERT_TRUE(object(kTrial).activeInHierarchy());
    EXPECT_EQ(trial().shownSlot(), 1);
    EXPECT_EQ(shown(), pictureOf(1));
    ASSERT_NE(shown(), nullptr);

    EXPECT_EQ(object("Canvas/VehiclesTrail/Name").getBehaviour<Text>()->text, "强力椅");
    ASSERT_TRUE(button("Canvas/VehiclesTrail/Left").click());
    EXPECT_EQ(trial().shownSlot(), 11);
    EXPECT_EQ(shown(), pictureOf(11));
    EXPECT_EQ(object("Canvas/VehiclesTrail/Name").getBehaviour<Text>()->text, "购物车");
    ASSERT_TRUE(button("Canvas/VehiclesTrail/Right").click());
    EXPECT_EQ(trial().shownSlot(), 1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(button("Canvas/VehiclesTrail/Right").click());
    EXPECT_EQ(trial().shownSlot(), 11);
    ASSERT_TRUE(button("Canvas/VehiclesTrail/Right").click());
    EXPECT_EQ(trial().shownSlot(), 1) << "never the on-foot slot";

    ASSERT_TRUE(button("Canvas/VehiclesTrail/Close").click());
    EXPECT_FALSE(object(kTrial).activeSelf());
}

// The offer is for the next launch: once the play button is pressed the panel goes, so it covers
// neither the flight nor the end panel, and a retry does not bring it back.
TEST_F(VehiclesTrailScene, GoesWhenThePlayButtonIsPressed) {
    boot();
    ASSERT_TRUE(object(kTrial).activeInHierarchy());
    launchAtFullPower();
    EXPECT_FALSE(object(kTrial).activeSelf());
}

struct TrialCase {
    AdsAnswer ads;
    bool rides;
};

class VehiclesTrailVideo : public VehiclesTrailScene, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(VehiclesTrailVideo, AWatchedOneRidesTheShownVehicleAndNothingIsStored) {
    const TrialCase& c = GetParam();
    boot(c.ads);
    ASSERT_TRUE(button("Canvas/VehiclesTrail/Left").click());  // slot 11, the shopping cart
    ASSERT_TRUE(button("Canvas/VehiclesTrail/Free").click());
    EXPECT_FALSE(object(kTrial).activeSelf()) << "the panel goes before the video";
    run(0.2);
    PlayerControlManager& control = *PlayerControlManager::Instance;
    EXPECT_EQ(control.isVehicles, c.rides);
    EXPECT_EQ(bool(control.vehiclesMovement), c.rides);
    EXPECT_EQ(VehiclesManager::Instance->indexVehicles, c.rides ? 10 : 0);
    EXPECT_FALSE(store->hasKey("购物车unlocked"));
    EXPECT_EQ(store->getInt("Vehicleown", 0), 0);
    EXPECT_FALSE(shop().slot(11)->unlocked());
}

INSTANTIATE_TEST_SUITE_P(Answers, VehiclesTrailVideo,
                         ::testing::Values(TrialCase{AdsAnswer::Complete, true}, TrialCase{AdsAnswer::Close, false},
                                           TrialCase{AdsAnswer::Fail, false}),
                         [](const auto& row) { return std::string(adsAnswerName(row.param.ads)); });

}  // namespace
}  // namespace cc::test
