// The round's camera effects on a bare camera: a hard impact's shake fades out on real time and a
// weaker knock does not cut a stronger shake short; the slow-motion cue eases the view closer while
// slow motion runs and lets go once it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/core/BadLogic.h"
#include "game/effects/CameraShake.h"
#include "game/effects/SlowMotionCue.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class CameraEffects : public ::testing::Test {
protected:
    CameraEffects() {
        GameObject& o = engine.createObject("Main Camera");
        camera = &o.addBehaviour<Camera>();
        shake = &o.addBehaviour<CameraShake>();
        cue = &o.addBehaviour<SlowMotionCue>();
        slow = &engine.createObject("Slow").addBehaviour<SlowMotionManager>();
        engine.frame(kFrame);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }
    float shift() const { return camera->effect(Camera::kShakeEffect).shift.length(); }

    GameSession session;
    Engine& engine = session.engine();
    Camera* camera = nullptr;
    CameraShake* shake = nullptr;
    SlowMotionCue* cue = nullptr;
    SlowMotionManager* slow = nullptr;
};

TEST_F(CameraEffects, AShakeFadesOutAndAWeakerKnockDoesNotCutItShort) {
    shake->shake(1);
    run(0.05);
    EXPECT_GT(shift(), 0.01f);
    run(0.1);
    shake->shake(0.2f);  // half the first shake is still to come: this one is lost in it
    run(0.16);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(shift(), 0);

    shake->shake(0.8f);
    run(0.05);
    EXPECT_TRUE(shake->shaking());
    EXPECT_LT(shift(), shake->amplitude * 0.8f * 1.3f) << "no stronger than asked";
}

TEST_F(CameraEffects, TheSlowMotionCueEasesInWhileSlowMotionRunsAndOut) {
    EXPECT_EQ(camera->effect(Camera::kCueEffect).zoom, 1);
    slow->_SlowOnHit();
    run(cue->easeTime / 2);
    EXPECT_GT(cue->weight(), 0);
    EXPECT_LT(cue->weight(), 1) << "it eases in";
    run(cue->easeTime);
    EXPECT_EQ(cue->weight(), 1);
    EXPECT_FLOAT_EQ(camera->effect(Camera::kCueEffect).zoom, cue->zoom);

    run(slow->realtimeCDOnHit + cue->easeTime + 0.05);
    EXPECT_FALSE(slow->slowOnHit());
    EXPECT_EQ(cue->weight(), 0);
    EXPECT_FLOAT_EQ(camera->effect(Camera::kCueEffect).zoom, 1);
}

// The end panel or the pause halts the game mid-slow-motion: the cue goes, so it never dims them.
TEST_F(CameraEffects, TheSlowMotionCueGoesWhileTheGameIsHalted) {
    slow->realtimeCDOnHit = 10;  // a long window, still open when the game halts
    slow->_SlowOnHit();
    run(cue->easeTime * 2);
    ASSERT_EQ(cue->weight(), 1);
    BadLogic::pause = true;
    run(cue->easeTime * 2);
    EXPECT_TRUE(slow->slowOnHit()) << "still in its window";
    EXPECT_EQ(cue->weight(), 0);
    BadLogic::pause = false;
}

}  // namespace
}  // namespace cc::test
