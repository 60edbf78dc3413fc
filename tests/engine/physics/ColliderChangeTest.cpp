// Colliders changed while the world runs: a growing circle pushes what it overlaps out, a
// switched-off collider lets bodies pass, and callbacks that destroy or change things mid-step.
#include "PhysicsFixture.h"

#include "engine/scene/Layers.h"

namespace cc::test {
namespace {

using ColliderChanges = PhysicsScene;

// Changes colliders and bodies while the world is stepping and checks that the simulation and the
// contact events stay consistent. Some changes come between steps, such as resizing a circle or
// switching a shelf off and on; others are made inside a contact callback, where a body, object or
// layer changes while further events may still be waiting. Listeners record the events, and the
// tests compare those records with where the bodies end up.
TEST_F(ColliderChanges, AGrowingCirclePushesAnOverlappingBodyOut) {
    auto& blast = object("blast", {0, 0}).addBehaviour<CircleCollider>();
    blast.setRadius(0.2f);
    Rigidbody& crate = box("crate", {1.5f, 0}, {0.5f, 0.5f});
    crate.setGravityScale(0);
    PhysicsListener& heard = listen(crate.gameObject());
    steps(60);  // the crate falls asleep untouched
    // Starting asleep matters: with gravity off and nothing else near, only the growing circle can
    // wake the crate.
    ASSERT_FALSE(crate.isAwake());

    while (blast.radius() < 2.5f) {
        // Growing 0.1 a step is 6 units a second, and the circle meets the crate's near side, at
        // 1.5 - 0.25 = 1.25, after about 11 steps.
        blast.setRadius(blast.radius() + 0.1f);
        steps(1);
    }
    steps(30);
    // Centre distance less the radius: a crate just clear of the circle gives its half width,
    // 0.25, and the check allows 0.05 of overlap.
    float gap = Vec2::distance(crate.position(), {0, 0}) - blast.radius();
    EXPECT_GT(gap, 0.25f - 0.05f) << "the crate's near side is outside the blast";
    EXPECT_GT(crate.position().x, 2.5f) << "pushed away along the line from the centre";
    EXPECT_NEAR(crate.position().y, 0, 0.05f);
    EXPECT_EQ(heard.count("enter"), 1) << "growing in place keeps the one contact";
}

struct Disabling {
    const char* name;
    std::function<void(BoxCollider&)> off, on;
};

class DisabledColliders : public PhysicsScene, public ::testing::WithParamInterface<Disabling> {};

TEST_P(DisabledColliders, BodiesPassThroughWhileItIsOffAndLandWhenItIsBack) {
    BoxCollider& shelf = ground("shelf", 0, 4);
    ground("floor", -5, 40);
    Rigidbody& crate = box("crate", {0, 1.5f});
    PhysicsListener& heard = listen(crate.gameObject());
    GetParam().off(shelf);
    // From 1.5 down to -4.5 is 6 units, about 1.1 s or 67 steps of free fall, which leaves time to
    // settle within 90.
    steps(90);
    EXPECT_NEAR(crate.position().y, -4.5f, 0.05f) << "fell through the shelf onto the floor";
    EXPECT_EQ(heard.count("enter"), 1);
    EXPECT_EQ(heard.only("enter").front().other, "floor");

    GetParam().on(shelf);
    crate.transform().setPosition({0, 1.5f});
    // Moving the transform keeps the body's velocity, so it is zeroed to make the second drop
    // start from rest.
    crate.setVelocity({0, 0});
    steps(90);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.05f) << "rests on the shelf again";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, DisabledColliders,
    ::testing::Values(Disabling{"ColliderOff", [](BoxCollider& c) { c.setEnabled(false); },
                                [](BoxCollider& c) { c.setEnabled(true); }},
                      Disabling{"ObjectInactive", [](BoxCollider& c) { c.gameObject().setActive(false); },
                                [](BoxCollider& c) { c.gameObject().setActive(true); }}),
    [](const auto& c) { return std::string(c.param.name); });

// What a contact callback does, run by the floor about the crate it hears (or by a crate about
// itself), and what must still hold afterwards.
struct CallbackAction {
    const char* name;
    bool byCrate;  // run in the crate's callback, else in the floor's
    // The collision is seen from the listener's side: gameObject, rigidbody and collider belong to
    // the other party, otherCollider and otherRigidbody to the listener itself.
    std::function<void(Engine&, const Collision&)> act;
};

class CallbackActions : public PhysicsScene, public ::testing::WithParamInterface<CallbackAction> {};

TEST_P(CallbackActions, TheStepAndTheNextCallbacksSeeAConsistentWorld) {
    Layers::define(25, "TestLimbo");
    // Prepares the case that moves a crate to layer 25 in mid-contact, after which it and the
    // floor may no longer collide.
    Physics::ignoreLayerCollision(25, 0, true);
    BoxCollider& floor = ground("floor");
    PhysicsListener& floorHeard = listen(floor.gameObject());
    const CallbackAction& action = GetParam();
    // Several crates land in the same step, so callbacks follow one another about changed objects.
    std::vector<Ref<Rigidbody>> crates;
    for (int i = 0; i < 4; ++i) {
        // All start 0.2 above the floor, and 1.5 between centres leaves 0.5 between boxes, so they
        // land together without touching one another.
        Rigidbody& c = box("crate" + std::to_string(i), {float(i) * 1.5f, 0.7f});
        if (action.byCrate) listen(c.gameObject()).onEnter = [&](const Collision& col) { action.act(engine, col); };
        crates.push_back(&c);
    }
    if (!action.byCrate) floorHeard.onEnter = [&](const Collision& col) { action.act(engine, col); };
    steps(60);
    for (auto& c : crates) {
        // A Ref to a destroyed body reads as absent, so only the crates that remain are checked.
        if (!c) continue;
        EXPECT_TRUE(std::isfinite(c->position().y));
    }
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        for (auto& e : floorHeard.only("enter")) n += e.other == "crate" + std::to_string(i);
        // The bound is one at most, not exactly one, because a crate that removes itself in its
        // own callback may be gone before the floor is told.
        EXPECT_LE(n, 1) << "the floor heard crate" << i << " start at most once";
    }
}

// The cases pair destroyImmediate, which acts inside the callback, with destroy, which waits for
// the end of the frame. The last two run from the crate's side, so the listener removes its own
// object or body while being called.
INSTANTIATE_TEST_SUITE_P(
    Physics, CallbackActions,
    ::testing::Values(
        CallbackAction{"DestroyOtherNow", false, [](Engine& e, const Collision& c) { e.destroyImmediate(c.gameObject); }},
        CallbackAction{"DestroyOtherAtFrameEnd", false, [](Engine& e, const Collision& c) { e.destroy(c.gameObject); }},
        CallbackAction{"RemoveOtherBodyNow", false,
                       [](Engine& e, const Collision& c) { if (c.rigidbody) e.destroyImmediate(c.rigidbody); }},
        CallbackAction{"MakeOtherKinematic", false,
                       [](Engine&, const Collision& c) { if (c.rigidbody) c.rigidbody->setKinematic(true); }},
        CallbackAction{"MoveOtherToIgnoredLayer", false, [](Engine&, const Collision& c) { c.gameObject->setLayer(25); }},
        CallbackAction{"DeactivateOther", false, [](Engine&, const Collision& c) { c.gameObject->setActive(false); }},
        CallbackAction{"DisableOtherCollider", false, [](Engine&, const Collision& c) { c.collider->setEnabled(false); }},
        CallbackAction{"DestroySelfNow", true,
                       [](Engine& e, const Collision& c) { e.destroyImmediate(&c.otherCollider->gameObject()); }},
        CallbackAction{"RemoveOwnBodyNow", true,
                       [](Engine& e, const Collision& c) { e.destroyImmediate(c.otherRigidbody); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ColliderChanges, DestroyingTheOtherBodyInACallbackStopsItsLaterRecords) {
    ground("floor");
    Rigidbody& a = box("a", {0, 0.6f});
    // Its underside is 0.1 above the top of a, the same gap a has to the floor. The two fall
    // together, a stops first and b then lands on it, which gives a its two starts in that order.
    Rigidbody& b = box("b", {0, 1.7f});
    PhysicsListener& aHeard = listen(a.gameObject());
    aHeard.onEnter = [this](const Collision& c) {
        if (c.gameObject->name() == "b") engine.destroyImmediate(c.gameObject);
    };
    PhysicsListener& bHeard = listen(b.gameObject());
    steps(60);
    EXPECT_EQ(aHeard.count("enter"), 2);  // the floor, then b
    // The pair with b ended inside its own start callback, so a stay naming b would come from a
    // record that outlived the body.
    for (auto& e : aHeard.only("stay")) EXPECT_EQ(e.other, "floor");
    (void)bHeard;
}

}  // namespace
}  // namespace cc::test
