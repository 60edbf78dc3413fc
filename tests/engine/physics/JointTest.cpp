// Joints against real Box2D: breaking under load, hinge limits switched while running, a wheel
// motor driving a cart, and a fixed joint moved to another body.
#include "PhysicsFixture.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelJoint.h"

namespace cc::test {
namespace {

using Joints = PhysicsScene;

// ---------------------------------------------------------------- breaking

struct BreakCase {
    const char* name;
    bool hinge;           // hinge, else fixed joint
    float loadFactor;     // break force as a multiple of the hanging weight
    bool breaks;
};

class JointBreaking : public PhysicsScene, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(JointBreaking, AJointBreaksOnceWhenItsLoadExceedsTheBreakForce) {
    const BreakCase& c = GetParam();
    Rigidbody& weight = box("weight", {0, 5});
    weight.setMass(2);
    Joint* joint;
    if (c.hinge)
        joint = &weight.gameObject().addBehaviour<HingeJoint>();
    else
        joint = &weight.gameObject().addBehaviour<FixedJoint>();
    joint->setAnchor({0, 0.5f});  // hangs from the world at its top edge
    float hangingWeight = 2 * 9.81f;
    joint->setBreakForce(c.loadFactor * hangingWeight);
    PhysicsListener& heard = listen(weight.gameObject());
    Ref<Joint> ref = joint;

    steps(120);
    EXPECT_EQ(heard.count("break"), c.breaks ? 1 : 0);
    EXPECT_EQ(bool(ref), !c.breaks) << "a broken joint reads as absent";
    EXPECT_EQ(weight.gameObject().getBehaviour<Joint>() == nullptr, c.breaks);
    if (c.breaks) {
        EXPECT_LT(weight.position().y, 0) << "the weight fell";
        EXPECT_EQ(heard.only("break").front().step, 1) << "the first step already loads it past the limit";
    } else {
        EXPECT_NEAR(weight.position().y, 5, 0.05f);
        EXPECT_NEAR(ref->reactionForce().length(), hangingWeight, 0.05f * hangingWeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, JointBreaking,
                         ::testing::Values(BreakCase{"FixedOverloaded", false, 0.5f, true},
                                           BreakCase{"FixedWithinLimit", false, 1.5f, false},
                                           BreakCase{"HingeOverloaded", true, 0.5f, true},
                                           BreakCase{"HingeWithinLimit", true, 1.5f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Joints, AJointWithoutBreakForceNeverBreaks) {
    Rigidbody& weight = box("weight", {0, 5});
    weight.setMass(1000);
    weight.gameObject().addBehaviour<FixedJoint>();
    PhysicsListener& heard = listen(weight.gameObject());
    steps(60);
    EXPECT_EQ(heard.count("break"), 0);
    EXPECT_NE(weight.gameObject().getBehaviour<FixedJoint>(), nullptr);
}

// A rigid weld turned past half a turn out of its pose (here by a driven body it cannot hold back)
// has torn: it breaks once, heard like an overload.
TEST_F(Joints, ARigidWeldTurnedPastHalfATurnBreaks) {
    Rigidbody& hub = box("hub", {0, 2}, {0.3f, 0.3f});
    Rigidbody& arm = box("arm", {1, 2}, {1, 0.2f});
    hub.setKinematic(true);
    arm.setKinematic(true);
    arm.gameObject().addBehaviour<FixedJoint>().setConnectedBody(&hub);
    PhysicsListener& heard = listen(arm.gameObject());
    hub.setAngularVelocity(360);  // a turn a second
    steps(25);                    // less than half a turn
    EXPECT_EQ(heard.count("break"), 0);
    steps(10);
    EXPECT_EQ(heard.count("break"), 1);
    EXPECT_EQ(arm.gameObject().getBehaviour<FixedJoint>(), nullptr);
}

// ---------------------------------------------------------------- hinge limits

TEST_F(Joints, HingeLimitsSwitchedAtRunTimeHoldTheNewRange) {
    // An arm sticking out to the right of a pivot at the origin; gravity swings it down.
    Rigidbody& arm = box("arm", {1, 0}, {2, 0.2f});
    auto& hinge = arm.gameObject().addBehaviour<HingeJoint>();
    hinge.setAnchor({-1, 0});
    hinge.setUseLimits(true);

    struct Range {
        JointAngleLimits limits;
        float restsAt;  // where gravity leaves it: against the limit nearest the bottom
    };
    const Range ranges[] = {{{-30, 30}, -30}, {{-80, -60}, -80}, {{10, 20}, 10}, {{-45, -40}, -45}};
    for (const Range& r : ranges) {
        hinge.setLimits(r.limits);
        steps(240);
        SCOPED_TRACE(testing::Message() << "limits " << r.limits.min << ".." << r.limits.max);
        // Box2D lets a loaded limit give by up to its angular slop (2 degrees).
        EXPECT_GE(hinge.jointAngle(), r.limits.min - 2.5f);
        EXPECT_LE(hinge.jointAngle(), r.limits.max + 2.5f);
        EXPECT_NEAR(hinge.jointAngle(), r.restsAt, 3.0f);
        EXPECT_NEAR(wrapAngle180(arm.transform().rotation()), hinge.jointAngle(), 0.5f) << "the transform follows";
        EXPECT_NEAR(Vec2::distance(arm.transform().transformPoint({-1, 0}), {0, 0}), 0, 0.02f) << "still on its pivot";
    }
}

TEST_F(Joints, HingeAngleIsRelativeToThePoseItWasMadeIn) {
    Rigidbody& arm = box("arm", {0, -1}, {0.2f, 2});
    arm.transform().setRotation(40);
    auto& hinge = arm.gameObject().addBehaviour<HingeJoint>();
    hinge.setAnchor({0, 1});
    arm.setKinematic(true);
    steps(1);
    EXPECT_NEAR(hinge.jointAngle(), 0, 1e-3f);
    EXPECT_NEAR(hinge.referenceAngle(), 40, 1e-3f);
    arm.setAngularVelocity(90);
    steps(30);
    EXPECT_NEAR(hinge.jointAngle(), 45, 1.0f);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1.0f);
}

// ---------------------------------------------------------------- wheel motor

TEST_F(Joints, AWheelMotorDrivesTheCartUpToItsMotorSpeed) {
    ground("road", 0, 400);
    Rigidbody& cart = box("cart", {0, 1.2f}, {3, 0.5f});
    cart.setMass(20);
    const float radius = 0.5f, motorSpeed = -360;  // clockwise: rolls to the right
    std::vector<WheelJoint*> axles;
    for (float x : {-1.0f, 1.0f}) {
        Rigidbody& wheel = ball("wheel", {x, 0.5f}, radius);
        wheel.setMass(2);
        auto& axle = cart.gameObject().addBehaviour<WheelJoint>();
        axle.setConnectedBody(&wheel);
        axle.setAnchor({x, -0.7f});
        axle.setMotor({motorSpeed, 1000});
        axles.push_back(&axle);
    }
    steps(30);
    EXPECT_NEAR(cart.velocity().x, 0, 0.05f) << "the motor is off until switched on";
    for (WheelJoint* a : axles) a->setUseMotor(true);
    steps(240);
    float rollingSpeed = -motorSpeed * kDegToRad * radius;
    for (WheelJoint* a : axles) EXPECT_NEAR(a->jointSpeed(), motorSpeed, 0.02f * -motorSpeed);
    EXPECT_NEAR(cart.velocity().x, rollingSpeed, 0.05f * rollingSpeed);
    EXPECT_GT(cart.position().x, 10);
}

// ---------------------------------------------------------------- reconnecting

TEST_F(Joints, AFixedJointReconnectedHoldsTheNewBodyWhereItIs) {
    Rigidbody& hand = box("hand", {0, 2}, {0.3f, 0.3f});
    Rigidbody& seat = box("seat", {0, 0}, {2, 0.5f});
    Rigidbody& bar = box("bar", {3, 2}, {0.3f, 1});
    seat.setKinematic(true);
    bar.setKinematic(true);
    auto& grip = hand.gameObject().addBehaviour<FixedJoint>();
    grip.setConnectedBody(&seat);
    steps(30);
    EXPECT_NEAR(hand.position().y, 2, 0.02f) << "held above the seat";

    hand.transform().setPosition({3, 2.5f});
    grip.setConnectedBody(&bar);
    bar.setVelocity({0, 1});
    steps(60);
    EXPECT_EQ(grip.connectedBody(), &bar);
    EXPECT_NEAR(hand.position().x, 3, 0.02f);
    EXPECT_NEAR(hand.position().y - bar.position().y, 0.5f, 0.02f) << "rides along with the bar";
}

}  // namespace
}  // namespace cc::test
