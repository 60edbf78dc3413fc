// The vehicle shop, the trial panel and a toast as the player sees them, drawn by the real renderer
// in a window under a private Xvfb and checked where their pieces are laid out: on the shop's first
// page the on-foot slot and a bought vehicle offer "选择" in green while the locked ones show their
// gold coin price over it, every vehicle slot shows its vehicle's picture, the last page shows four
// locked vehicles with its page button in gold; the trial panel sits at the left with its vehicle;
// a toast lies over the round.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "game/bridge/TIP.h"

namespace cc::test {
namespace {

bool near(Rgba8 p, Rgba8 want, int tolerance = 14) { return sameColour(p, want, tolerance); }
bool white(Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; }

const Rgba8 kGreen{0x5F, 0xAE, 0x3E}, kGold{0xF4, 0xC4, 0x30}, kPurple{0x8E, 0x5B, 0xBE}, kCard{0x26, 0x34, 0x42};

// Canvas pixels (the window is the 1280 x 720 canvas): slot k of a page is centred at
// x = 280 + 240 k; its picture spans y 200..324, its button is centred at y 428.
int slotX(int k) { return 280 + 240 * k; }

class ShopScreenshot : public GameWindowFixture {
protected:
    void start(int coins, std::initializer_list<const char*> unlocked) {
        store->setInt("COIN", coins);
        for (const char* name : unlocked) store->setInt(std::string(name) + "unlocked", 1);
        engine.loadSceneNow("Main");
        frames(2);
    }

    /// Pixels of a slot's picture box that are neither the slot nor the picture's backdrop.
    static int picturePixels(const RgbaImage& img, int k) {
        const Rgba8 backdrop{0x4F, 0x6C, 0x85}, slot{0x33, 0x49, 0x5E};
        return countPixels(img, slotX(k) - 90, 202, slotX(k) + 90, 322,
                           [&](Rgba8 p) { return !near(p, backdrop, 20) && !near(p, slot, 20); });
    }
};

TEST_F(ShopScreenshot, FirstPageShowsWhatIsBoughtAndWhatIsForSale) {
    start(1000, {"强力椅"});
    click("Canvas/VehiclesTrail/Close");
    click("Canvas/ControlPanel/VehicleButton");
    frames(30);
    RgbaImage img = shoot("shop-first.png");
    ASSERT_EQ(img.width, 1280);

    EXPECT_TRUE(near(img.at(300, 100), kGold)) << "the header: " << describe(img.at(300, 100));
    EXPECT_TRUE(near(img.at(160, 600), kCard)) << "the card: " << describe(img.at(160, 600));
    EXPECT_GT(countPixels(img, 560, 80, 720, 128, [](Rgba8 p) { return near(p, kCard, 40); }), 300) << "选择载具";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        Rgba8 want = k < 2 ? kGreen : kGold;  // on foot and the bought chair; the two locked ones
        EXPECT_TRUE(near(img.at(slotX(k) + 76, 428), want)) << describe(img.at(slotX(k) + 76, 428));
        EXPECT_GT(countPixels(img, slotX(k) - 100, 344, slotX(k) + 100, 378, white), 60) << "the name";
        if (k == 0)
            EXPECT_LT(picturePixels(img, k), 50) << "riding on foot has no picture";
        else
            EXPECT_GT(picturePixels(img, k), 1500) << "the vehicle's picture";
    }
    // The locked slots' prices in dark figures on the gold button.
    EXPECT_GT(countPixels(img, slotX(2) - 20, 412, slotX(2) + 60, 444, [](Rgba8 p) { return near(p, kCard, 50); }), 60);
    EXPECT_TRUE(near(img.at(630 + 84, 544), kGold)) << "the page's coin unlock: " << describe(img.at(714, 544));
    EXPECT_TRUE(near(img.at(860 + 84, 544), kPurple)) << "the page's video unlock: " << describe(img.at(944, 544));
    EXPECT_GT(countPixels(img, 820, 528, 950, 560, white), 60) << "its count 0 / 2";
}

TEST_F(ShopScreenshot, LastPageShowsFourLockedVehicles) {
    start(0, {});
    click("Canvas/VehiclesTrail/Close");
    click("Canvas/ControlPanel/VehicleButton");
    frames(30);
    click("Canvas/VehicleShop/Panel/Card/Page3");
    frames(2);
    RgbaImage img = shoot("shop-last.png");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_TRUE(near(img.at(slotX(k) + 76, 428), kGold)) << describe(img.at(slotX(k) + 76, 428));
        EXPECT_GT(picturePixels(img, k), 1500) << "the vehicle's picture";
    }
    // The page buttons say which page is open: the third in gold, the others blue.
    EXPECT_TRUE(near(img.at(690, 623), kGold)) << "page button 3: " << describe(img.at(690, 623));
    for (int x : {550, 620}) EXPECT_TRUE(near(img.at(x, 623), {0x3E, 0x7C, 0xB1})) << "page button at " << x;
}

TEST_F(ShopScreenshot, TrialPanelShowsAVehicleAtTheLeftOfTheRound) {
    start(0, {});
    frames(10);
    RgbaImage img = shoot("trial.png");
    EXPECT_TRUE(near(img.at(60, 152), kGold)) << "the header: " << describe(img.at(60, 152));
    EXPECT_GT(countPixels(img, 84, 196, 264, 316,
                          [](Rgba8 p) {
                              return !near(p, {0x4F, 0x6C, 0x85}, 20) && !near(p, {0x26, 0x34, 0x42}, 20);
                          }),
              1500)
        << "the vehicle";
    EXPECT_GT(countPixels(img, 100, 334, 250, 370, white), 150) << "its name";
    EXPECT_TRUE(near(img.at(70, 414), kGreen)) << "the free button: " << describe(img.at(70, 414));
    EXPECT_TRUE(near(img.at(46, 256), {0x2A, 0x9D, 0x8F})) << "the left arrow: " << describe(img.at(46, 256));
    EXPECT_GT(countPixels(img, 90, 390, 290, 440, white), 150) << "看视频试驾";
}

TEST_F(ShopScreenshot, AToastLiesOverTheRound) {
    start(0, {});
    click("Canvas/VehiclesTrail/Close");
    engine.findFirst<TIP>()->ShowMessage("金币不足");
    frames(2);
    RgbaImage img = shoot("toast.png");
    auto dark = [](Rgba8 p) { return p.r < 60 && p.g < 70 && p.b < 80; };  // the toast over the sky
    EXPECT_GT(countPixels(img, 430, 180, 850, 240, dark), 15000) << "the toast";
    EXPECT_GT(countPixels(img, 540, 180, 740, 240, white), 300) << "金币不足";
}

}  // namespace
}  // namespace cc::test
