// The home screen, the map panel, the course overview and rounds on three maps as the player sees
// them, drawn by the real renderer in a window under a private Xvfb and checked by their pixels.
#include <gtest/gtest.h>

#include <functional>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/render/Camera.h"
#include "game/core/BadLogic.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/effects/CameraEffectBeforeGame.h"
#include "game/menus/SelectMapManager.h"
#include "game/menus/SlowMotionIntro.h"
#include "game/menus/StartManager.h"

namespace cc::test {
namespace {

bool gold(Rgba8 p) { return p.r > 210 && p.g > 160 && p.g < 215 && p.b < 90; }
bool titleRed(Rgba8 p) { return p.r > 160 && p.g < 90 && p.b < 80; }
bool orange(Rgba8 p) { return p.r > 200 && p.g > 100 && p.g < 160 && p.b < 80; }
bool flame(Rgba8 p) { return p.r > 230 && p.g > 120 && p.b < 120; }
bool padlock(Rgba8 p) { return p.r > 200 && p.g > 160 && p.b < 90; }
bool white(Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool near(Rgba8 p, Rgba8 want, int tolerance) { return sameColour(p, want, tolerance); }

class MenuScreenshot : public GameWindowFixture {};

TEST_F(MenuScreenshot, HomeScreenAfterTheIntrosCrash) {
    engine.loadSceneNow("Home");
    ASSERT_TRUE(runUntil([] { return SlowMotionIntro::Instance && SlowMotionIntro::Instance->frozen(); }, 8))
        << "the intro never froze";
    frames(20);
    RgbaImage img = shoot("home.png");
    ASSERT_EQ(img.width, 1280);

    EXPECT_GT(countPixels(img, 300, 60, 860, 250, titleRed), 20000) << "the title plate";
    EXPECT_GT(countPixels(img, 380, 80, 780, 190, gold), 4000) << "the title 极限撞击";
    EXPECT_GT(countPixels(img, 880, 40, 1100, 300, [](Rgba8 p) { return p.r > 220 && p.g > 150 && p.b < 80; }), 1500)
        << "the dummy beside the title";
    EXPECT_GT(countPixels(img, 30, 24, 260, 90, gold), 1200) << "the coin display with 2000";
    EXPECT_GT(countPixels(img, 450, 530, 830, 650, orange), 20000) << "the play button";
    EXPECT_GT(countPixels(img, 860, 300, 1160, 720, flame), 3000) << "the explosion, frozen";
}

// The frozen intro leaves smoke, a wall and clouds behind the home screen's labels: each must
// still read on its own.
TEST_F(MenuScreenshot, TheHomeScreensTitleCounterAndCaptionsReadOverTheIntro) {
    engine.loadSceneNow("Home");
    ASSERT_TRUE(runUntil([] { return SlowMotionIntro::Instance && SlowMotionIntro::Instance->frozen(); }, 8))
        << "the intro never froze";
    frames(20);
    RgbaImage img = shoot("home-labels.png");
    const Rgba8 ink{0x26, 0x34, 0x42};

    // Under the white letters of "CRASHCOURSE", where a drop shadow would fall, the hazard stripes
    // go on in yellow and ink; a dark copy of the word there makes it nearly all ink.
    int below = 0, inkBelow = 0;
    for (int y = 200; y < 245; ++y)
        for (int x = 440; x < 720; ++x) {
            if (!white(img.at(x, y)) || white(img.at(x + 6, y + 8))) continue;
            ++below;
            inkBelow += near(img.at(x + 6, y + 8), ink, 25) ? 1 : 0;
        }
    ASSERT_GT(below, 500) << "the word's letters";
    EXPECT_LT(inkBelow, below * 3 / 4) << "a ghost copy of the word under it: " << inkBelow << " of " << below;

    // The coin counter is one even pill out to its round end, whatever cloud lies behind it.
    const int capPixels = 26 * 30;
    EXPECT_GT(countPixels(img, 242, 42, 268, 72, [&](Rgba8 p) { return near(p, ink, 6); }), capPixels * 9 / 10)
        << "the counter's end: " << describe(img.at(260, 56));

    // The captions of the right-hand column sit on dark backings over the smoke and the wall: either
    // side of each two-character caption there is backing, not what lies behind.
    auto backing = [](Rgba8 p) { return p.r < 80 && p.g < 90 && p.b < 100; };
    for (auto [caption, y] : {std::pair{"退出", 394}, std::pair{"音乐", 524}, std::pair{"音效", 654}}) {
        SCOPED_TRACE(caption);
        const int sides = countPixels(img, 1178, y - 10, 1186, y + 10, backing) +
                          countPixels(img, 1234, y - 10, 1242, y + 10, backing);
        EXPECT_GT(sides, 2 * 8 * 20 * 95 / 100) << describe(img.at(1180, y));
        EXPECT_GT(countPixels(img, 1186, y - 12, 1234, y + 12, white), 60) << "the caption itself";
    }
}

TEST_F(MenuScreenshot, MapPanelWithUnlockedAndLockedMaps) {
    store->setInt("FIRSTTIME", 1);
    store->setInt("COIN", 3000);
    store->setInt("跳台滑雪unlocked", 1);  // map 1 bought earlier
    engine.loadSceneNow("Home");
    frames(2);
    StartManager::Instance->clickPlay();
    frames(40);
    RgbaImage img = shoot("map-panel.png");

    // Cards of the first row: map 0 and map 2 are locked (a padlock and a price), map 1 is not.
    auto card = [&](int column, const std::function<bool(Rgba8)>& test) {
        int x = 40 + column * 360;
        return countPixels(img, x, 170, x + 320, 300, test);
    };
    EXPECT_GT(card(0, padlock), 1500) << "map 0 locked";
    EXPECT_LT(card(1, padlock), 300) << "map 1 open";
    EXPECT_GT(card(2, padlock), 1500) << "map 2 locked";
    // Map 1's picture shows its snowy course in full colour; the locked ones are dimmed.
    EXPECT_GT(card(1, [](Rgba8 p) { return p.r > 200 && p.g > 210 && p.b > 220; }), 2000) << "map 1's snow";
    EXPECT_GT(countPixels(img, 500, 30, 780, 95, gold), 1500) << "the header 选择地图";
    EXPECT_GT(countPixels(img, 30, 24, 260, 90, gold), 1200) << "the coin display over the panel";
}

TEST_F(MenuScreenshot, OverviewOfTheLargestMap) {
    BadLogic::nameMap = 8;  // the long downhill
    engine.loadSceneNow("Main");
    frames(30);
    ASSERT_TRUE(engine.findPath("Canvas/ControlPanel/ViewButton")->getBehaviour<Button>()->click());
    frames(10);
    CameraEffectBeforeGame& overview = *engine.findFirst<CameraEffectBeforeGame>();
    ASSERT_FALSE(overview.zoomingOut());
    RgbaImage img = shoot("overview-downhill.png");

    // The whole hillside in view: snow from the upper left down to the valley on the right.
    auto snow = [](Rgba8 p) { return p.r > 215 && p.g > 225 && p.b > 235; };
    EXPECT_GT(countPixels(img, 0, 200, 400, 500, snow), 8000) << "the top of the hill";
    EXPECT_GT(countPixels(img, 800, 350, 1280, 720, [](Rgba8 p) { return p.b > 150 && p.r > 140; }), 30000)
        << "the valley";
    EXPECT_GT(countPixels(img, 490, 600, 790, 700, [](Rgba8 p) { return p.g > 150 && p.r < 120 && p.b < 90; }), 8000)
        << "the done button";
    EXPECT_LT(countPixels(img, 1060, 520, 1250, 700, orange), 500) << "the play button is hidden";
    // Nothing to launch while looking: the power bar goes too, so the done button lies on the course.
    EXPECT_LT(countPixels(img, 850, 606, 1000, 634,
                          [](Rgba8 p) {
                              return sameColour(p, {0x26, 0x34, 0x42}, 45);
                          }),
              300)
        << "the power bar is hidden";
}

struct ThemeCase {
    int map;
    const char* name;
    bool (*sky)(Rgba8);
};

class RoundOnMap : public MenuScreenshot, public ::testing::WithParamInterface<ThemeCase> {};

// Each map gets an engine of its own: the drawing joins only for the picture.
TEST_P(RoundOnMap, ShowsTheMapsThemeBehindTheFlyingFigure) {
    const ThemeCase& c = GetParam();
    BadLogic::nameMap = c.map;
    engine.loadSceneNow("Main");
    launchAtFullPower();
    frames(30);
    RgbaImage img = shoot(std::string("round-") + c.name + ".png");
    EXPECT_GT(countPixels(img, 0, 200, 1280, 330, c.sky), 60000) << "the theme's sky";
    Vec2 at = Camera::main(engine)->worldToCanvas(PlayerControlManager::Instance->playerMovement->transform().position());
    int x = int(at.x), y = int(at.y);
    EXPECT_GT(countPixels(img, x - 60, y - 60, x + 60, y + 60, [&](Rgba8 p) { return !c.sky(p); }), 300)
        << "the figure at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    ThreeMaps, RoundOnMap,
    ::testing::Values(ThemeCase{1, "snow", [](Rgba8 p) { return p.b > 190 && p.r > 100 && p.r < 230; }},
                      ThemeCase{5, "neon", [](Rgba8 p) { return p.r < 90 && p.g < 70 && p.b > 50 && p.b < 140; }},
                      ThemeCase{12, "space", [](Rgba8 p) { return p.r < 45 && p.g < 50 && p.b < 80; }}),
    [](const ::testing::TestParamInfo<ThemeCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace cc::test
