// Explosive crates and their blast: the break speed is strict, the blast grows by 0.1 a physics
// step and switches off, it throws what it reaches, and the effect goes 5 s of real time later.
#include <gtest/gtest.h>

#include "HazardWorld.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "game/hazards/EffectTNT.h"
#include "game/hazards/TNTScript.h"
#include "game/ragdoll/SlowMotionManager.h"

namespace cc::test {
namespace {

/// A crate from the content at `at`, its explosion already detached (first frame run).
struct Crate {
    explicit Crate(HazardWorld& w, Vec2 at = {0, 0.5f}) {
        GameObject& o = w.engine.instantiate("hazards/TNTCrate", at, 0);
        crate = o.getBehaviour<TNTScript>();
        // Read before the first frame, which detaches the explosion; from then on it cannot be
        // found among the crate's children.
        effect = crate->effect.get();
        w.frames(1);
    }
    void touch(float speed) {
        // A made-up contact carrying just a speed goes straight to the handler, so the threshold
        // is tested with exact values and without a simulated fall.
        Collision c;
        c.relativeVelocity = {0, -speed};
        static_cast<Behaviour&>(*crate).onCollisionEnter(c);
    }
    TNTScript* crate;
    EffectTNT* effect;
};

TEST(TNTScript, OnlyAContactFasterThanTheBreakForceSetsItOff) {
    struct Case {
        float speedOverBreakForce;
        bool explodes;
    };
    // Speeds are multiples of the crate's own breakForce, so the cases hold whatever the content
    // sets. Exactly 1.0 must not break it, 1.001 must. Each case gets a new world because an
    // exploded crate is spent.
    for (const Case& c : {Case{0.5f, false}, Case{1.0f, false}, Case{1.001f, true}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.speedOverBreakForce);
        HazardWorld w;
        Crate crate(w);
        crate.touch(crate.crate->breakForce * c.speedOverBreakForce);
        EXPECT_EQ(!crate.crate->gameObject().activeSelf(), c.explodes);
        EXPECT_EQ(crate.effect->playing, c.explodes);
    }
}

TEST(TNTScript, TheExplosionStaysWhereTheCrateWasWithOrWithoutSlowMotion) {
    for (bool slowMotion : {false, true}) {
        SCOPED_TRACE(slowMotion);
        HazardWorld w;
        // Without the manager the pointer stays null and the crate must explode all the same.
        SlowMotionManager* slow = slowMotion ? &w.engine.createObject("Slow").addBehaviour<SlowMotionManager>() : nullptr;
        Crate crate(w, {3, 0.5f});
        EXPECT_EQ(crate.effect->gameObject().parent(), nullptr) << "detached at the first frame";
        // The explosion was detached at x = 3 and no longer moves with its crate, so ending at 5
        // shows that it is brought to the crate when it goes off.
        crate.crate->transform().setPosition({5, 0.5f});  // knocked along before it goes off
        crate.touch(50);
        EXPECT_FALSE(crate.crate->gameObject().activeSelf());
        EXPECT_TRUE(crate.effect->gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(crate.effect->transform().position().x, 5);
        if (slow) {
            EXPECT_TRUE(slow->slowOnHit());
        }
    }
}

TEST(TNTScript, ADroppedWeightSetsItOffAndTheBlastThrowsABodyStandingBeside) {
    HazardWorld w;
    Crate crate(w, {0, 0.5f});
    Rigidbody& bystander = w.box("Bystander", {1.1f, 0.25f});
    w.box("Weight", {0, 6});
    // Gives the weight 100 frames, 2 s, to land. If the crate holds, the loop still ends and the
    // assertion below reports it.
    for (int i = 0; i < 100 && crate.crate->gameObject().activeSelf(); ++i) w.frames(1);
    ASSERT_FALSE(crate.crate->gameObject().activeSelf()) << "a fall from 5 m is faster than the break force";
    float fastest = 0;
    for (int i = 0; i < 20; ++i) {
        w.frames(1);
        // The highest speed is kept because the push is brief and the floor may slow the box
        // again. The box stands at positive x from the crate, so a positive velocity points away
        // from the blast.
        fastest = std::max(fastest, bystander.velocity().x);
    }
    EXPECT_GT(fastest, 4.0f) << "thrown away from the blast";
}

TEST(EffectTNT, TheBlastGrowsATenthAStepThenSwitchesOff) {
    struct Case {
        const char* what;
        float start, max;
        int growingSteps;  // steps with the blast on after Play
    };
    // The radius is compared before it grows: 0.5 goes to 0.6, 0.7, 0.8, 0.9 and, as 0.9 is still
    // below 0.95, to 1.0; the sixth step then switches the blast off. It can therefore end up to a
    // tenth above maxRadius. A limit between two tenths keeps float rounding from deciding the
    // number of steps.
    const Case cases[] = {
        {"grows by a tenth a step while below its largest", 0.5f, 0.95f, 5},
        {"already at its largest: off at the first step", 1.0f, 1.0f, 0},
        {"larger than its largest: off at the first step", 1.5f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HazardWorld w;
        GameObject& o = w.engine.instantiate("effects/Explosion", Vec2{0, 5}, 0);
        EffectTNT& effect = *o.getBehaviour<EffectTNT>();
        CircleCollider& blast = *effect.circleCollider2D;
        // Growth starts from whatever radius the collider has, so it is set before Play().
        blast.setRadius(c.start);
        effect.maxRadius = c.max;
        effect.Play();
        for (int step = 0; step < c.growingSteps; ++step) {
            EXPECT_TRUE(blast.enabled()) << "step " << step;
            w.frames(1);
            EXPECT_NEAR(blast.radius(), c.start + 0.1f * float(step + 1), 1e-4f);
        }
        w.frames(1);
        EXPECT_FALSE(blast.enabled());
        EXPECT_FALSE(effect.playing);
        w.frames(3);
        EXPECT_FALSE(blast.enabled()) << "stays off";
    }
}

TEST(EffectTNT, AnIdleBlastIsOffFromTheFirstStepEvenIfTheContentLeavesItOn) {
    HazardWorld w;
    GameObject& o = w.engine.instantiate("effects/Explosion", Vec2{0, 5}, 0);
    EffectTNT& effect = *o.getBehaviour<EffectTNT>();
    // Switched on by hand and without Play(), so a blast left on in the content must not push
    // anything.
    effect.circleCollider2D->setEnabled(true);
    w.frames(1);
    EXPECT_FALSE(effect.circleCollider2D->enabled());
}

TEST(EffectTNT, TheEffectGoesFiveSecondsOfRealTimeAfterTheBangEvenWhileTheGameIsHalted) {
    HazardWorld w;
    GameObject& o = w.engine.instantiate("effects/Explosion", Vec2{0, 5}, 0);
    Ref<GameObject> effect = &o;
    o.getBehaviour<EffectTNT>()->Play();
    // Game time stands still from here, so the 4.9 s and 5.1 s checks, either side of the limit,
    // can differ only by real time.
    w.engine.time().timeScale = 0;
    w.seconds(4.9);
    EXPECT_TRUE(effect);
    w.seconds(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace cc::test
