// The wheel motors of a launch: off while the vehicle waits, on at the release, and off again
// duration × ratio seconds of real time later, however slow or halted the game runs meanwhile.
#include <gtest/gtest.h>

#include "VehicleWorld.h"

namespace cc::test {
namespace {

bool motorsOn(const VehiclesMovement& vehicle) {
    bool any = false;
    for (const auto& wheel : vehicle.wheelJonit2D) {
        EXPECT_TRUE(wheel);
        any = any || wheel->useMotor();
    }
    return any;
}

TEST(VehicleMotor, WaitingTheMotorsAreSetButOffAndTheVehicleIsHeld) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    EXPECT_FLOAT_EQ(vehicle.duration, 10000) << "whatever the template said";
    EXPECT_TRUE(vehicle.rg2d->isKinematic());
    EXPECT_FALSE(motorsOn(vehicle));
    for (const auto& wheel : vehicle.wheelJonit2D) {
        EXPECT_FLOAT_EQ(wheel->motor().motorSpeed, vehicle.speedMotor);
        EXPECT_FLOAT_EQ(wheel->motor().maxMotorTorque, 100000);
    }
    world.launchVehicle(0.5f);
    EXPECT_FALSE(vehicle.rg2d->isKinematic());
    EXPECT_FALSE(world.rider()->rg2d->isKinematic()) << "the rider is let go with it";
    EXPECT_TRUE(world.rider()->checking);
    EXPECT_TRUE(motorsOn(vehicle));
}

struct MotorCase {
    const char* name;
    float duration;   // seconds per unit of ratio
    float ratio;
    float timeScale;  // while the motors run: 1, slow motion, or halted
    double onUntil;   // real seconds after the launch at which the motors still run
    double offBy;     // ... and by which they are off
};

class VehicleMotorTime : public ::testing::TestWithParam<MotorCase> {};

TEST_P(VehicleMotorTime, TheMotorsRunDurationTimesRatioOfRealTime) {
    const MotorCase& c = GetParam();
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    vehicle.duration = c.duration;
    world.launchVehicle(c.ratio);
    world.engine.time().timeScale = c.timeScale;
    BadLogic::pause = c.timeScale == 0;  // slow motion leaves a halted game's scale alone
    if (c.timeScale < 1 && c.timeScale > 0) world.slow->timeScale = c.timeScale;
    ASSERT_TRUE(motorsOn(vehicle));
    const double start = world.engine.time().realtime;
    while (world.engine.time().realtime - start < c.onUntil - 1e-6) world.frames(1);
    EXPECT_TRUE(motorsOn(vehicle)) << "still driving at " << c.onUntil << " s";
    while (world.engine.time().realtime - start < c.offBy - 1e-6) world.frames(1);
    EXPECT_FALSE(motorsOn(vehicle)) << "stopped by " << c.offBy << " s";
    world.engine.time().timeScale = 1;
    BadLogic::pause = false;
}

INSTANTIATE_TEST_SUITE_P(
    Launches, VehicleMotorTime,
    ::testing::Values(MotorCase{"halfPower", 2, 0.5f, 1, 0.96, 1.04},
                      MotorCase{"slowMotionDoesNotStretch", 2, 0.5f, 0.3f, 0.96, 1.04},
                      MotorCase{"pauseDoesNotStretch", 2, 0.5f, 0, 0.96, 1.04},
                      MotorCase{"aHundredthStillDrivesAHundredSeconds", 10000, 0.01f, 0, 99.9, 100.1}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(VehicleMotor, ARatioOf0SwitchesTheMotorsOnAndOffTheNextFrame) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    world.launchVehicle(0);
    EXPECT_TRUE(motorsOn(vehicle)) << "on at the release";
    world.frames(1);
    EXPECT_FALSE(motorsOn(vehicle)) << "off the next frame";
}

TEST(VehicleMotor, WheelsThatBrokeOffAreSkipped) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    vehicle.wheelJonit2D[0]->setBreakForce(0.001f);
    vehicle.duration = 1;
    world.launchVehicle(0.5f);
    world.frames(2);
    EXPECT_FALSE(vehicle.wheelJonit2D[0]) << "the joint broke";
    world.seconds(1.0);
    EXPECT_FALSE(vehicle.wheelJonit2D[1]->useMotor()) << "the rest are switched off as usual";
}

}  // namespace
}  // namespace cc::test
