// Wrecking a vehicle: a part whose joint breaks is noticed once, flies free, and is counted once at
// the end of the round; the landing dust keeps its pace.
#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "game/effects/CreateObjectPooling.h"
#include "game/effects/DustManager.h"

namespace cc::test {
namespace {

// Breaks parts off a vehicle and follows what becomes of them, then drops a vehicle repeatedly to
// time its dust. partNamed finds a part by its object's name and gives null for an unknown one;
// breakOff makes the part's joint so weak that it gives way once the vehicle is launched and some
// frames have run. The tests then look at the part's broken mark, its parent, the round's count
// and row, and its removal on a reset.
WheelScript* partNamed(VehiclesMovement& vehicle, const std::string& name) {
    for (const auto& part : vehicle.wheelScripts)
        if (part && part->gameObject().name() == name) return part.get();
    return nullptr;
}

// Lowers the break force of the joint that holds the part, the wheel joint for a wheel and the
// fixed joint otherwise. The call itself breaks nothing; the joint gives way under load in a later
// step.
void breakOff(WheelScript& part) {
    if (part.isWheel) part.wheelJoint2D->setBreakForce(0.001f);
    else part.fixedJoint2D->setBreakForce(0.001f);
}

TEST(VehicleBreak, APartWhoseJointBreaksIsMarkedOnceAndFliesFree) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    for (const char* name : {"spare", "wheelFront"}) {
        SCOPED_TRACE(name);
        WheelScript* part = partNamed(vehicle, name);
        ASSERT_TRUE(part);
        EXPECT_FALSE(part->checkVehibreak());
        EXPECT_EQ(part->gameObject().parent(), &vehicle.gameObject());
        breakOff(*part);
    }
    world.launchVehicle(0);
    world.frames(3);
    for (const char* name : {"spare", "wheelFront"}) {
        WheelScript* part = partNamed(vehicle, name);
        EXPECT_TRUE(part->checkVehibreak()) << name;
        EXPECT_EQ(part->gameObject().parent(), nullptr) << name << " left the vehicle";
    }
    int whole = 0;
    for (const auto& part : vehicle.wheelScripts) whole += part->breaked ? 0 : 1;
    EXPECT_EQ(whole, int(vehicle.wheelScripts.size()) - 2) << "the others hold";
}

TEST(VehicleBreak, TheRoundCountsEachBrokenPartOnce) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    breakOff(*partNamed(vehicle, "spare"));
    breakOff(*partNamed(vehicle, "rack"));
    world.launchVehicle(0);
    world.frames(2);
    world.score->SetScore(100);  // something scored, so the round ends instead of starting over
    // At most 1500 frames, 30 s of 0.02 s each, so a round that fails to end stops the loop and
    // trips the assertion below.
    for (int i = 0; i < 50 * 30 && !BadLogic::pause; ++i) world.frames(1);
    ASSERT_TRUE(BadLogic::pause) << "the round ended with the rider at rest";
    EXPECT_FLOAT_EQ(vehicle.countBreak, 2);
    EXPECT_EQ(world.score->texts()[size_t(world.score->VehicleBreakingScore.index)],
              std::to_string(int(2 * world.score->VehicleBreakingScore.value)) + " (2 次)");
}

TEST(VehicleBreak, RemovingTheVehicleTakesItsLooseParts) {
    VehicleWorld world("吉普SUV");
    VehiclesMovement& vehicle = *world.vehicle();
    WheelScript* spare = partNamed(vehicle, "spare");
    breakOff(*spare);
    world.launchVehicle(0);
    world.frames(3);
    ASSERT_EQ(spare->gameObject().parent(), nullptr);
    // Watches the object without keeping it alive: the reference turns null when the object is
    // destroyed, whereas spare must not be used after the reset.
    Ref<GameObject> loose = &spare->gameObject();
    world.control->click_Reset();
    world.frames(1);
    EXPECT_FALSE(loose) << "the part that flew off went with the vehicle";
    EXPECT_EQ(world.engine.findAll<VehiclesMovement>().size(), 1u) << "a fresh vehicle, only";
    // Asked for again, since vehicle refers to the one the reset removed.
    EXPECT_FLOAT_EQ(world.vehicle()->countBreak, 0);
}

TEST(VehicleDust, DustOnLandingsAtMostOnceInTwoSecondsOfGameTime) {
    VehicleWorld world("吉普SUV");
    GameObject& effects = world.engine.createObject("Effects");
    effects.setActive(false);
    DustManager& dustManager = effects.addBehaviour<DustManager>();
    auto& pool = world.engine.createObject("DustPool", &effects).addBehaviour<CreateObjectPooling>();
    pool.pref.name = "effects/Dust";
    pool.maxnumOb = 8;
    dustManager.obs = &pool;
    effects.setActive(true);
    VehiclesMovement& vehicle = *world.vehicle();
    world.launchVehicle(0);
    world.engine.destroy(&world.rider()->gameObject());  // an empty vehicle, dropped on its roof again and again
    world.frames(1);
    std::vector<double> drops, dusts;
    std::vector<bool> busy(pool.objectsPool.size(), false);
    for (int i = 0; i < 50 * 7; ++i) {
        if (i % 30 == 0) {
            vehicle.transform().setPositionAndRotation({-2, 4}, 180);
            // Without clearing the motion, a drop would carry over the speed of the last one and
            // the time to the landing would vary.
            vehicle.rg2d->setVelocity({0, 0});
            vehicle.rg2d->setAngularVelocity(0);
            drops.push_back(world.engine.time().time);
        }
        world.frames(1);
        for (size_t k = 0; k < busy.size(); ++k) {
            const bool now = pool.objectsPool[k]->activeSelf();
            // A dust starts when a pooled object goes from inactive to active; one that stays
            // active over several frames counts once.
            if (now && !busy[k]) dusts.push_back(world.engine.time().time);
            busy[k] = now;
        }
    }
    ASSERT_GE(dusts.size(), 3u) << "landings 0.6 s apart for 7 s give a dust every 2 s";
    EXPECT_LT(dusts[0] - drops[0], 0.6) << "the first landing raises dust at once";
    // Drops are 0.6 s apart, so the first landing after the 2 s pause comes within about 2.6 s,
    // and 2.7 leaves a little room for uneven falls.
    for (size_t i = 1; i < dusts.size(); ++i) {
        EXPECT_GE(dusts[i] - dusts[i - 1], 2.0 - 1e-6);
        EXPECT_LT(dusts[i] - dusts[i - 1], 2.7) << "and the next landing after the pause does again";
    }
}

}  // namespace
}  // namespace cc::test
