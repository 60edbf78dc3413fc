// Effect pools (made once, lowest free entry first, never grown), wheel smoke and fireworks.
#include <gtest/gtest.h>

#include "../hazards/HazardWorld.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/WheelJoint.h"
#include "engine/ui/Image.h"
#include "game/effects/CreateObjectPooling.h"
#include "game/effects/FireworkScript.h"
#include "game/effects/SmokeSteamManager.h"

namespace cc::test {
namespace {

// Sets up effect pools, a smoking wheel and fireworks in a HazardWorld and reads their state after
// frames have been run. For the pools, pool() configures a component on an inactive object and
// then activates it, and busy() turns its entries into one flag per slot, so a test can compare
// the whole occupancy at once. SmokyWheel wires a chassis, a jointed wheel, a particle system and
// a ground probe together; its tests then vary just the spin, the height or the joint. Time
// advances through frames() and seconds(), 0.02 s a frame.
CreateObjectPooling& pool(HazardWorld& w, int size, const char* effect = "effects/Dust") {
    GameObject& o = w.engine.createObject("Pool");
    o.setActive(false);
    auto& p = o.addBehaviour<CreateObjectPooling>();
    p.pref.name = effect;
    p.maxnumOb = size;
    o.setActive(true);
    return p;
}

std::vector<bool> busy(const CreateObjectPooling& p) {
    std::vector<bool> out;
    // A slot whose object is gone reads false, just like one that is waiting, which is why the
    // tests also compare the size.
    for (auto& o : p.objectsPool) out.push_back(o && o->activeSelf());
    return out;
}

TEST(CreateObjectPooling, MadeOnceInactiveAndNamedByIndex) {
    HazardWorld w;
    CreateObjectPooling& p = pool(w, 3);
    ASSERT_EQ(p.objectsPool.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The path "effects/Dust" gives Dust0, Dust1 and Dust2: the last part of the path, then
        // the slot's index.
        EXPECT_EQ(p.objectsPool[i]->name(), "Dust" + std::to_string(i));
        EXPECT_EQ(p.objectsPool[i]->parent(), &p.gameObject());
    }
    EXPECT_EQ(busy(p), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(pool(w, 0).objectsPool.empty());
}

TEST(CreateObjectPooling, LowestFreeFirstDropsWhenFullAndReusesWhatFinished) {
    HazardWorld w;
    CreateObjectPooling& p = pool(w, 3);
    // No frame runs between the two requests, so the first must mark its entry active at once or
    // the second would take slot 0 again.
    p._ChooseEffect({1, 2});
    p._ChooseEffect({3, 4});
    EXPECT_EQ(busy(p), (std::vector<bool>{true, true, false})) << "two requests in a frame take 0 and 1";
    EXPECT_EQ(p.objectsPool[1]->transform().position(), (Vec2{3, 4}));
    EXPECT_EQ(p.objectsPool[1]->parent(), nullptr) << "detached into world space";
    p._ChooseEffect({5, 6});
    p._ChooseEffect({7, 8});
    EXPECT_EQ(busy(p), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(p.objectsPool[2]->transform().position(), (Vec2{5, 6})) << "the fourth request was dropped";

    p.objectsPool[1]->setActive(false);  // its puff has played
    // Slots 0 and 2 are still playing, so the search from the lowest index has to arrive at slot
    // 1.
    p._ChooseEffect({9, 9});
    EXPECT_EQ(p.objectsPool[1]->transform().position(), (Vec2{9, 9}));

    w.seconds(2);  // every puff plays out and hands itself back
    EXPECT_EQ(busy(p), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p.objectsPool.size(), 3u);

    CreateObjectPooling& empty = pool(w, 0);
    // With no entries to search, the request must pass without making one.
    empty._ChooseEffect({0, 0});
    EXPECT_TRUE(empty.objectsPool.empty());
}

/// A wheel on a joint under a chassis held in place, with its smoke.
struct SmokyWheel {
    explicit SmokyWheel(HazardWorld& w, float height) {
        GameObject& chassis = w.engine.createObject("Chassis");
        chassis.transform().setPosition({0, height});
        Rigidbody& body = chassis.addBehaviour<Rigidbody>();
        // Kinematic, so gravity does not pull the chassis down and the wheel stays near `height`.
        // The floor's top is at y = 0 and the wheel's radius is 0.3: a height of 0.3 just touches
        // the ground, 4 hangs clear of it.
        body.setKinematic(true);
        GameObject& wheelObject = w.engine.createObject("Wheel");
        wheelObject.transform().setPosition({0, height});
        wheel = &wheelObject.addBehaviour<Rigidbody>();
        wheelObject.addBehaviour<CircleCollider>().setRadius(0.3f);
        joint = &chassis.addBehaviour<WheelJoint>();
        joint->setConnectedBody(wheel);
        GameObject& holder = w.engine.createObject("smoke", &chassis);
        // Inactive until the joint, the particles and the probe are assigned, so the smoke
        // component does not start with empty references.
        holder.setActive(false);
        smoke = &holder.addBehaviour<SmokeSteamManager>();
        GameObject& puff = w.engine.createObject("puff", &holder);
        parS = &puff.addBehaviour<ParticleSystem>();
        // Otherwise the puff would start on activation and the check on a wheel at rest would
        // fail.
        parS->playOnAwake = false;
        parS->rate = 20;
        GameObject& probe = w.engine.createObject("probe", &holder);
        probe.transform().setLocalPosition({0, -0.25f});
        smoke->wheel2D = joint;
        smoke->parS = parS;
        smoke->transCheck = &probe;
        holder.setActive(true);
    }
    Rigidbody* wheel;
    WheelJoint* joint;
    SmokeSteamManager* smoke;
    ParticleSystem* parS;
};

TEST(SmokeSteamManager, SmokesWhileSpinningForwardOnTheGroundAndGoesForGoodOnceInTheAir) {
    HazardWorld w;
    SmokyWheel onGround(w, 0.3f);
    w.frames(2);
    EXPECT_FALSE(onGround.parS->isPlaying()) << "a wheel at rest does not smoke";
    onGround.wheel->setAngularVelocity(-720);
    w.frames(2);
    EXPECT_TRUE(onGround.parS->isPlaying());
    w.seconds(3);
    // enablePars turns true when the smoke is let go, as the flying wheel shows below.
    EXPECT_FALSE(onGround.smoke->enablePars) << "a wheel that never leaves the ground keeps its smoke";

    SmokyWheel flying(w, 4.0f);
    flying.wheel->setAngularVelocity(-720);
    w.frames(1);
    EXPECT_TRUE(flying.smoke->enablePars);
    EXPECT_EQ(flying.parS->gameObject().parent(), nullptr) << "its smoke is left where it is";
    // A Ref reads as empty once its object is destroyed, while the plain pointer parS would
    // dangle, so it is taken while the puff still exists.
    Ref<GameObject> released = &flying.parS->gameObject();
    w.seconds(1.1);
    EXPECT_FALSE(released) << "and gone a second later";
}

TEST(SmokeSteamManager, AWheelOnTheGroundWithoutItsJointStopsSmoking) {
    HazardWorld w;
    SmokyWheel wheel(w, 0.3f);
    wheel.wheel->setAngularVelocity(-720);
    w.frames(2);
    ASSERT_TRUE(wheel.parS->isPlaying());
    // The wheel keeps its spin and its place on the ground, so the missing joint is the one reason
    // left to stop.
    w.engine.destroyImmediate(wheel.joint);  // the wheel broke off
    w.frames(1);
    EXPECT_FALSE(wheel.parS->isEmitting());
}

TEST(FireworkScript, OnUntilTheNextAttempt) {
    HazardWorld w;
    GameObject& o = w.engine.instantiate("effects/Fireworks");
    FireworkScript& f = *o.getBehaviour<FireworkScript>();
    Image& picture = w.engine.createObject("FireworksPicture").addBehaviour<Image>();
    // Off beforehand, so finding it on later proves that _Play() switched it on.
    picture.setEnabled(false);
    f.spr = &picture;
    ASSERT_FALSE(f.rockets.empty());
    f._Play();
    w.engine.time().timeScale = 0;  // the end screen halts the game; the rockets run on real time
    w.seconds(10);
    EXPECT_TRUE(f.spr->enabled());
    size_t sparks = 0;
    for (auto& r : f.rockets) sparks += r->particles().size();
    EXPECT_GT(sparks, 0u);
    f.resetGO();
    EXPECT_FALSE(f.spr->enabled());
    for (auto& r : f.rockets) EXPECT_FALSE(r->isPlaying());
}

}  // namespace
}  // namespace cc::test
