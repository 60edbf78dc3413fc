// Contact starts and stays against real Box2D: what a body hears when it lands, keeps resting,
// when the layer matrix changes under it, and when the contact ends in any way.
#include <functional>

#include "PhysicsFixture.h"

#include "engine/scene/Layers.h"

namespace cc::test {
namespace {

using Contacts = PhysicsScene;

TEST_F(Contacts, LandingBoxStartsOneContactAtItsFallSpeedThenStays) {
    ground();
    Rigidbody& rb = box("box", {0, 3});
    PhysicsListener& heard = listen(rb.gameObject());

    float speedBefore = 0, speedAfter = 0;
    heard.onEnter = [&](const Collision&) {
        speedBefore = heard.speedBeforeStep;
        speedAfter = rb.velocity().length();
    };
    for (int i = 0; i < 120 && heard.count("enter") == 0; ++i) steps(1);
    ASSERT_EQ(heard.count("enter"), 1);
    long landed = heard.events.front().step;
    PhysicsEvent enter = heard.events.front();
    EXPECT_EQ(enter.other, "ground");
    // Taken before the solver stopped the box: the speed it fell at when it met the ground (what it
    // had before the step, or that plus this step's gravity when Box2D found the impact within the
    // step), pointing down into the ground; not what is left after the impact.
    float g = 9.81f * float(kStep);
    EXPECT_GT(speedBefore, 5.0f);
    EXPECT_GE(enter.relativeVelocity.length(), speedBefore - 1e-3f);
    EXPECT_LE(enter.relativeVelocity.length(), speedBefore + g + 1e-3f);
    EXPECT_LT(speedAfter, 0.5f * speedBefore);
    EXPECT_NEAR(enter.relativeVelocity.x, 0, 1e-3f);
    EXPECT_LT(enter.relativeVelocity.y, 0);
    EXPECT_NEAR(enter.normal.y, 1.0f, 1e-3f);  // pushes the box up
    EXPECT_EQ(enter.pointCount, 2);

    heard.events.clear();
    steps(30);
    ASSERT_EQ(heard.count("enter"), 0);
    ASSERT_EQ(heard.count("stay"), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(heard.events[size_t(i)].step, landed + 1 + i);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Contacts, TheGroundHearsTheSameContactFromItsSide) {
    BoxCollider& g = ground();
    PhysicsListener& groundHeard = listen(g.gameObject());
    box("box", {0, 2});
    steps(60);
    ASSERT_EQ(groundHeard.count("enter"), 1);
    PhysicsEvent e = groundHeard.only("enter").front();
    EXPECT_EQ(e.other, "box");
    EXPECT_GT(e.relativeVelocity.y, 0);  // the box came down onto it
    EXPECT_NEAR(e.normal.y, -1.0f, 1e-3f);
    EXPECT_GT(groundHeard.count("stay"), 0);
}

TEST_F(Contacts, IgnoringTheLayersMidContactDropsTheBoxNextStepAndRestoringCatchesIt) {
    Layers::define(20, "TestCrate");
    Layers::define(21, "TestFloor");
    ground("floor", 0, 40, 21);
    Rigidbody& rb = box("crate", {0, 0.6f}, {1, 1}, 20);
    PhysicsListener& heard = listen(rb.gameObject());
    steps(90);  // settled and asleep on the floor
    ASSERT_EQ(heard.count("enter"), 1);
    float restY = rb.position().y;

    Physics::ignoreLayerCollision(20, 21, true);
    heard.events.clear();
    steps(1);
    EXPECT_EQ(heard.count("stay"), 0) << "the contact ended in the first step after the change";
    EXPECT_LT(rb.velocity().y, 0) << "and the crate started to fall";
    steps(1);
    EXPECT_LT(rb.position().y, restY);

    Physics::ignoreLayerCollision(20, 21, false);
    heard.events.clear();
    steps(1);
    EXPECT_EQ(heard.count("enter"), 1) << "touching again from the first step on";
    steps(60);
    EXPECT_NEAR(rb.position().y, restY, 0.05f);
    EXPECT_NEAR(rb.velocity().y, 0, 0.05f);
}

TEST_F(Contacts, ChangingAnObjectsLayerTakesEffectTheSameWay) {
    Layers::define(22, "TestGhost");
    ground("floor");
    Rigidbody& rb = box("crate", {0, 0.6f});
    steps(30);
    Physics::ignoreLayerCollision(22, 0, true);
    rb.gameObject().setLayer(22);
    steps(40);
    EXPECT_LT(rb.position().y, -1.0f) << "a ghost falls through the default-layer floor";
}

struct StayEnding {
    const char* name;
    std::function<void(Engine&, BoxCollider& ground, Rigidbody& box)> end;
    bool boxFalls;
};

class StayEndings : public Contacts, public ::testing::WithParamInterface<StayEnding> {};

TEST_P(StayEndings, NoStayOutlivesItsContactAndTheNextContactStaysOncePerStep) {
    // A box rests on a ground with a floor below. Once the ground contact ends, nothing more is
    // heard of it, and a box that drops onto the floor (a contact made in the memory the ended one
    // gave back) hears that floor once a step.
    BoxCollider& g = ground("ground");
    ground("floor", -6);
    Rigidbody& rb = box("box", {0, 0.6f});
    PhysicsListener& heard = listen(rb.gameObject());
    steps(30);
    ASSERT_GT(heard.count("stay"), 20);
    GetParam().end(engine, g, rb);
    steps(1);  // a deferred destruction happens at the end of this frame
    heard.events.clear();
    steps(150);
    for (const PhysicsEvent& e : heard.events) EXPECT_NE(e.other, "ground") << e.kind << " at step " << e.step;
    std::vector<PhysicsEvent> stays = heard.only("stay");
    for (size_t i = 1; i < stays.size(); ++i) EXPECT_GT(stays[i].step, stays[i - 1].step) << "one stay a step";
    if (GetParam().boxFalls)
        EXPECT_GT(stays.size(), 60u) << "the box came to rest on the floor";
    else
        EXPECT_TRUE(stays.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, StayEndings,
    ::testing::Values(
        StayEnding{"GroundDisabled", [](Engine&, BoxCollider& g, Rigidbody&) { g.setEnabled(false); }, true},
        StayEnding{"GroundDestroyed", [](Engine& e, BoxCollider& g, Rigidbody&) { e.destroy(&g.gameObject()); }, true},
        StayEnding{"GroundDestroyedNow",
                   [](Engine& e, BoxCollider& g, Rigidbody&) { e.destroyImmediate(&g.gameObject()); }, true},
        StayEnding{"GroundMovedAway",
                   [](Engine&, BoxCollider& g, Rigidbody&) {
                       g.transform().setPosition({100, 0});
                   },
                   true},
        StayEnding{"BoxNotSimulated", [](Engine&, BoxCollider&, Rigidbody& b) { b.setSimulated(false); }, false}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cc::test
