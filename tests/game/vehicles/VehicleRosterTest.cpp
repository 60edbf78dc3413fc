// The roster: names to templates, selecting a vehicle resets the round on it, and every vehicle of
// it carries its rider through a full-power round on map 0 to the round's end.
#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "engine/scene/Log.h"

namespace cc::test {
namespace {

// The lookup is an exact match: a trailing space, another letter case or an English name misses
// and gives 0. That is also the index of "强力椅", so a result of 0 alone can't tell a hit from a
// miss.
TEST(VehicleRoster, NamesSelectTheirTemplateAndAnyOtherNameTheFirst) {
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {{"强力椅", 0},  {"儿童摩托", 1}, {"病床", 2},     {"气垫板", 3},   {"吉普SUV", 4},
                          {"哈雷摩托", 5}, {"山地车", 6},   {"小客车", 7},   {"吉普炸弹", 8}, {"推土机", 9},
                          {"购物车", 10},  {"", 0},         {"购物车 ", 0},  {"吉普suv", 0},  {"bulldozer", 0}};
    for (const Case& c : cases) EXPECT_EQ(VehiclesManager::_GetIndex(c.name), c.index) << '"' << c.name << '"';
}

TEST(VehicleRoster, ChangeVehicleResetsTheRoundOnTheNamedVehicle) {
    RoundWorld world;
    GameObject& rosterObject = world.engine.instantiate("vehicles/VehicleRoster");
    world.control->vehiclesManager = rosterObject.getBehaviour<VehiclesManager>();
    world.frames(1);
    ASSERT_TRUE(world.figure()) << "on foot to begin with";
    // A Ref reads as false once its object is destroyed, so one taken before the change can show
    // afterwards that the figure is gone.
    Ref<PlayerMovement> onFoot = world.figure();
    LogCapture log;
    VehiclesManager::Instance->ChangeVehicle("推土机");
    EXPECT_TRUE(log.contains("indexVehicles:9"));
    EXPECT_TRUE(log.contains("name:推土机"));
    EXPECT_TRUE(world.control->isVehicles);
    ASSERT_TRUE(world.control->vehiclesMovement);
    EXPECT_EQ(world.control->vehiclesMovement->gameObject().name(), "Bulldozer");
    world.frames(1);
    EXPECT_FALSE(onFoot) << "the on-foot figure went";

    // An unknown name is no error: it falls back to index 0, so the round moves from the bulldozer
    // to the power chair.
    VehiclesManager::Instance->ChangeVehicle("no such vehicle");
    EXPECT_EQ(VehiclesManager::Instance->indexVehicles, 0);
    EXPECT_EQ(world.control->vehiclesMovement->gameObject().name(), "PowerChair");
    // Removal of the replaced vehicle needs a frame to go through; counting before it could still
    // find two.
    world.frames(1);
    EXPECT_EQ(world.engine.findAll<VehiclesMovement>().size(), 1u);
}

TEST(VehicleRoster, EveryTemplateIsAVehicleWithRidersAndBreakableParts) {
    RoundWorld world;
    GameObject& rosterObject = world.engine.instantiate("vehicles/VehicleRoster");
    VehiclesCreatePlayer& list = *rosterObject.getBehaviour<VehiclesManager>()->vehicles_;
    ASSERT_EQ(list._PlayerPref.size(), size_t(VehiclesManager::kCount));
    for (int i = 0; i < VehiclesManager::kCount; ++i) {
        SCOPED_TRACE(VehiclesManager::kNames[i]);
        GameObject* made = list._Player(i);
        ASSERT_TRUE(made);
        VehiclesMovement* vehicle = made->getBehaviour<VehiclesMovement>();
        ASSERT_TRUE(vehicle);
        EXPECT_GE(vehicle->maxIndexPose, 3);
        EXPECT_FALSE(vehicle->wheelJonit2D.empty());
        EXPECT_GE(vehicle->wheelScripts.size(), 3u);
        // The hands hold ShopcartContact in every seat pose of a chair, and otherwise in seat pose
        // 3, which exists only when maxIndexPose is above 3.
        if (vehicle->isChair || vehicle->maxIndexPose > 3) {
            EXPECT_TRUE(vehicle->ShopcartContact);
        }
        for (int pose = 0; pose < vehicle->maxIndexPose; ++pose) {
            GameObject* rider = vehicle->_CreatePlayer->_Player(pose);
            ASSERT_TRUE(rider);
            PlayerMovement* figure = rider->getBehaviour<PlayerMovement>();
            ASSERT_TRUE(figure);
            EXPECT_TRUE(figure->withVehicles) << "seat pose " << pose;
            world.engine.destroy(rider);
        }
        world.engine.destroy(made);
        world.frames(1);
    }
}

class VehicleRosterRound : public ::testing::TestWithParam<int> {};

// The loop allows 50 * 90 = 4500 frames, 50 to a second. The clock limit is 91 rather than 90
// because placing the vehicle already took a frame before the launch.
TEST_P(VehicleRosterRound, AFullPowerRoundEndsWithin90SecondsOfGameTime) {
    const char* name = VehiclesManager::kNames[GetParam()];
    VehicleWorld world(name);
    ASSERT_TRUE(world.vehicle());
    Ref<VehiclesMovement> vehicle = world.vehicle();
    world.launchVehicle(1);
    bool ended = false;
    for (int i = 0; i < 50 * 90 && !ended; ++i) {
        world.frames(1);
        // An automatic reset puts a new vehicle into the control, so the pointers differ even if
        // the old Ref already reads null.
        ended = BadLogic::pause || world.vehicle() != vehicle.get();  // the end panel, or the automatic reset
    }
    EXPECT_TRUE(ended) << name << " still going after 90 s";
    EXPECT_LE(world.engine.time().time, 91.0);
}

// Range leaves out its end, so the indices run from 0 to kCount - 1 and a vehicle added to the
// roster gets its round without a change here.
INSTANTIATE_TEST_SUITE_P(EveryVehicle, VehicleRosterRound, ::testing::Range(0, VehiclesManager::kCount));

TEST(VehicleRosterWrecks, MostVehiclesWreckAPartAtFullPower) {
    int wrecked = 0;
    std::string intact;
    for (int i = 0; i < VehiclesManager::kCount; ++i) {
        VehicleWorld world(VehiclesManager::kNames[i]);
        Ref<VehiclesMovement> vehicle = world.vehicle();
        world.launchVehicle(1);
        int broken = 0;
        for (int f = 0; f < 50 * 30 && vehicle && world.vehicle() == vehicle.get() && !BadLogic::pause; ++f) {
            world.frames(1);
            // The loop condition was tested before this frame ran, so the Ref has to be tested
            // again before its parts are read.
            if (!vehicle) break;  // an automatic reset took it
            int now = 0;
            for (const auto& part : vehicle->wheelScripts) now += part && part->breaked ? 1 : 0;
            // Keeps the highest count seen, so a broken part that later disappears, and then
            // counts as 0, still marks the vehicle as wrecked.
            broken = std::max(broken, now);
        }
        if (broken > 0) ++wrecked;
        else intact += std::string(" ") + VehiclesManager::kNames[i];
    }
    // Integer division: with 11 vehicles the bound is 5, so at least six must lose a part.
    EXPECT_GT(wrecked, VehiclesManager::kCount / 2) << "left whole:" << intact;
}

}  // namespace
}  // namespace cc::test
