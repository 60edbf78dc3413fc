// The seat of a vehicle as the rider lives it: figure and vehicle ignore each other while the rider
// sits, the rider is noticed out of the seat and they collide again, the re-check after a touch,
// which body the hands hold in each seat pose, ejecting with and without hands (clear of the cabin's
// roof), and the seat poses.
#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "engine/physics/FixedJoint.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/vehicles/RigidbodyContact.h"

namespace cc::test {
namespace {

/// Moves the rider's whole figure by `offset` (its body parts hang below its root).
void moveRider(PlayerMovement& rider, Vec2 offset) {
    Transform& t = rider.transform();
    t.setPosition(t.position() + offset);
}

class VehicleSeatTest : public ::testing::Test {
protected:
    VehicleWorld world{"吉普SUV"};
    VehiclesMovement& vehicle() { return *world.vehicle(); }
    PlayerMovement& rider() { return *world.rider(); }
};

TEST_F(VehicleSeatTest, SeatedTheyIgnoreEachOtherOutOfTheSeatTheyCollideAndATouchIgnoresAgainUntilARecheck) {
    ASSERT_TRUE(world.vehicle());
    EXPECT_TRUE(VehicleWorld::playerAndVehiclesIgnore()) << "placed: the rider sits inside the body";
    world.launchVehicle(0);
    world.frames(20);
    EXPECT_FALSE(vehicle().playerExit);
    EXPECT_TRUE(VehicleWorld::playerAndVehiclesIgnore()) << "riding: still ignored";

    // Out: the seat line sees no part of the rider. The exit is noticed this frame and acted on the
    // next, so for one frame the layers still ignore each other.
    const Vec2 away{0, 6};
    moveRider(rider(), away);
    world.frames(1);
    EXPECT_TRUE(vehicle().playerExit);
    EXPECT_FALSE(vehicle().ignore_);
    EXPECT_TRUE(VehicleWorld::playerAndVehiclesIgnore()) << "the physics setting waits for the next frame";
    world.frames(1);
    EXPECT_FALSE(vehicle().ignorePlayer);
    EXPECT_FALSE(VehicleWorld::playerAndVehiclesIgnore()) << "out of the seat they collide";
    for (const auto& part : rider().collisionControl)
        EXPECT_EQ(part->angleLimit.min, part->angleOnJump[0]) << part->gameObject().name() << " has its jump limits";

    // Apart: the rider lands in the main body; touching it, they stop colliding, and stay so.
    moveRider(rider(), vehicle().rg2d->position() + Vec2{-0.2f, 0.9f} - rider().transform().position());
    world.frames(1);
    EXPECT_TRUE(VehicleWorld::playerAndVehiclesIgnore()) << "a touch after the exit ignores again";
    EXPECT_TRUE(vehicle().ignore_);
    moveRider(rider(), away);
    world.frames(3);
    EXPECT_TRUE(VehicleWorld::playerAndVehiclesIgnore()) << "no re-check until a body part asks for one";

    // A body part asked: the next frame checks again, and apart they collide.
    world.control->OutVehicle();
    EXPECT_FALSE(vehicle().ignore_);
    world.frames(1);
    EXPECT_FALSE(VehicleWorld::playerAndVehiclesIgnore());
}

TEST_F(VehicleSeatTest, ARiderSeatedInAFrameWithoutAPhysicsStepIsNotTakenForGone) {
    world.control->NextPose();
    const long steps = world.engine.time().fixedStepCount;
    world.engine.frame(0.005);  // shorter than a fixed step: the new rider's bodies are not moved yet
    ASSERT_EQ(world.engine.time().fixedStepCount, steps);
    EXPECT_FALSE(vehicle().playerExit);
    world.frames(2);
    EXPECT_FALSE(vehicle().playerExit) << "and once physics has placed it, the seat line sees it";
}

TEST_F(VehicleSeatTest, TheHandsHoldTheMainBodyButInSeatPose3TheyHoldTheShopcartContact) {
    ASSERT_EQ(vehicle().maxIndexPose, 4);
    ASSERT_TRUE(vehicle().ShopcartContact);
    Rigidbody* body = vehicle().rg2d.get();
    Rigidbody* cart = vehicle().ShopcartContact.get();
    Rigidbody* expected[] = {body, body, nullptr, cart};  // seat pose 2 rides without hands
    for (int pose = 0; pose < 4; ++pose) {
        SCOPED_TRACE("seat pose " + std::to_string(pose));
        ASSERT_EQ(vehicle().currentIndexPose, pose);
        RigidbodyContact* hands = rider().gameObject().getBehaviour<RigidbodyContact>();
        EXPECT_EQ(vehicle().contactARM, expected[pose] != nullptr);
        EXPECT_EQ(bool(hands), expected[pose] != nullptr);
        if (hands) {
            ASSERT_EQ(hands->fixedJoint2DARM.size(), 2u);
            for (const auto& joint : hands->fixedJoint2DARM) {
                EXPECT_TRUE(joint->enabled());
                EXPECT_EQ(joint->connectedBody(), expected[pose]);
                EXPECT_FLOAT_EQ(joint->breakForce(), hands->breakForceARM);
            }
        }
        vehicle().NextPose();
        world.frames(1);
    }
}

TEST(VehicleSeatChair, AChairsHandsAlwaysHoldItsShopcartContact) {
    for (const char* name : {"强力椅", "购物车"}) {
        SCOPED_TRACE(name);
        VehicleWorld world(name);
        VehiclesMovement& vehicle = *world.vehicle();
        ASSERT_TRUE(vehicle.isChair);
        ASSERT_TRUE(vehicle.ShopcartContact);
        for (int pose = 0; pose < vehicle.maxIndexPose; ++pose) {
            RigidbodyContact* hands = world.rider()->gameObject().getBehaviour<RigidbodyContact>();
            ASSERT_TRUE(hands) << "seat pose " << pose;
            for (const auto& joint : hands->fixedJoint2DARM)
                EXPECT_EQ(joint->connectedBody(), vehicle.ShopcartContact.get()) << "seat pose " << pose;
            vehicle.NextPose();
            world.frames(1);
        }
    }
}

TEST_F(VehicleSeatTest, EjectLetsGoOfTheHandsAndPushesTheRiderAlongTheEjectPoints) {
    world.launchVehicle(0);
    world.frames(10);
    RigidbodyContact& hands = *rider().gameObject().getBehaviour<RigidbodyContact>();
    ASSERT_EQ(hands.handsHolding(), 2);
    const Vec2 before = rider().rg2d->velocity();
    world.control->__OnClickEject();
    EXPECT_EQ(hands.handsHolding(), 0);
    for (const auto& joint : hands.fixedJoint2DARM) EXPECT_EQ(joint->connectedBody(), nullptr);
    world.frames(1);
    const Vec2 push = rider().rg2d->velocity() - before;
    const Vec2 d = vehicle().directionEject[1]->transform().position() - vehicle().directionEject[0]->transform().position();
    EXPECT_GT(Vec2::dot(push, d.normalized()), 3.0f) << "thrown along the eject points";
    world.seconds(1.0);
    EXPECT_TRUE(vehicle().playerExit) << "out of the seat";
}

TEST_F(VehicleSeatTest, EjectAfterTheHandsBrokeOffOnlyPushes) {
    RigidbodyContact& hands = *rider().gameObject().getBehaviour<RigidbodyContact>();
    for (const auto& joint : hands.fixedJoint2DARM) joint->setBreakForce(0.001f);
    world.launchVehicle(0);
    world.frames(3);
    ASSERT_EQ(hands.handsHolding(), 0) << "both hands broke off under the slightest load";
    for (const auto& joint : hands.fixedJoint2DARM) EXPECT_FALSE(joint) << "a broken joint reads as absent";
    const Vec2 before = rider().rg2d->velocity();
    vehicle()._Eject();
    world.frames(1);
    EXPECT_GT((rider().rg2d->velocity() - before).length(), 3.0f);
}

TEST_F(VehicleSeatTest, TheEjectButtonOneSecondAfterTheLaunchThrowsTheRiderOut) {
    GameObject& button = world.engine.createObject("EjectButton");
    button.setActive(false);
    world.gui->goBtnEject = &button;
    world.launchVehicle(1);
    EXPECT_TRUE(button.activeSelf()) << "shown once the vehicle drives";
    world.seconds(1.0);
    ASSERT_FALSE(vehicle().playerExit);
    world.control->__OnClickEject();
    EXPECT_FALSE(button.activeSelf());
    world.seconds(2.0);  // slow motion may stretch the game's half second after the eject
    EXPECT_GE(vehicle().ejectGap, 0.5f) << "half a second later the rider's body is clear of the cabin and its roof";
    EXPECT_TRUE(vehicle().playerExit);
    EXPECT_GT(Vec2::distance(rider().transform().position(), vehicle().rg2d->position()), 1.5f);
}

TEST_F(VehicleSeatTest, SeatPosesCycleBothWaysWithAFreshRiderTheCameraFollows) {
    struct Step {
        bool next;
        int pose;
    };
    const Step steps[] = {{false, 3}, {false, 2}, {true, 3}, {true, 0}, {true, 1}};
    for (const Step& s : steps) {
        PlayerMovement* before = &rider();
        s.next ? world.control->NextPose() : world.control->PrevPose();
        EXPECT_EQ(vehicle().currentIndexPose, s.pose);
        ASSERT_NE(&rider(), before);
        EXPECT_TRUE(rider().withVehicles);
        ASSERT_EQ(world.follow->cameraTargets().size(), 1u);
        EXPECT_EQ(world.follow->cameraTargets()[0].target.get(), &rider().gameObject());
        world.frames(1);
        EXPECT_EQ(world.engine.findAll<PlayerMovement>().size(), 1u) << "the old rider is gone";
    }
}

}  // namespace
}  // namespace cc::test
