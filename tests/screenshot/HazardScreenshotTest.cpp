// The hazards and the round's effects as the player sees them, drawn by the real renderer under a
// private Xvfb: a crate's fireball throwing the figure, arrows stuck in the figure at the bottom of
// the arrow pit, and fireworks bursting beside the end panel.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/render/Camera.h"
#include "game/core/BadLogic.h"
#include "game/effects/FireworkScript.h"
#include "game/hazards/ArrowScript.h"
#include "game/hazards/EffectTNT.h"
#include "game/ragdoll/PlayerMovement.h"

namespace cc::test {
namespace {

// Fire orange, also under the slow-motion cue that darkens the screen's edges during the blast.
bool fire(Rgba8 p) { return p.r > 180 && p.g > 80 && p.g < 230 && p.b < 120 && p.r > p.g + 25; }
bool shaft(Rgba8 p) { return sameColour(p, {0xB0, 0x7A, 0x43}, 20) || sameColour(p, {0x7E, 0x54, 0x28}, 20); }

class HazardScreenshot : public GameWindowFixture {
protected:
    void loadRound(int map) {
        BadLogic::nameMap = map;
        engine.loadSceneNow("Main");
    }

    PlayerMovement* figure() const { return PlayerControlManager::Instance->playerMovement.get(); }
    Vec2 onCanvas(Vec2 world) const { return Camera::main(engine)->worldToCanvas(world); }
};

TEST_F(HazardScreenshot, ACrateGoesUpInAFireballAndThrowsTheFigure) {
    loadRound(13);
    launchAtFullPower();
    auto blasting = [&] {
        for (EffectTNT* e : engine.findAll<EffectTNT>())
            if (e->playing) return e;
        return static_cast<EffectTNT*>(nullptr);
    };
    ASSERT_TRUE(runUntil([&] { return blasting() != nullptr; }, 20)) << "no crate went off";
    const Vec2 at = blasting()->transform().position();
    frames(4);
    RgbaImage img = shoot("hazard-explosion.png");
    const Vec2 c = onCanvas(at);
    // The fireball's reach (2.4 m) in pixels, at whatever size the camera draws the course; the
    // camera keeps the HUD (the power bar's yellow among it) off the figure beside the blast.
    const int r = int(2.4f * 720 / (2 * Camera::main(engine)->drawnHalfHeight()));
    EXPECT_GT(countPixels(img, int(c.x) - r, int(c.y) - r, int(c.x) + r, int(c.y) + r, fire), 1500)
        << "a fireball around canvas (" << c.x << ", " << c.y << ") within " << r << " px";
    EXPECT_GT(figure()->rg2d->velocity().length(), 3.0f) << "the figure is on the move";
}

TEST_F(HazardScreenshot, ArrowsStickInTheFigureAtTheBottomOfThePit) {
    loadRound(15);
    launchAtFullPower();
    auto stuckInFigure = [&] {
        int n = 0;
        for (ArrowScript* a : engine.findAll<ArrowScript>())
            if (a->stuck() && a->gameObject().getBehaviourInParent<PlayerMovement>()) ++n;
        return n;
    };
    ASSERT_TRUE(runUntil([&] { return stuckInFigure() >= 1; }, 30)) << stuckInFigure() << " arrows in the figure";
    frames(20);
    RgbaImage img = shoot("hazard-arrows.png");
    const Vec2 c = onCanvas(figure()->transform().position());
    EXPECT_GT(countPixels(img, int(c.x) - 120, int(c.y) - 120, int(c.x) + 120, int(c.y) + 120, shaft), 150)
        << "arrow shafts around the figure at canvas (" << c.x << ", " << c.y << ")";
}

TEST_F(HazardScreenshot, FireworksBurstBesideTheEndPanel) {
    loadRound(0);
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    frames(50);  // the panel's animation and the rockets run on real time
    RgbaImage img = shoot("round-end-fireworks.png");
    FireworkScript* fireworks = engine.findFirst<FireworkScript>();
    ASSERT_TRUE(fireworks);
    EXPECT_TRUE(fireworks->spr->enabled());
    // Left of the card below the record banner, the yellow burst; right of it below the report,
    // replay and save buttons, the blue one, and nothing of it over them.
    auto yellow = [](Rgba8 p) { return p.r > 220 && p.g > 180 && p.b < 140; };
    auto blue = [](Rgba8 p) { return p.b > 200 && p.g > 160 && p.r < 150; };
    EXPECT_GT(countPixels(img, 0, 400, 290, 720, yellow), 400);
    EXPECT_GT(countPixels(img, 990, 400, 1280, 720, blue), 400);
    EXPECT_EQ(countPixels(img, 990, 140, 1280, 400, blue), 0);
}

}  // namespace
}  // namespace cc::test
