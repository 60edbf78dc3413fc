// The round as the player sees it, drawn by the real renderer in a window under a private Xvfb:
// mid-flight the figure is in the air over the course with the HUD and its Chinese labels on top;
// at the end the end panel shows its header, the six rows and the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/effects/SlowMotionCue.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/scoring/CrashReport.h"
#include "game/scoring/GUIManager.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace cc::test {
namespace {

bool near(Rgba8 p, Rgba8 want, int tolerance = 14) { return sameColour(p, want, tolerance); }

bool white(Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool gold(Rgba8 p) { return p.r > 210 && p.g > 160 && p.g < 215 && p.b < 90; }
bool grass(Rgba8 p) { return p.g > 150 && p.r < 150 && p.b < 110; }
/// The steady outline of a broken bone (reduce motion), bright blue against the yellow figure.
bool outlineBlue(Rgba8 p) { return p.b > 120 && p.g > 0.7f * p.b && p.r < 0.25f * p.b; }
// Colours judged by their proportions, so that they hold under the slow-motion tint too.
/// The course's ground: the grass on top of the floor, the dirt under it, the wooden ramps.
bool ground(Rgba8 p) {
    bool grassStrip = p.g > 140 && p.r < 115 && p.b < 80;
    float g = p.g / float(std::max<int>(p.r, 1)), b = p.b / float(std::max<int>(p.r, 1));
    bool earth = p.r >= 110 && p.r < 215 && g > 0.6f && g < 0.72f && b > 0.25f && b < 0.46f;
    return grassStrip || earth;
}
/// The figure's two body colours (near side, far side).
bool body(Rgba8 p) {
    float g = p.g / float(std::max<int>(p.r, 1)), b = p.b / float(std::max<int>(p.r, 1));
    return p.r > 120 && g >= 0.73f && g <= 0.86f && b >= 0.15f && b <= 0.40f;
}
/// The HUD's own yellows (coins, best score, mission banner, power bar) are not the figure.
bool underHud(int x, int y) {
    return (y < 210 && x >= 340 && x < 940) || (y < 90 && x < 260) || (x >= 460 && x < 1040 && y >= 596 && y < 652);
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int height() const { return y1 < 0 ? 0 : y1 - y0 + 1; }
    int width() const { return x1 < 0 ? 0 : x1 - x0 + 1; }
};

/// The bounds of the figure's pixels within `reach` of where its root is drawn, leaving out the
/// HUD.
Box figureBounds(const RgbaImage& img, Vec2 root, int reach) {
    Box b;
    for (int y = std::max(0, int(root.y) - reach); y < std::min(img.height, int(root.y) + reach); ++y)
        for (int x = std::max(0, int(root.x) - reach); x < std::min(img.width, int(root.x) + reach); ++x) {
            if (underHud(x, y) || !body(img.at(x, y))) continue;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
    return b;
}

/// Mean brightness of the pixels of a region.
double brightness(const RgbaImage& img, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) sum += img.at(x, y).r + img.at(x, y).g + img.at(x, y).b;
    return n ? sum / (3.0 * n) : 0;
}

class RoundScreenshot : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (!HasFatalFailure()) engine.loadSceneNow("Main");
    }

    /// The figure of the round: on foot, or riding (or thrown off) the vehicle.
    PlayerMovement* figure() {
        PlayerControlManager& control = *PlayerControlManager::Instance;
        if (control.isVehicles) return control.vehiclesMovement ? control.vehiclesMovement->playerMovenent.get() : nullptr;
        return control.playerMovement.get();
    }
};

TEST_F(RoundScreenshot, MidFlightShowsTheFigureOverTheCourseUnderTheHud) {
    launchAtFullPower();
    frames(24);
    RgbaImage img = shoot("round-flight.png");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    // The figure, where the camera puts its root: something other than sky around it.
    PlayerMovement* figure = PlayerControlManager::Instance->playerMovement.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(figure->rg2d->velocity().length(), 5) << "the figure is flying";
    Vec2 at = Camera::main(engine)->worldToCanvas(figure->transform().position());
    const Rgba8 sky{0x9E, 0xD4, 0xF0};
    int x = int(at.x), y = int(at.y);
    EXPECT_GT(countPixels(img, x - 60, y - 60, x + 60, y + 60, [&](Rgba8 p) { return !near(p, sky, 30); }), 300)
        << "no figure around canvas (" << x << ", " << y << ")";

    EXPECT_GT(countPixels(img, 0, 360, 1280, 720, grass), 2000) << "the course's grass";
    EXPECT_TRUE(near(img.at(1240, 180), sky)) << "sky: " << describe(img.at(1240, 180));

    // The HUD: the coin balance and best score in gold (the best with its Chinese label), the
    // score in white, the power bar's label "力量" in white, the pause button.
    EXPECT_GT(countPixels(img, 560, 84, 720, 118, gold), 150) << "最佳:0";
    EXPECT_GT(countPixels(img, 600, 24, 680, 80, white), 150) << "the score 0";
    EXPECT_GT(countPixels(img, 370, 604, 460, 648, white), 150) << "力量";
    EXPECT_GT(countPixels(img, 30, 24, 90, 80, gold), 400) << "the coin";
    EXPECT_TRUE(near(img.at(1190, 30), {0x3E, 0x7C, 0xB1})) << "pause button: " << describe(img.at(1190, 30));
}

TEST_F(RoundScreenshot, RoundEndShowsTheEndPanelWithItsSixRows) {
    launchAtFullPower();
    int limit = 60 * 120;
    while (!BadLogic::pause && limit-- > 0) engine.frame(kFrame);
    ASSERT_TRUE(BadLogic::pause) << "the round never ended";
    frames(60);  // the show animation runs on real time
    RgbaImage img = shoot("round-end.png");

    const Rgba8 card{0x26, 0x34, 0x42};
    EXPECT_TRUE(near(img.at(295, 400), card)) << "the card: " << describe(img.at(295, 400));
    EXPECT_TRUE(near(img.at(330, 90), {0xF4, 0xC4, 0x30})) << "the header: " << describe(img.at(330, 90));
    EXPECT_GT(countPixels(img, 540, 80, 740, 136, [&](Rgba8 p) { return near(p, card, 40); }), 300) << "本轮成绩";

    // Rows 1 to 5: a light Chinese caption on the left, a white value on the right; row 0, the
    // coins, in gold.
    auto caption = [](Rgba8 p) { return p.r > 170 && p.g > 180 && p.b > 190; };
    for (int k = 0; k < 5; ++k) {
        int top = 156 + 50 * k;
        EXPECT_GT(countPixels(img, 370, top, 520, top + 46, caption), 80) << "caption of row " << k + 1;
        EXPECT_GT(countPixels(img, 820, top, 952, top + 46, white), 40) << "value of row " << k + 1;
    }
    EXPECT_GT(countPixels(img, 850, 420, 948, 486, gold), 80) << "the coins earned";

    const struct {
        const char* what;
        int x, y;
        Rgba8 colour;
    } buttons[] = {
        {"double coins", 600, 526, {0x8E, 0x5B, 0xBE}},
        {"free coins", 940, 526, {0x2A, 0x9D, 0x8F}},
        {"retry", 600, 606, {0x5F, 0xAE, 0x3E}},
        {"menu", 940, 606, {0x3E, 0x7C, 0xB1}},
    };
    for (const auto& b : buttons)
        EXPECT_TRUE(near(img.at(b.x, b.y), b.colour)) << b.what << ": " << describe(img.at(b.x, b.y));

    // The first round on a map sets records: the fireworks burst beside the card, clear of the
    // 新纪录! banner at its upper left.
    auto burst = [](Rgba8 p) {
        return near(p, {0xFF, 0xD5, 0x4F}, 20) || near(p, {0x4F, 0xC3, 0xF7}, 20) || near(p, {0xF0, 0x62, 0x92}, 20) ||
               near(p, {0xAE, 0xD5, 0x81}, 20);
    };
    const Rgba8 bannerRed{0xD8, 0x48, 0x3B};
    ASSERT_GT(countPixels(img, 30, 94, 258, 386, [&](Rgba8 p) { return near(p, bannerRed, 20); }), 30000)
        << "the banner";
    EXPECT_GT(countPixels(img, 0, 390, 280, 720, burst) + countPixels(img, 1000, 240, 1280, 720, burst), 1000)
        << "the fireworks";
    EXPECT_LT(countPixels(img, 30, 94, 258, 386, burst), 20) << "fireworks over the banner";
}

TEST_F(RoundScreenshot, TheCrashReportColoursEachPartByItsDamageBesideTheRecordBanner) {
    launchAtFullPower();
    int limit = 60 * 120;
    while (!BadLogic::pause && limit-- > 0) engine.frame(kFrame);
    ASSERT_TRUE(BadLogic::pause) << "the round never ended";
    frames(60);
    ASSERT_TRUE(engine.findPath("Canvas/EndPanel/Card/ReportTab")->getBehaviour<Button>()->click());
    RgbaImage img = shoot("round-crash-report.png");

    EXPECT_TRUE(near(img.at(330, 90), {0xF4, 0xC4, 0x30})) << "the header: " << describe(img.at(330, 90));
    // Each part's shape, just off the chip with its number: the colour of its damage. The
    // silhouette's centre is 150 px in from the page's left and 36 px above the middle; its
    // parts sit at 0.8 of the generator's front-view table.
    const auto& parts = figure()->injuries.parts();
    const struct {
        const char* what;
        size_t part;
        int x, y;
    } shapes[] = {{"head", 0, 430, 221}, {"left thigh", 8, 449, 414}, {"right shin", 11, 411, 490}};
    for (const auto& shape : shapes) {
        const Color want = injuryColour(parts[shape.part]);
        const Rgba8 colour{uint8_t(want.r * 255 + 0.5f), uint8_t(want.g * 255 + 0.5f), uint8_t(want.b * 255 + 0.5f)};
        EXPECT_TRUE(near(img.at(shape.x, shape.y), colour, 20))
            << shape.what << ": " << describe(img.at(shape.x, shape.y));
    }
    // The list's damage column holds white numbers; the first round on a map sets records.
    EXPECT_GT(countPixels(img, 840, 180, 930, 535, white), 80) << "the damage column";
    const Rgba8 bannerRed{0xD8, 0x48, 0x3B};
    EXPECT_GT(countPixels(img, 26, 210, 262, 510, [&](Rgba8 p) { return near(p, bannerRed, 20); }), 20000)
        << "the 新纪录! banner left of the card";
}

struct Flight {
    const char* vehicle;  // "" on foot
    int framesAfter;      // after the launch on foot, after the first hard impact on a vehicle
};

void PrintTo(const Flight& f, std::ostream* os) { *os << (*f.vehicle ? f.vehicle : "on foot"); }

class FlightScreenshot : public RoundScreenshot, public ::testing::WithParamInterface<Flight> {};

// In flight the camera keeps the figure at a size a player reads (10 % to 30 % of the view's
// height) and the ground in the picture, on foot (at the flight's apex) and on vehicles. The
// riders fly after their crash into the barrier.
TEST_P(FlightScreenshot, TheFigureIsInTheBandAndTheGroundInView) {
    const Flight& f = GetParam();
    frames(2);
    if (*f.vehicle) VehiclesManager::Instance->ChangeVehicle(f.vehicle);
    launchAtFullPower();
    if (*f.vehicle) {
        int limit = 60 * 5;
        while (figure()->firstHit < 0 && limit-- > 0) engine.frame(kFrame);
        ASSERT_GE(figure()->firstHit, 0) << "the rider never hit anything";
    }
    frames(f.framesAfter);
    PlayerMovement* fig = figure();
    ASSERT_NE(fig, nullptr);
    // On foot, the apex: the figure is highest above the ground there and the view at its widest.
    if (!*f.vehicle) {
        ASSERT_TRUE(runUntil([&] { return fig->rg2d->velocity().y <= 0; }, 4)) << "the figure never stopped rising";
    }
    RgbaImage img = shoot(std::string("round-flight-") + (*f.vehicle ? f.vehicle : "foot") + ".png");
    EXPECT_GT(fig->rg2d->velocity().length(), 2) << "the figure is flying";

    Vec2 root = Camera::main(engine)->worldToCanvas(fig->transform().position());
    Box b = figureBounds(img, root, 240);
    int size = std::max(b.width(), b.height());
    EXPECT_GE(size, 72) << "figure " << b.width() << "x" << b.height() << " px at (" << root.x << ", " << root.y << ")";
    EXPECT_LE(size, 216) << "figure " << b.width() << "x" << b.height() << " px";
    EXPECT_GT(countPixels(img, 0, 0, 1280, 720, ground), 3000) << "the ground is in view";
}

/// The figure's size as drawn (the larger side of the box round its body parts, each part taken
/// reaching as far as hands, feet and head do) over the view's height.
float figureShare(const PlayerMovement& fig, const Camera& camera) {
    constexpr float kLimb = 0.55f;  // hands, feet and the head reach past their parts' centres
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& part : fig.rg2dchils) {
        if (!part) continue;
        Vec2 p = part->transform().position();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return (std::max(hi.x - lo.x, hi.y - lo.y) + kLimb) / (2 * camera.drawnHalfHeight());
}

/// Whether any of the course's ground lies in the view: straight down columns across it.
bool groundInView(const Camera& camera) {
    const unsigned ground = Layers::maskOf({"GROUND"});
    const float half = camera.drawnHalfHeight(), halfWidth = half * camera.aspect();
    const Vec2 centre = camera.drawnCentre();
    for (int k = 0; k <= 16; ++k) {
        Vec2 top{centre.x - halfWidth + 2 * halfWidth * k / 16, centre.y + half};
        if (Physics::raycast(top, {0, -1}, 2 * half, ground)) return true;
    }
    return false;
}

/// Height of the figure's root above the ground under it (large over no ground).
float heightAboveGround(const PlayerMovement& fig) {
    Vec2 at = fig.transform().position();
    auto hit = Physics::raycast(at, {0, -1}, 200, Layers::maskOf({"GROUND"}));
    return hit ? at.y - hit->point.y : 200;
}

// Frame by frame, from the release to the round's end: the ground leaves the view only when the
// figure is too high for both (and the ground marker then tells the height), and while the figure
// is in the air it stays within the band.
TEST_P(FlightScreenshot, EveryFrameOfTheRoundKeepsTheBandAndTheGround) {
    const Flight& f = GetParam();
    frames(2);
    if (*f.vehicle) VehiclesManager::Instance->ChangeVehicle(f.vehicle);
    launchAtFullPower();
    const Camera& camera = *Camera::main(engine);
    float least = 1, most = 0;
    constexpr float kGroundFits = 5;  // metres: below this the ground always fits beside the figure
    int airborne = 0, skyOnly = 0, unmarked = 0, limit = 60 * 30;
    while (!BadLogic::pause && limit-- > 0) {
        engine.frame(kFrame);
        PlayerMovement* fig = figure();
        if (!fig) continue;
        if (!groundInView(camera)) {
            skyOnly += heightAboveGround(*fig) < kGroundFits ? 1 : 0;
            unmarked += engine.findPath("Canvas/GroundMarker")->activeSelf() ? 0 : 1;
        }
        const bool rider = *f.vehicle && fig->firstHit < 0;  // still in the seat
        if (rider || heightAboveGround(*fig) < 1.0f) continue;
        ++airborne;
        least = std::min(least, figureShare(*fig, camera));
        most = std::max(most, figureShare(*fig, camera));
    }
    ASSERT_TRUE(BadLogic::pause) << "the round never ended";
    ASSERT_GT(airborne, 0) << "the figure never left the ground";
    EXPECT_EQ(skyOnly, 0) << "frames of sky alone with the figure low";
    EXPECT_EQ(unmarked, 0) << "frames without the ground and without the marker";
    EXPECT_GE(least, 0.10f) << "smallest share of the view's height over " << airborne << " frames in the air";
    EXPECT_LE(most, 0.30f) << "largest share of the view's height";
    RecordProperty("leastShare", std::to_string(least));
    RecordProperty("mostShare", std::to_string(most));
    RecordProperty("framesWithoutGround", skyOnly);
}

INSTANTIATE_TEST_SUITE_P(OnFootAndTwoVehicles, FlightScreenshot,
                         ::testing::Values(Flight{"", 30}, Flight{"吉普SUV", 12}, Flight{"小客车", 12}),
                         [](const auto& p) { return std::string(*p.param.vehicle ? "vehicle" : "foot") + std::to_string(p.index); });

// The countdown's number sits on a dark disc with a pale rim, so it reads on the orange desert sky
// as on the snow and the night.
TEST_F(RoundScreenshot, TheCountdownReadsOnEveryBackdrop) {
    for (int map : {1, 3, 5}) {
        SCOPED_TRACE("map " + std::to_string(map));
        BadLogic::nameMap = map;
        engine.loadSceneNow("Main");
        frames(20);
        GUIManager::Instance->_Countdown("3");
        RgbaImage img = shoot("countdown-map" + std::to_string(map) + ".png");
        const int cx = 1160, cy = 300;
        int ring = 0, dark = 0, digit = 0;
        for (int y = cy - 80; y < cy + 80; ++y)
            for (int x = cx - 80; x < cx + 80; ++x) {
                const float r = std::hypot(float(x - cx), float(y - cy));
                const Rgba8 p = img.at(x, y);
                if (r >= 64 && r < 76) ++ring, dark += near(p, {0x26, 0x34, 0x42}, 12) ? 1 : 0;
                if (r < 60) digit += near(p, {0xFF, 0x6B, 0x4A}, 40) ? 1 : 0;
            }
        EXPECT_GT(dark, ring * 9 / 10) << "the backing round the number: " << describe(img.at(cx + 70, cy));
        EXPECT_GT(digit, 800) << "the number";
        GUIManager::Instance->disable_txtCountdown();
        EXPECT_FALSE(engine.findPath("Canvas/CountdownBacking")->activeSelf()) << "the backing goes with the number";
    }
}

// Slow motion is seen: the screen's edges darken under the vignette while it runs, and the HUD
// stays on top of it.
TEST_F(RoundScreenshot, SlowMotionDarkensTheEdges) {
    launchAtFullPower();
    SlowMotionCue* cue = engine.findFirst<SlowMotionCue>();
    ASSERT_NE(cue, nullptr);
    int limit = 60 * 10;
    while (cue->weight() < 1 && limit-- > 0) engine.frame(kFrame);
    ASSERT_TRUE(SlowMotionManager::Instance->slowOnHit()) << "no bone broke in the round";
    RgbaImage img = shoot("round-slow-motion.png");
    double edge = brightness(img, 0, 200, 6, 520), inside = brightness(img, 300, 200, 306, 520);
    EXPECT_LT(edge, inside * 0.75) << "edge " << edge << ", inside " << inside;
    EXPECT_GT(countPixels(img, 30, 24, 90, 80, gold), 400) << "the coin is drawn over the vignette, not under it";
}

// With reduce motion on, a round's hard impacts never jolt the view and its slow motion keeps the
// game's timing but neither darkens the edges nor draws the view closer, frame after frame.
TEST_F(RoundScreenshot, ReduceMotionKeepsTheViewStillThroughSlowMotion) {
    store->setInt("ReduceMotion", 1);
    launchAtFullPower();
    SlowMotionCue* cue = engine.findFirst<SlowMotionCue>();
    ASSERT_NE(cue, nullptr);
    Camera* camera = cue->gameObject().getBehaviour<Camera>();
    ASSERT_NE(camera, nullptr);
    int slowFrames = 0;
    for (int i = 0; i < 60 * 6 && slowFrames < 10; ++i) {
        engine.frame(kFrame);
        if (SlowMotionManager::Instance->slowOnHit()) ++slowFrames;
        ASSERT_EQ(camera->effect(Camera::kShakeEffect).shift.length(), 0) << "frame " << i;
        ASSERT_EQ(camera->effect(Camera::kCueEffect).zoom, 1) << "frame " << i;
        ASSERT_EQ(cue->weight(), 0) << "frame " << i;
    }
    ASSERT_EQ(slowFrames, 10) << "no bone broke in the round";
    EXPECT_LT(engine.time().timeScale, 1) << "slow motion keeps its timing";
    RgbaImage img = shoot("round-slow-motion-reduced.png");
    double edge = brightness(img, 0, 200, 6, 520), inside = brightness(img, 300, 200, 306, 520);
    EXPECT_GT(edge, inside * 0.85) << "edge " << edge << ", inside " << inside;
}

// With reduce motion on, a broken bone is outlined in a steady colour instead of flashing its
// picture: the outline is there just after the break and still there after the flash would have
// ended.
TEST_F(RoundScreenshot, ReduceMotionOutlinesABrokenBoneSteadily) {
    store->setInt("ReduceMotion", 1);
    launchAtFullPower();
    auto outlined = [&] {
        for (CollisionControl* part : engine.findAll<CollisionControl>())
            if (part->brokenOutline) return true;
        return false;
    };
    ASSERT_TRUE(runUntil(outlined, 10)) << "no bone broke in the round";
    auto outlinePixels = [](const RgbaImage& img) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                n += !underHud(x, y) && outlineBlue(img.at(x, y));
        return n;
    };
    const int justBroken = outlinePixels(shoot("round-broken-outline.png"));
    for (CollisionControl* part : engine.findAll<CollisionControl>()) EXPECT_FALSE(part->sprHit && part->sprHit->enabled())
        << "a bone picture flashed";
    runUntil([] { return false; }, 1.0);  // well past the flash, in slow motion's game time too
    const int later = outlinePixels(shoot("round-broken-outline-later.png"));
    EXPECT_GT(justBroken, 20) << "no outline drawn";
    EXPECT_GT(later, 20) << "the outline went: " << justBroken << " pixels, then " << later;
}

}  // namespace
}  // namespace cc::test
