// The reward panels on the home screen as the player sees them, drawn by the real renderer under a
// private Xvfb: the daily tasks with one task to claim and others not reached, the prize wheel
// turning and then stopped with the drawn sector under the pointer behind the prize pop-up, and
// the offer panel with its tiles and the coin balance.
#include <gtest/gtest.h>

#include <map>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/services/clock/Clock.h"
#include "game/rewards/Dial.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

const Rgba8 kGreen{0x5F, 0xAE, 0x3E};
const Rgba8 kBarBack{0x1B, 0x27, 0x33};
const Rgba8 kCard{0x26, 0x34, 0x42};
const Rgba8 kGold{0xF4, 0xC4, 0x30};
const Rgba8 kSectors[6] = {{0x8E, 0x44, 0xAD}, {0xE9, 0x4B, 0x3C}, {0xF3, 0x9C, 0x12},
                           {0x3E, 0x7C, 0xB1}, {0x5F, 0xAE, 0x3E}, {0x2B, 0xB3, 0xA3}};

bool near(Rgba8 p, Rgba8 want, int tolerance = 14) { return sameColour(p, want, tolerance); }
bool white(Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; }

/// A colour seen through the pop-ups' dimmed backdrop (#0B1621, alpha 0xB8).
Rgba8 dimmed(Rgba8 c) {
    const float a = 0xB8 / 255.0f;
    auto mix = [a](int v, int d) { return uint8_t(v * (1 - a) + d * a + 0.5f); };
    return {mix(c.r, 0x0B), mix(c.g, 0x16), mix(c.b, 0x21), 255};
}

/// The sector (1 to 6) whose dimmed colour is nearest to `p`.
int nearestDimmedSector(Rgba8 p) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int k = 0; k < 6; ++k) {
        Rgba8 c = dimmed(kSectors[k]);
        int d = (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
        if (d < bestDistance) bestDistance = d, best = k + 1;
    }
    return best;
}

class RewardsScreenshot : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        Clock::of(engine).setDate(CalendarDate{2026, 5, 1});
    }

    void home() {
        engine.loadSceneNow("Home");
        present();
        frames(2);
    }
};

TEST_F(RewardsScreenshot, TheDailyPanelShowsAClaimableTaskAndTasksNotReached) {
    store->setString("curDayKey", "2026/5/1");
    store->setInt("curLevels", 2);
    home();
    click("Canvas/RewardButtons/DailyButton");
    frames(30);  // the panel pops in
    RgbaImage img = shoot("rewards-daily.png");
    ASSERT_EQ(img.width, 1280);

    EXPECT_TRUE(near(img.at(640, 120), kGold)) << "the header: " << describe(img.at(640, 120));
    // The one-round task: a bright green claim button with its white label, a full bar.
    EXPECT_GT(countPixels(img, 850, 216, 1020, 272, [](Rgba8 p) { return near(p, kGreen); }), 4000) << "可领取";
    EXPECT_GT(countPixels(img, 880, 226, 990, 262, white), 150) << "the label of the claim button";
    EXPECT_TRUE(near(img.at(530, 266), kGreen)) << "full bar: " << describe(img.at(530, 266));
    // The three-round task after two rounds: a greyed button, the bar two thirds full.
    for (int row = 1; row < 4; ++row) {
        int y = 344 + 100 * (row - 1);
        EXPECT_LT(countPixels(img, 850, y - 28, 1020, y + 28, [](Rgba8 p) { return near(p, kGreen, 30); }), 50)
            << "row " << row + 1 << " cannot be claimed";
    }
    EXPECT_TRUE(near(img.at(300, 366), kGreen)) << describe(img.at(300, 366));
    EXPECT_TRUE(near(img.at(470, 366), kBarBack)) << "two thirds, not more: " << describe(img.at(470, 366));
    EXPECT_TRUE(near(img.at(440, 366), kGreen)) << "two thirds, not less: " << describe(img.at(440, 366));
}

TEST_F(RewardsScreenshot, TheWheelTurnsThenStopsOnTheDrawnSectorUnderThePrize) {
    home();
    click("Canvas/RewardButtons/WheelButton");
    frames(30);
    Dial& dial = *engine.findPath("Canvas/Dial")->getBehaviour<Dial>();
    click("Canvas/Dial/Panel/Card/Controls/Free");
    frames(70);
    RgbaImage turning = shoot("rewards-wheel-turning.png");
    float angle = engine.findPath("Canvas/Dial/Panel/Card/Wheel")->transform().localRotation();
    EXPECT_LT(angle, -1000.0f);
    EXPECT_GT(angle, -3960.0f);
    // The whole wheel in its six colours, undimmed: no pop-up yet.
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(countPixels(turning, 440, 140, 840, 540, [&](Rgba8 p) { return near(p, kSectors[k], 6); }), 3000)
            << "sector " << k + 1;
    EXPECT_FALSE(near(turning.at(1010, 38), {0x3E, 0x7C, 0xB1}, 30)) << "no close button mid-spin";

    frames(130);
    ASSERT_TRUE(dial._isPause) << "the wheel has stopped";
    int drawn = dial.curRotNumb;
    ASSERT_GE(drawn, 1);
    RgbaImage stopped = shoot("rewards-wheel-stopped.png");
    // Under the pointer, just above the pop-up's card: the drawn sector, dimmed by the pop-up.
    std::map<int, int> votes;
    for (int x : {600, 610, 670, 680})
        for (int y = 162; y < 176; y += 2) ++votes[nearestDimmedSector(stopped.at(x, y))];
    EXPECT_GT(votes[drawn], 24) << "sector " << drawn << " should be under the pointer: " << describe(stopped.at(675, 168));
    // The pop-up: its card, its gold header and the prize in the message's red.
    EXPECT_TRUE(near(stopped.at(400, 300), kCard)) << describe(stopped.at(400, 300));
    EXPECT_TRUE(near(stopped.at(420, 230), kGold)) << describe(stopped.at(420, 230));
    EXPECT_GT(countPixels(stopped, 560, 360, 760, 410, [](Rgba8 p) { return p.r > 200 && p.g < 110 && p.b < 110; }), 80)
        << "the prize in red";
    // Its buttons stand inside the card: under the bottom of the 5-times claim there is card.
    int buttonEnd = 500;
    while (buttonEnd < 719 && near(stopped.at(510, buttonEnd + 1), kGreen, 30)) ++buttonEnd;
    ASSERT_GT(buttonEnd, 510) << "the claim button: " << describe(stopped.at(510, 500));
    EXPECT_TRUE(near(stopped.at(510, buttonEnd + 8), kCard))
        << "below the button: " << describe(stopped.at(510, buttonEnd + 8));
}

// The red packet opens on a card of its own over the offer panel; once it is taken the sale's
// tile is the panel's only one and stands in its middle.
TEST_F(RewardsScreenshot, TheRedPacketHasItsOwnCardAndThePanelCentresTheTileLeft) {
    home();
    click("Canvas/RewardButtons/OffersButton");
    frames(30);
    click("Canvas/Offers/Shop/Card/RedPacketButton");
    frames(30);
    RgbaImage packet = shoot("rewards-red-packet.png");
    const Rgba8 packetCard{0x8E, 0x1F, 0x16};
    auto onCard = [&](Rgba8 p) { return near(p, packetCard) || near(p, kGold, 40); };
    EXPECT_GT(countPixels(packet, 480, 466, 800, 514, onCard), 320 * 48 * 85 / 100)
        << "behind 恭喜发财，大吉大利: " << describe(packet.at(490, 490));

    click("Canvas/Offers/RedPacket/Open");
    frames(240);
    click("Canvas/Offers/Gift/Close");
    frames(30);
    RgbaImage left = shoot("rewards-offers-one-tile.png");
    const Rgba8 purple{0x8E, 0x44, 0xAD};
    EXPECT_TRUE(near(left.at(640, 470), purple)) << "the sale tile in the middle: " << describe(left.at(640, 470));
    EXPECT_FALSE(near(left.at(420, 470), purple)) << "nothing left where it stood beside the packet";
}

TEST_F(RewardsScreenshot, TheOfferPanelShowsItsTilesAndTheBalance) {
    home();
    holdCoins(4321);
    click("Canvas/RewardButtons/OffersButton");
    frames(30);  // the show animation
    RgbaImage img = shoot("rewards-offers.png");
    EXPECT_TRUE(near(img.at(380, 160), kGold)) << "the header: " << describe(img.at(380, 160));
    EXPECT_TRUE(near(img.at(420, 470), {0x8E, 0x44, 0xAD})) << "the sale tile: " << describe(img.at(420, 470));
    EXPECT_TRUE(near(img.at(680, 470), {0xD8, 0x40, 0x2F})) << "the red packet tile: " << describe(img.at(680, 470));
    EXPECT_GT(countPixels(img, 540, 210, 640, 252, [](Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 100; }), 150)
        << "the balance 4321";
}

}  // namespace
}  // namespace cc::test
