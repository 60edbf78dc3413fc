// Bodies and transforms: the transform follows the body after each step, game code moving a
// transform teleports the body, nested bodies keep their own poses, and mass settings hold.
#include "PhysicsFixture.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/scene/Log.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace cc::test {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, TheTransformFollowsTheBodyAndMovingItTeleportsTheBody) {
    Rigidbody& rb = box("crate", {0, 10});
    rb.setAngularDrag(0);
    rb.setAngularVelocity(90);
    steps(30);
    EXPECT_EQ(rb.transform().position(), rb.position());
    EXPECT_FLOAT_EQ(rb.transform().rotation(), rb.rotation());
    EXPECT_NEAR(rb.rotation(), 45, 0.5f);
    float fallSpeed = rb.velocity().y;

    rb.transform().setPosition({20, 30});
    steps(1);
    EXPECT_NEAR(rb.position().x, 20, 1e-4f);
    EXPECT_NEAR(rb.position().y, 30 + (fallSpeed - 9.81f * float(kStep)) * float(kStep), 1e-3f)
        << "moved from the new place, still falling at its speed";
}

// A body whose state a step leaves not finite (a solver that ran away) stops where it was before
// that step, out of the simulation with its joints let go: the transform, a cast through it and the
// body welded to it see only finite values, and the log says so once.
TEST_F(Bodies, ABodyWhoseStateIsNoLongerFiniteStopsWhereItWasAndIsReportedOnce) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Rigidbody& runaway = box("runaway", {0, 10});
    Rigidbody& other = box("other", {5, 10});
    Rigidbody& partner = box("partner", {1, 10});
    partner.gameObject().addBehaviour<FixedJoint>().setConnectedBody(&runaway);
    steps(5);
    const Vec2 before = runaway.position();
    runaway.setVelocity({std::nanf(""), 0});
    other.setAngularVelocity(std::numeric_limits<float>::infinity());
    steps(3);
    setLogSink({});

    for (Rigidbody* body : {&runaway, &other}) {
        SCOPED_TRACE(body->gameObject().name());
        EXPECT_TRUE(std::isfinite(body->transform().position().x) && std::isfinite(body->transform().rotation()));
        EXPECT_EQ(body->velocity(), Vec2{});
    }
    EXPECT_NEAR(runaway.transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(runaway.transform().position().y, before.y, 1e-4f);
    EXPECT_EQ(partner.gameObject().getBehaviour<FixedJoint>(), nullptr) << "the joint to it is let go";
    EXPECT_TRUE(std::isfinite(partner.position().y));
    EXPECT_LT(partner.position().y, 10) << "the partner falls on, free";
    EXPECT_FALSE(world().linecast({-5, before.y}, {10, before.y}).has_value()) << "it is out of the simulation";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is no longer finite"), std::string::npos) << errors[0];
}

TEST_F(Bodies, InterpolationRunsFromThePoseBeforeTheStepToTheCurrentOne) {
    Rigidbody& rb = box("crate", {0, 10});
    rb.setVelocity({6, 0});
    rb.setGravityScale(0);
    steps(10);
    EXPECT_NEAR(rb.position().x - rb.previousPosition().x, 6 * float(kStep), 1e-4f);
    EXPECT_EQ(rb.interpolatedPosition(0), rb.previousPosition());
    EXPECT_EQ(rb.interpolatedPosition(1), rb.position());
    engine.frame(kStep / 2);  // half a step of time: no step, half-way between the two poses
    EXPECT_NEAR(world().interpolationAlpha(), 0.5f, 1e-3f);
}

TEST_F(Bodies, BodiesUnderABodyKeepTheirOwnPosesWhileTheParentMoves) {
    // A figure: a falling root with a part that is its child object but a body of its own,
    // held up by a hinge to the world. Written in the wrong order the part would drift with its parent.
    Rigidbody& root = box("root", {0, 10});
    GameObject& partObject = engine.createObject("part", &root.gameObject());
    partObject.transform().setPosition({3, 10});
    auto& part = partObject.addBehaviour<Rigidbody>();
    partObject.addBehaviour<BoxCollider>();
    partObject.addBehaviour<HingeJoint>();
    steps(30);
    EXPECT_LT(root.position().y, 9);
    EXPECT_NEAR(partObject.transform().position().x, part.position().x, 1e-4f);
    EXPECT_NEAR(partObject.transform().position().y, part.position().y, 1e-4f);
    EXPECT_NEAR(part.position().y, 10, 0.05f) << "the hinge holds it where it was";

    // Moving the root object moves everything under it, bodies included.
    engine.destroyImmediate(partObject.getBehaviour<HingeJoint>());
    root.transform().setPosition({100, 10});
    steps(1);
    EXPECT_NEAR(part.position().x, 103, 0.1f);
}

TEST_F(Bodies, ACollidersOnChildObjectsAreShapesOfTheBodyAbove) {
    Rigidbody& rb = box("cart", {0, 5});
    GameObject& bumper = engine.createObject("bumper", &rb.gameObject());
    bumper.transform().setLocalPosition({2, 0});
    auto& shape = bumper.addBehaviour<CircleCollider>();
    steps(1);
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    ground("floor", 0);
    steps(120);
    EXPECT_NEAR(bumper.transform().position().y, 0.5f, 0.05f) << "the bumper rests on the floor with the cart";
}

TEST_F(Bodies, MassAndInertiaSettingsHoldAcrossTypeSwitches) {
    Rigidbody& rb = box("part", {0, 5}, {2, 1});
    rb.setMass(4);
    EXPECT_NEAR(rb.mass(), 4, 1e-5f);
    EXPECT_NEAR(rb.inertia(), 4 * (4 + 1) / 12.0f, 1e-4f) << "a 2x1 box's inertia scaled to its mass";
    rb.setInertia(0.34f);
    EXPECT_NEAR(rb.inertia(), 0.34f, 1e-5f);
    rb.setKinematic(true);
    rb.setKinematic(false);
    EXPECT_NEAR(rb.mass(), 4, 1e-5f);
    EXPECT_NEAR(rb.inertia(), 0.34f, 1e-5f);
    rb.gameObject().getBehaviour<BoxCollider>()->setSize({4, 4});
    EXPECT_NEAR(rb.mass(), 4, 1e-5f) << "a bigger shape does not make it heavier";
    EXPECT_NEAR(rb.inertia(), 0.34f, 1e-5f);
}

TEST_F(Bodies, KinematicBodiesHoldTheirPoseAgainstGravityAndForces) {
    Rigidbody& rb = box("frozen", {0, 5});
    rb.setKinematic(true);
    rb.addForce({0, 1000});
    steps(30);
    EXPECT_EQ(rb.position(), (Vec2{0, 5}));
    rb.setKinematic(false);
    rb.addForce({600, 0});  // acts over the next step: 600 N on 1 kg for 1/60 s
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 10, 1e-3f);
    rb.addForce({0, 10}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().y, 10 - 9.81f * float(kStep), 1e-3f) << "an impulse changes the velocity at once";
}

}  // namespace
}  // namespace cc::test
